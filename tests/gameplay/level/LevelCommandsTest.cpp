/*
 * Exercises the commands that prepare the level around the bird: building the ceiling, resetting
 * the level for the main screen and giving input back after a delay. Each test sets up the camera,
 * environment or bird its command works on, executes the command directly and checks both the
 * result and the completion. A command may complete before its effect is finished, so two of the
 * tests run the engine on afterwards to see the delayed part. The ceiling command depends on a
 * published world camera, and the reset works on the environment registered as singleton.
 */
#include "gameplay/level/LevelCommands.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/camera/Camera.h"
#include "frame/SingletonInstance.h"
#include "gameplay/camera/CameraReference.h"
#include "gameplay/environment/GameplayEnvironment.h"
#include "gameplay/level/CreateLevelCeilingCommand.h"
#include "gameplay/level/LevelBounds.h"
#include "gameplay/level/LevelCeiling.h"
#include "gameplay/player/PlayerController.h"
#include "scenes/gameplay/items/BoundsTemplates.h"
#include "tests/gameplay/actions/BirdLandingSupport.h"

namespace tovrin::test {
namespace {

class LevelCommandsTest : public test::BirdLandingTest {
  protected:
    // The level is built in the constructor, so it is there before any test body creates a camera
    // or a bird.
    LevelCommandsTest() { BuildLevel(); }

    engine::Camera& WorldCamera(engine::Vector3 at, float size) {
        engine::GameObject& object = engine::GameObject::Create("WorldCamera");
        object.transform().SetPosition(at);
        engine::CameraDef def;
        def.orthographicSize = size;
        auto& camera = object.AddComponent<engine::Camera>(def);
        // Publishes the camera so that the ceiling command can find it; a camera object without
        // this component would not be enough.
        object.AddComponent<SetCameraReference>().Camera = &camera;
        return camera;
    }
};

TEST_F(LevelCommandsTest, TheCeilingHangsAboveTheWorldCameraAndMovesWithIt) {
    engine::Camera& camera = WorldCamera({0.0f, 0.0f, -10.0f}, 7.0f);
    CreateLevelCeilingCommandOptions options;
    options.LevelCeilingPrefab = BoundsTemplates::LevelCeiling();
    options.OffsetY = 1.0f;
    auto command = std::make_shared<CreateLevelCeilingCommand>(options);
    command->Execute();
    EXPECT_TRUE(command->IsCompleted());
    LevelCeiling* ceiling = command->LevelCeiling();
    ASSERT_NE(ceiling, nullptr);
    EXPECT_EQ(ceiling->transform().parent(), &camera.transform());
    // The height is the camera's 0 plus its half height 7 plus the offset 1, which gives 8. The
    // depth is a world position too: the ceiling lies at 10 although its parent stands at -10.
    EXPECT_EQ(ceiling->transform().position(), engine::Vector3(0.0f, 8.0f, 10.0f));
    // The ceiling is a child of the camera, so no further command or frame is needed for it to
    // follow.
    camera.transform().SetPosition({12.0f, 0.0f, -10.0f});
    EXPECT_FLOAT_EQ(ceiling->transform().position().x, 12.0f);
}

TEST_F(LevelCommandsTest, NoCeilingIsBuiltWhenNotAskedForOrWithoutACamera) {
    CreateLevelCeilingCommandOptions options;
    options.LevelCeilingPrefab = BoundsTemplates::LevelCeiling();
    // SpawnCeiling keeps its default here, so the missing camera is the sole reason for the
    // missing ceiling. Afterwards a camera exists and the switch alone prevents it. Both cases
    // must still complete, or a queue of commands would wait for ever.
    auto withoutCamera = std::make_shared<CreateLevelCeilingCommand>(options);
    withoutCamera->Execute();
    EXPECT_TRUE(withoutCamera->IsCompleted());
    EXPECT_EQ(withoutCamera->LevelCeiling(), nullptr);
    WorldCamera({}, 5.0f);
    options.SpawnCeiling = false;
    auto notAsked = std::make_shared<CreateLevelCeilingCommand>(options);
    notAsked->Execute();
    EXPECT_TRUE(notAsked->IsCompleted());
    EXPECT_EQ(notAsked->LevelCeiling(), nullptr);
}

TEST_F(LevelCommandsTest, TheCeilingStopsABirdFlyingUp) {
    WorldCamera({0.0f, 0.0f, -10.0f}, 6.0f);
    CreateLevelCeilingCommandOptions options;
    options.LevelCeilingPrefab = BoundsTemplates::LevelCeiling();
    std::make_shared<CreateLevelCeilingCommand>(options)->Execute();
    // The bird starts 3 units below the top edge of the view at 0 + 6 = 6. At 30 units per second
    // it would pass that edge after about a tenth of a second, so one second is ample to catch a
    // ceiling that does not hold it.
    engine::GameObject& bird = Bird({0.0f, 3.0f}, {0.0f, 30.0f}, 0.0f);
    RunSeconds(1.0f);
    EXPECT_LT(bird.transform().position().y + 2.0f * test::kBirdRadius, 6.01f);
}

TEST_F(LevelCommandsTest, ResetPutsTheLevelBirdAndWindowBackForTheMainScreen) {
    Load("PN(0):PN(0):PN(0):PN(0):PN(0):PN(0):PG(0)");
    Level().GenerateInitialPlatforms(0, false, false);
    engine::GameObject& environmentObject = engine::GameObject::Create("Environment");
    auto& environment = environmentObject.AddComponent<GameplayEnvironment>();
    // The reset command is given no arguments; it reaches the bird and the bounds through the
    // registered environment.
    SingletonInstance::RegisterOnObject(environment, false);
    PlayerController& bird = SpawnBird({8.0f, 0.5f, 0.0f});
    environment.Player = &bird;
    engine::GameObject& boundsObject = engine::Instantiate(BoundsTemplates::LevelBounds());
    environment.LevelBounds = boundsObject.GetComponent<LevelBounds>();
    // The window and the bird are both moved away from 0 first, so that their return can be seen.
    environment.LevelBounds->MoveToPosition(10.0f);
    RunFrames(2);

    auto reset = std::make_shared<ResetObjectCommand>();
    reset->Execute();
    EXPECT_TRUE(reset->IsCompleted());
    EXPECT_TRUE(PlatformWindow().empty());
    EXPECT_FLOAT_EQ(boundsObject.transform().localPosition().x, 0.0f);
    // Input is off as soon as the command has run, before the bird has been moved back.
    EXPECT_FALSE(bird.InputController->enabled());
    RunSeconds(0.6f);  // the bird is placed again after its reset delay
    EXPECT_NEAR(bird.transform().position().x, 0.0f, 1e-4f);
}

TEST_F(LevelCommandsTest, InputReturnsAfterTheDelayWhileTheCommandCompletesAtOnce) {
    PlayerController& bird = SpawnBird({-20.0f, 0.0f, 0.0f});
    bird.DisableInput();
    auto command = std::make_shared<EnablePlayerInputCommand>(bird, 0.5f);
    command->Execute();
    // The command does not wait for its own delay, so commands queued behind it go on while input
    // is still off.
    EXPECT_TRUE(command->IsCompleted());
    EXPECT_FALSE(bird.InputController->enabled());
    // Slightly more than the delay of 0.5 seconds, to leave room for the frame in which it runs
    // out.
    RunSeconds(0.52f);
    EXPECT_TRUE(bird.InputController->enabled());
}

}  // namespace
}  // namespace tovrin::test

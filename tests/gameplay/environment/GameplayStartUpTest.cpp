// The gameplay scene's start-up with the shipped initializer and finalizer: the world is built
// in order (ceiling, level bounds, player with its skin, background), the camera is handed to
// the level bounds and the bird's physics come on last.

#include "gameplay/environment/GameplayInitializerSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/PolygonCollider2D.h"
#include "gameplay/camera/CameraReference.h"
#include "gameplay/camera/FollowPlayerPositionX.h"
#include "gameplay/environment/EntityIdentity.h"
#include "gameplay/environment/GameplayEnvironment.h"
#include "gameplay/environment/GameplayFinalizerSystem.h"
#include "gameplay/level/LevelBounds.h"
#include "gameplay/parallax/ParallaxBackgroundController.h"
#include "progress/levelprogress/LevelProgressManager.h"
#include "scenes/gameplay/BirdSkins.h"
#include "scenes/gameplay/CameraRig.h"
#include "scenes/gameplay/ParallaxBackgrounds.h"
#include "tests/gameplay/player/BirdTestSupport.h"

namespace tovrin::test {
namespace {

using test::Switch;

// Builds a small level bounds object in code: a root with a trigger collider and the LevelBounds
// component, which is what the initializer needs to place the bounds and the finalizer to point
// the camera at them.
engine::Template BoundsTemplate() {
    return engine::Template{
        "LevelBounds", [](const engine::TemplateContext& at) -> engine::GameObject& {
            engine::GameObject& root =
                at.CreateRoot(engine::GameObjectDef{.name = "LevelBounds", .tag = "LevelBounds"});
            root.AddComponent<engine::PolygonCollider2D>(
                engine::PolygonCollider2DDef{.isTrigger = true});
            root.AddComponent<LevelBounds>();
            return root;
        }};
}

class GameplayStartUpTest : public test::BirdTest {
  protected:
    // The camera rig and the skin and background assets must exist before the environment takes
    // its first step, because the initializer loads from them and the finalizer looks for the
    // camera. The switch turns the parallax background on, without which the background checks
    // below would have nothing to look at.
    void SetUp() override {
        BirdTest::SetUp();
        UseConfig({Switch("ParallaxBackground", true)});
        AddAsyncRunner();
        CameraRig::Create();
        BirdSkins::CreateSkinAssets();
        ParallaxBackgrounds::CreateBackgroundAssets();
    }

    /// The environment with the initializer and the finalizer, registered in the map.
    GameplayEnvironment& BuildEnvironment() {
        engine::GameObject& object = engine::GameObject::Create("GameplayEnvironment");
        auto& environment = object.AddComponent<GameplayEnvironment>();
        SingletonInstance::RegisterOnObject(environment, false);
        auto& initializer = object.AddComponent<GameplayInitializerSystem>();
        initializer.CreatePlayerOptions.PlayerPrefab = BirdTemplate::Create();
        // With the persistent skin turned off, the skin comes from SkinID, so the tests do not
        // depend on a user record. The first test expects the same "3" as entity ID and as loaded
        // skin.
        initializer.CreatePlayerOptions.UsePersistentSkinID = false;
        initializer.CreatePlayerOptions.SkinID = "3";
        initializer.CreateLevelBoundsOptions.LevelBoundsPrefab = BoundsTemplate();
        initializer.CreateLevelBoundsOptions.BoundsOffsetX = 1.0f;
        // The ceiling is left out, so no ceiling prefab has to be supplied.
        initializer.CreateLevelCeilingOptions.SpawnCeiling = false;
        auto& finalizer = object.AddComponent<GameplayFinalizerSystem>();
        // The order matters: the finalizer works on the player and the level bounds that the
        // initializer creates, and the environment starts it after the initializer has reported.
        environment.Systems = {&initializer, &finalizer};
        return environment;
    }

    // Gives back false when the frames run out first, so a load that does not finish fails the
    // caller's assertion and does not hang the test.
    bool RunUntilInitialized(GameplayEnvironment& environment, int maxFrames = 30) {
        return engine_->RunUntil([&environment] { return environment.IsInitialized(); }, maxFrames);
    }
};

TEST_F(GameplayStartUpTest, TheInitializerBuildsTheWorldAndTheFinalizerHandsTheCameraOver) {
    // The preview position has to be set before the environment runs, since the player is placed
    // there when it is created. The values differ from zero so that a player left at the origin is
    // noticed.
    GameConfiguration::Gameplay().LevelPreviewPositionX = -1.5f;
    GameConfiguration::Gameplay().LevelPreviewPositionY = 0.5f;
    GameplayEnvironment& environment = BuildEnvironment();
    // A single frame starts the initializer but cannot finish it, because the asset loads take
    // further frames. This shows that the environment waits for them.
    Step();
    EXPECT_FALSE(environment.IsInitialized()) << "the skin and background load from the catalogue";
    ASSERT_TRUE(RunUntilInitialized(environment));

    PlayerController* player = environment.Player.Get();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->transform().position(), engine::Vector3(-1.5f, 0.5f, 0.0f));
    EXPECT_EQ(player->GetComponent<EntityIdentity>()->EntityID, "3");
    EXPECT_EQ(player->Skin->LoadedSkinID(), "3");
    EXPECT_TRUE(player->Movement->Body->simulated()) << "the finalizer switched physics on";
    EXPECT_FALSE(player->InputController->enabled()) << "input waits for the game flow";

    LevelBounds* bounds = environment.LevelBounds.Get();
    ASSERT_NE(bounds, nullptr);
    auto* camera = engine::FindObjectOfType<engine::VirtualCamera>();
    ASSERT_NE(camera, nullptr);
    // At start-up the camera follows the level bounds and not the bird, so the view does not move
    // with the player.
    EXPECT_EQ(camera->follow(), &bounds->transform());
    EXPECT_FLOAT_EQ(camera->screenX(), 0.0f);

    ParallaxBackgroundController* background = ParallaxManager::ActiveController();
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(ParallaxManager::LoadedParallaxID(), "001") << "no saved progress";
    // The background takes the player as its target, which requires the player to be created
    // before the background.
    EXPECT_EQ(background->Target.Get(), &player->gameObject());
    // Each of these cameras carries its own follower, and all of them must point at the same
    // player or the layers would drift apart.
    for (const char* id : {"Parallax1", "Parallax2", "Parallax3", "Parallax4", "Skybox"}) {
        engine::Camera* parallax = CameraReference::GetCamera(id);
        ASSERT_NE(parallax, nullptr) << id;
        auto* follower = parallax->GetComponent<FollowPlayerPositionX>();
        ASSERT_NE(follower, nullptr) << id;
        EXPECT_EQ(follower->Player.Get(), &player->gameObject());
    }
}

TEST_F(GameplayStartUpTest, TheCameraStaysInsideTheLevelBoundsWindow) {
    GameplayEnvironment& environment = BuildEnvironment();
    ASSERT_TRUE(RunUntilInitialized(environment));
    auto* camera = engine::FindObjectOfType<engine::VirtualCamera>();
    PlayerController& player = *environment.Player;
    // Follow the bird far beyond the window: the view stays inside it.
    camera->SetFollow(&player.transform());
    // Physics is switched off before the bird is moved; otherwise gravity would carry it away from
    // the chosen point while the camera catches up.
    player.Movement->DisablePhysicsSimulation();
    player.transform().SetPosition({30.0f, 40.0f, 0.0f});
    // Leaves the camera time to travel and settle at the edge before its view is measured.
    RunSeconds(1.0);
    const engine::Bounds window = environment.LevelBounds->Bounds();
    const engine::Bounds view = camera->outputCamera()->viewBounds();
    // Together with the last check this brackets the right edge: the view may neither pass it nor
    // stop short of it by more than 0.001. For the upper edge only passing is ruled out.
    EXPECT_LE(view.max().x, window.max().x + 1e-3f);
    EXPECT_LE(view.max().y, window.max().y + 1e-3f);
    EXPECT_GT(view.max().x, window.max().x - 1e-3f) << "pressed against the right edge";
}

// A row names the world added to the progress and the background expected afterwards. The rows
// build on one another, as they share one progress collection.
struct BackgroundCase {
    const char* name;
    int savedWorld;  ///< 0: no saved progress
    const char* expected;
};

TEST_F(GameplayStartUpTest, TheStartBackgroundIsTheOneOfTheLastSavedWorld) {
    // Replaces the configuration of SetUp, so the parallax switch is repeated here. World 3 has an
    // empty Background on purpose, to reach the fallback.
    UseConfig({Switch("ParallaxBackground", true),
               {"Worlds", "pk_WorldID=1;WorldName=A;Levels=1,2;Background=001;"},
               {"Worlds", "pk_WorldID=2;WorldName=B;Levels=3,4;Background=002;"},
               {"Worlds", "pk_WorldID=3;WorldName=C;Levels=5;Background=;"}});
    // Asked before the progress manager is initialised, so the default must come back without any
    // loaded data.
    EXPECT_EQ(GameplayInitializerSystem::StartBackgroundID(), "001") << "no progress";
    LevelProgressManager::Init("PROGRESSDATA");
    WorldProgressCollection& progress = LevelProgressManager::LoadData();
    const BackgroundCase cases[] = {
        {"the second world", 2, "002"},
        {"a world without a background", 3, "001"},
        {"a world the tables do not know", 9, "001"},
    };
    // The worlds are added in rising order and earlier ones stay saved. After world 3 the answer
    // is the default "001" and not the "002" of world 2, so the search does not go back to an
    // older world that has a background.
    for (const BackgroundCase& c : cases) {
        SCOPED_TRACE(c.name);
        progress.AddNewWorld(WorldProgressData(c.savedWorld));
        EXPECT_EQ(GameplayInitializerSystem::StartBackgroundID(), c.expected);
    }
}

}  // namespace
}  // namespace tovrin::test

// The bird's visibility check and the debug panel's tuning records.

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "gameplay/camera/CameraReference.h"
#include "gameplay/player/PlayerBounds.h"
#include "gameplay/player/PlayerConfigurationsModifier.h"
#include "progress/SaveGameSystem.h"
#include "scenes/gameplay/BirdSkins.h"
#include "tests/gameplay/player/BirdTestSupport.h"

namespace tovrin::test {
namespace {

class PlayerToolsTest : public test::BirdTest {};

TEST_F(PlayerToolsTest, TheBirdIsVisibleWhileItsSkinOverlapsTheWorldCameraView) {
    engine::GameObject& cameraObject = engine::GameObject::Create("WorldCamera");
    auto& camera = cameraObject.AddComponent<engine::Camera>(
        engine::CameraDef{.orthographicSize = 5.0f, .aspect = 1.0f});
    cameraObject.AddComponent<SetCameraReference>(CameraTargetType::World, "", &camera);
    AddAsyncRunner();
    BirdSkins::CreateSkinAssets();
    PlayerController& player = SpawnBird({0.0f, 0.0f, 0.0f});
    PlayerBounds& bounds = *player.GetComponent<PlayerBounds>();
    player.LoadSkin("1", {});
    Step(3);
    EXPECT_EQ(bounds.Camera.Get(), &camera) << "the world camera";
    EXPECT_TRUE(bounds.UpdateVisibilityState()) << "the skin, loaded after the first frame";
    EXPECT_TRUE(bounds.LastVisibilityState());
    player.Die({0.0f, 0.0f, 0.0f}, false);  // moved out of view, to height 1000
    EXPECT_FALSE(bounds.UpdateVisibilityState());
    EXPECT_FALSE(bounds.LastVisibilityState());
}

TEST_F(PlayerToolsTest, WithoutACameraTheBirdIsNeverVisible) {
    PlayerController& player = SpawnBird();
    PlayerBounds& bounds = *player.GetComponent<PlayerBounds>();
    Step();
    EXPECT_FALSE(bounds.IsVisible());
}

TEST_F(PlayerToolsTest, TheDebugTuningIsStoredAndAppliedToTheBird) {
    engine::GameObject::Create("SaveGame").AddComponent<SaveGameSystem>();
    PlayerController& player = SpawnBird({0.0f, 5.0f, 0.0f});
    Step();
    auto& modifier = player.gameObject().AddComponent<PlayerConfigurationsModifier>();
    EXPECT_FLOAT_EQ(modifier.MovementConfiguration().LaunchForce, 800.0f) << "fresh defaults";
    modifier.PhysicsConfiguration().GravityScale = 3.0f;
    modifier.PhysicsConfiguration().Drag = 0.25f;
    modifier.MovementConfiguration().LaunchForce = 650.0f;
    modifier.MovementConfiguration().UsedFlapMethod =
        PlayerMovementConfiguration::FlapMethod::KillForce;
    ASSERT_TRUE(modifier.Save());

    auto& reloaded =
        engine::GameObject::Create("Panel").AddComponent<PlayerConfigurationsModifier>();
    EXPECT_FLOAT_EQ(reloaded.PhysicsConfiguration().GravityScale, 3.0f);
    EXPECT_FLOAT_EQ(reloaded.MovementConfiguration().LaunchForce, 650.0f);
    EXPECT_EQ(reloaded.MovementConfiguration().UsedFlapMethod,
              PlayerMovementConfiguration::FlapMethod::KillForce);

    modifier.ApplyChanges();
    EXPECT_FLOAT_EQ(player.Movement->GravityScale(), 3.0f);
    EXPECT_FLOAT_EQ(player.Movement->Drag(), 0.25f);
    EXPECT_FLOAT_EQ(player.Movement->MovementConfiguration.LaunchForce, 650.0f);
}

}  // namespace
}  // namespace tovrin::test

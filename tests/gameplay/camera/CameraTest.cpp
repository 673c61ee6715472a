// The camera: the controller's forwarding, the follow handler over the engine's virtual camera
// (follow, confine, offsets, right boundary), the boundary push, landing shakes, the camera
// registry, the world camera's layers, the x follower and vibrations.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/SettingsManager.h"
#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/haptics/Haptics.h"
#include "engine/physics/PolygonCollider2D.h"
#include "frame/ExceptionThrower.h"
#include "gameplay/camera/CameraBoundaryHandler.h"
#include "gameplay/camera/CameraCullingMask.h"
#include "gameplay/camera/CameraHelper.h"
#include "gameplay/camera/CameraReference.h"
#include "gameplay/camera/FollowCameraHandler.h"
#include "gameplay/camera/FollowPlayerPositionX.h"
#include "gameplay/camera/ScreenShakeHelper.h"
#include "gameplay/camera/VibrationSystem.h"
#include "gameplay/camera/VirtualCameraController.h"
#include "gameplay/environment/GameplayEnvironment.h"
#include "gameplay/level/LevelBounds.h"
#include "progress/SaveDataHelper.h"
#include "scenes/gameplay/CameraRig.h"
#include "tests/gameplay/player/BirdTestSupport.h"

namespace tovrin::test {
namespace {

using test::Switch;

/// A handler that writes every call it gets.
class RecordingHandler : public engine::Component, public IVirtualCameraHandler {
  public:
    // One text per call, in call order. Numbers go through std::to_string and so carry six
    // decimals: 0.333f is noted as "x 0.333000".
    std::vector<std::string> calls;
    // Stands in for the camera's right edge. It starts at 3, so a test can tell a boundary that
    // was never written from one that was moved.
    float boundary = 3.0f;

    void SetFollow(engine::Transform* target) override {
        calls.push_back(target ? "follow " + target->gameObject().name() : "follow none");
    }
    void SetScreenY(float value) override { calls.push_back("y " + std::to_string(value)); }
    void SetScreenX(float value) override { calls.push_back("x " + std::to_string(value)); }
    void SetSmoothness(float value) override { calls.push_back("smooth " + std::to_string(value)); }
    void EnableHorizontalFollow(bool on) override { calls.push_back(on ? "h on" : "h off"); }
    // Keeps the value as well as noting it, because a boundary tween starts from what
    // GetRightBoundary returns. The getter notes nothing, so reads do not show up in calls.
    void SetRightBoundary(float value) override {
        boundary = value;
        calls.push_back("right " + std::to_string(value));
    }
    float GetRightBoundary() const override { return boundary; }
    void ShakeWithPresetName(std::string_view name) override {
        calls.push_back("shake " + std::string(name));
    }
};

// Holds the two ways to get a controller: the real rig for checks on the resulting camera
// position, and the recording one for checks on which calls arrive. A test must run one of them
// before it uses controller_.
class CameraTest : public test::BirdTest {
  protected:
    /// The shipped rig; returns its virtual camera.
    engine::VirtualCamera& Rig() {
        controller_ = &CameraRig::Create();
        // The virtual camera is looked up in the scene, so it is there only after the rig has been
        // created.
        return *engine::FindObjectOfType<engine::VirtualCamera>();
    }

    /// A controller with a recording handler instead of the rig.
    RecordingHandler& RecordingRig() {
        engine::GameObject& object = engine::GameObject::Create("RecordingRig");
        // Nothing passes the handler to the controller; being on the same object is what links
        // them. The handler is added first, so it is already in place when the controller is
        // created.
        RecordingHandler& handler = object.AddComponent<RecordingHandler>();
        controller_ = &object.AddComponent<VirtualCameraController>();
        // The camera helpers, the boundary handlers and the screen shake are given no controller
        // by the tests. Registering this one as the singleton is what makes their calls end up in
        // the recording handler.
        SingletonInstance::RegisterOnObject(*controller_, false);
        return handler;
    }

    engine::GameObject& Target(const char* name, engine::Vector3 position) {
        engine::GameObject& target = engine::GameObject::Create(name);
        target.transform().SetPosition(position);
        return target;
    }

    // Null until Rig or RecordingRig has run; a later call of either replaces it.
    VirtualCameraController* controller_ = nullptr;
};

TEST_F(CameraTest, TheControllerForwardsToItsHandlerAndChains) {
    RecordingHandler& handler = RecordingRig();
    engine::GameObject& bird = Target("Bird", {});
    controller_->SetFollow(&bird.transform())
        .SetScreenX(0.333f)
        .SetScreenY(0.1f)
        .SetSmoothness(0.15f)
        .EnableHorizontalFollow(false)
        .SetRightBoundary(20.0f)
        .ShakeWithPresetName("LandingShakeLow")
        .SetFollow(nullptr);
    // The whole list is compared, so a lost, repeated or reordered call in the chain fails too.
    EXPECT_EQ(handler.calls,
              (std::vector<std::string>{"follow Bird", "x 0.333000", "y 0.100000",
                                        "smooth 0.150000", "h off", "right 20.000000",
                                        "shake LandingShakeLow", "follow none"}));
    EXPECT_FLOAT_EQ(controller_->GetRightBoundary(), 20.0f);
}

TEST_F(CameraTest, WithoutAHandlerTheControllerDoesNothing) {
    auto& controller = engine::GameObject::Create("Bare").AddComponent<VirtualCameraController>();
    // The chain itself is part of the check: each setter has to return the controller even when
    // there is no handler to forward to.
    controller.SetScreenX(1.0f).SetRightBoundary(5.0f).ShakeWithPresetName("x");
    EXPECT_FLOAT_EQ(controller.GetRightBoundary(), 0.0f);
    EXPECT_EQ(controller.Handler(), nullptr);
}

TEST_F(CameraTest, TheRigFollowsATargetWithTheScreenOffsetAndCanStopFollowingAlongX) {
    engine::VirtualCamera& camera = Rig();
    engine::GameObject& bird = Target("Bird", {10.0f, 2.0f, 0.0f});
    // With smoothness 0 a single step brings the camera all the way to its place, so the exact
    // position can be checked after one Step.
    controller_->SetFollow(&bird.transform()).SetScreenX(0.333f).SetSmoothness(0.0f);
    Step();
    const float halfWidth = CameraRig::ORTHOGRAPHIC_SIZE * CameraRig::ASPECT;
    // The screen offset is a share of half the view's width: 0.333 puts the camera a third of a
    // half width to the right of the bird, which leaves the bird left of the centre.
    EXPECT_NEAR(camera.cameraPosition().x, 10.0f + 0.333f * halfWidth, 1e-4f);
    EXPECT_NEAR(camera.cameraPosition().y, 2.0f, 1e-4f);

    controller_->EnableHorizontalFollow(false);
    // A jump of 20 units would be plain to see in the camera's x if the follow were still on.
    bird.transform().SetPosition({30.0f, 2.0f, 0.0f});
    Step();
    EXPECT_NEAR(camera.cameraPosition().x, 10.0f + 0.333f * halfWidth, 1e-4f)
        << "x is kept while the horizontal follow is off";

    controller_->SetFollow(nullptr);
    EXPECT_EQ(camera.follow(), nullptr) << "no target at all";
}

TEST_F(CameraTest, SmoothnessAppliesToBothAxes) {
    engine::VirtualCamera& camera = Rig();
    controller_->SetSmoothness(0.15f);
    EXPECT_FLOAT_EQ(camera.horizontalSmoothness(), 0.15f);
    EXPECT_FLOAT_EQ(camera.verticalSmoothness(), 0.15f);
    engine::GameObject& bird = Target("Bird", {0.0f, 0.0f, 0.0f});
    controller_->SetFollow(&bird.transform());
    // This step runs with the target at 0, so that the next one shows only the move to 8. With
    // smoothness 0.15 the camera must then be strictly between the two.
    Step();
    bird.transform().SetPosition({8.0f, 0.0f, 0.0f});
    Step();
    EXPECT_GT(camera.cameraPosition().x, 0.0f);
    EXPECT_LT(camera.cameraPosition().x, 8.0f) << "it eases towards the target";
}

TEST_F(CameraTest, TheRightBoundaryStopsTheViewAndReadsTheViewEdgeBeforeItIsSet) {
    engine::VirtualCamera& camera = Rig();
    engine::GameObject& bird = Target("Bird", {2.0f, 0.0f, 0.0f});
    controller_->SetFollow(&bird.transform());
    Step();
    const float halfWidth = CameraRig::ORTHOGRAPHIC_SIZE * CameraRig::ASPECT;
    // The getter answers with a view edge, not a camera centre: the camera stands at 2, so its
    // right edge is half a width further on.
    EXPECT_NEAR(controller_->GetRightBoundary(), 2.0f + halfWidth, 1e-4f)
        << "no boundary yet: the view's right edge";
    controller_->SetRightBoundary(10.0f);
    bird.transform().SetPosition({40.0f, 0.0f, 0.0f});
    Step();
    // The boundary holds the edge of the view and not its centre. With the bird at 40 the camera
    // stops half a width short of 10.
    EXPECT_NEAR(camera.cameraPosition().x + halfWidth, 10.0f, 1e-4f);
    EXPECT_FLOAT_EQ(controller_->GetRightBoundary(), 10.0f);
}

TEST_F(CameraTest, FollowingTheLevelBoundsResetsTheScreenOffsetAndNeedsTheEnvironment) {
    RecordingHandler& handler = RecordingRig();
    CameraHelper::FollowLevelBounds();
    // The offset is reset before the target is set, and that happens even when there is no target
    // to give.
    EXPECT_EQ(handler.calls, (std::vector<std::string>{"x 0.000000", "follow none"}))
        << "no environment: nothing to follow";
    handler.calls.clear();

    engine::GameObject& object = engine::GameObject::Create("Environment");
    auto& environment = object.AddComponent<GameplayEnvironment>();
    SingletonInstance::RegisterOnObject(environment, false);
    engine::GameObject& bounds = engine::GameObject::Create("LevelBounds");
    bounds.AddComponent<engine::PolygonCollider2D>();
    // The follow target is read from this field of the registered environment, so both the
    // registration and the field are needed before the second call.
    environment.LevelBounds = &bounds.AddComponent<LevelBounds>();
    CameraHelper::FollowLevelBounds();
    EXPECT_EQ(handler.calls, (std::vector<std::string>{"x 0.000000", "follow LevelBounds"}));
}

struct BoundaryCase {
    const char* name;
    bool enabled;
    bool custom;
    // Read only when custom is set; the other rows leave it at 0.
    float customSize;
    float platformX;
    float expected;  ///< where the boundary ends
};

TEST_F(CameraTest, ABoundaryTriggerTweensTheRightBoundaryToThePlatformPlusItsSize) {
    // The expected end is the platform's x plus the size: 20 + 14 = 34 with the default, 20 + 6 =
    // 26 with a custom one. Switched off, the boundary keeps the handler's starting value of 3.
    const BoundaryCase cases[] = {
        {"the default size", true, false, 0.0f, 20.0f, 34.0f},
        {"a custom size", true, true, 6.0f, 20.0f, 26.0f},
        {"switched off", false, false, 0.0f, 20.0f, 3.0f},
    };
    for (const BoundaryCase& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingHandler& handler = RecordingRig();
        engine::GameObject& platform = Target("Platform", {c.platformX, 0.0f, 0.0f});
        CameraBoundaryHandler& boundary = platform.AddComponent<CameraBoundaryHandler>();
        boundary.IsTriggerEnabled = c.enabled;
        boundary.UseCustomBoundarySize = c.custom;
        boundary.BoundarySize = c.customSize;
        boundary.Trigger();
        // 0.26 seconds falls inside the tween and the 0.56 reached below falls after its end, so
        // the strict comparisons here and the exact one there both hold.
        RunSeconds(0.26);
        if (c.enabled) {
            EXPECT_GT(handler.boundary, 3.0f);
            EXPECT_LT(handler.boundary, c.expected) << "halfway";
        }
        RunSeconds(0.3);
        EXPECT_FLOAT_EQ(handler.boundary, c.expected);
        engine::Destroy(handler.gameObject());
        engine::Destroy(platform);
        // The step lets both removals take effect before the next case registers a controller of
        // its own.
        Step();
    }
}

TEST_F(CameraTest, ASecondTriggerStartsFromTheCurrentBoundaryAndBothTweensWrite) {
    RecordingHandler& handler = RecordingRig();
    handler.boundary = 0.0f;
    CameraBoundaryHandler& first =
        Target("First", {10.0f, 0.0f, 0.0f}).AddComponent<CameraBoundaryHandler>();
    CameraBoundaryHandler& second =
        Target("Second", {20.0f, 0.0f, 0.0f}).AddComponent<CameraBoundaryHandler>();
    // Without a delay the second tween already writes in the single step that is counted below.
    second.Delay = 0.0f;
    first.Trigger();
    // The first tween runs from 0 towards 10 + 14 = 24 and has to be still under way when the
    // second starts; the two asserts make sure of that.
    RunSeconds(0.2);
    const float between = handler.boundary;
    ASSERT_GT(between, 0.0f);
    ASSERT_LT(between, 24.0f);
    second.Trigger();
    // Cleared after the trigger, so that only the writes of the one following step are counted.
    handler.calls.clear();
    Step();
    int writes = 0;
    // rfind with position 0 matches only at the start of the text, and each match adds 1 to the
    // count.
    for (const std::string& call : handler.calls) writes += call.rfind("right ", 0) == 0;
    EXPECT_EQ(writes, 2) << "both tweens write the boundary";
    RunSeconds(1.0);
    // The first tween stops writing at its own end, 24, and leaves the second to finish at 20 + 14
    // = 34.
    EXPECT_FLOAT_EQ(handler.boundary, 34.0f) << "the later tween ends last";
}

TEST_F(CameraTest, ABoundaryTriggerWaitsForItsDelay) {
    RecordingHandler& handler = RecordingRig();
    CameraBoundaryHandler& boundary =
        Target("Goal", {0.0f, 0.0f, 0.0f}).AddComponent<CameraBoundaryHandler>();
    boundary.Delay = 0.5f;
    boundary.Trigger();
    // 0.4 seconds is still within the delay of 0.5, so nothing has been written. The 1.1 seconds
    // reached below leave 0.6 for the tween, which ends at 0 + 14.
    RunSeconds(0.4);
    EXPECT_FLOAT_EQ(handler.boundary, 3.0f);
    RunSeconds(0.7);
    EXPECT_FLOAT_EQ(handler.boundary, 14.0f);
}

struct ShakeCase {
    const char* name;
    bool switchOn;
    int highestBouncePoint;  ///< 0: the default 15
    float jumpStart;
    const char* expected;  ///< nullptr: no shake
};

TEST_F(CameraTest, LandingShakesFollowTheSwitchAndTheHeightTheJumpBeganAt) {
    RecordingHandler& handler = RecordingRig();
    // The limit is a third of the highest bounce point, and the limit itself still counts as low.
    // With 15 it is 5, so 5.0 is low and 5.01 is high; with 30 it is 10, so a jump from 9 is low.
    const ShakeCase cases[] = {
        {"switch off", false, 0, 2.0f, nullptr},
        {"at a third of the highest point", true, 0, 5.0f, "shake LandingShakeLow"},
        {"just above it", true, 0, 5.01f, "shake LandingShakeHigh"},
        {"a higher remote point", true, 30, 9.0f, "shake LandingShakeLow"},
    };
    for (const ShakeCase& c : cases) {
        SCOPED_TRACE(c.name);
        test::FlightRows rows = {Switch("ScreenShake", c.switchOn)};
        // For 0 the row is left out altogether, so the default applies rather than a configured
        // zero.
        if (c.highestBouncePoint > 0)
            rows.push_back({"GameConfig", "pk_ConfigKey=HighestBouncePoint;ConfigValue=" +
                                              std::to_string(c.highestBouncePoint) + ";"});
        UseConfig(rows);
        handler.calls.clear();
        // The start height is shared state that the shake reads when it is called, so it has to be
        // set before each call.
        ScreenShakeHelper::InitialBouncePositionY() = c.jumpStart;
        ScreenShakeHelper::ShakeScreenForInitialBouncePositionY();
        if (c.expected) {
            EXPECT_EQ(handler.calls, (std::vector<std::string>{c.expected}));
        } else {
            EXPECT_TRUE(handler.calls.empty());
        }
    }
}

TEST_F(CameraTest, TheRigKnowsBothLandingShakes) {
    engine::VirtualCamera& camera = Rig();
    UseConfig({Switch("ScreenShake", true)});
    // 8 is above a third of the default 15, so the helper asks for the high shake; the low one is
    // asked for by name at the end. Together they show that the rig has both presets.
    ScreenShakeHelper::InitialBouncePositionY() = 8.0f;
    ScreenShakeHelper::ShakeScreenForInitialBouncePositionY();
    EXPECT_TRUE(camera.IsShaking());
    RunSeconds(1.0);
    EXPECT_FALSE(camera.IsShaking()) << "a shake fades out";
    EXPECT_TRUE(camera.ShakeWithPresetName("LandingShakeLow"));
}

TEST_F(CameraTest, WorldCameraLayersComeAndGoForFullScreenMenus) {
    Rig();
    engine::Camera* world = CameraReference::GetWorldCamera();
    ASSERT_NE(world, nullptr);
    CameraHelper::DisableWorldCamera();
    EXPECT_FALSE(world->SeesLayer(CameraCullingMask::PLAYER));
    EXPECT_FALSE(world->SeesLayer(CameraCullingMask::PLATFORM));
    EXPECT_TRUE(world->SeesLayer(0)) << "other layers stay";
    CameraHelper::EnableWorldCamera();
    EXPECT_TRUE(world->SeesLayer(CameraCullingMask::PLAYER));
    EXPECT_TRUE(world->SeesLayer(CameraCullingMask::PLATFORM));
    // Enabling brings back the player and platform layers without turning on every layer: the
    // skybox stays hidden from this camera.
    EXPECT_FALSE(world->SeesLayer(CameraCullingMask::SKYBOX)) << "backgrounds have their own";
}

TEST_F(CameraTest, CameraIdsAreUniqueWhileTheirCameraLives) {
    engine::GameObject& first = engine::GameObject::Create("First");
    engine::Camera& a = first.AddComponent<engine::Camera>();
    // This component ties the id to the life of its object, which is why destroying the object
    // below is enough to free the id.
    first.AddComponent<SetCameraReference>(CameraTargetType::Custom, "Parallax1", &a);
    EXPECT_EQ(CameraReference::GetCamera("Parallax1"), &a);

    engine::Camera& b = engine::GameObject::Create("Second").AddComponent<engine::Camera>();
    EXPECT_THROW(CameraReference::AddCamera("Parallax1", b), GameException);
    EXPECT_EQ(CameraReference::GetCamera("Parallax1"), &a) << "the first one stays";

    engine::DestroyImmediate(first);
    EXPECT_EQ(CameraReference::GetCamera("Parallax1"), nullptr) << "removed with its camera";
    // The same call that threw above now succeeds, because the id is free again.
    CameraReference::AddCamera("Parallax1", b);
    EXPECT_EQ(CameraReference::GetCamera("Parallax1"), &b);
    EXPECT_EQ(CameraReference::GetUICamera(), nullptr);
}

TEST_F(CameraTest, TheXFollowerCopiesThePlayersXOnly) {
    engine::GameObject& camera = Target("ParallaxCamera", {0.0f, 3.0f, -10.0f});
    FollowPlayerPositionX& follower = camera.AddComponent<FollowPlayerPositionX>();
    Step();
    EXPECT_EQ(camera.transform().position(), engine::Vector3(0.0f, 3.0f, -10.0f))
        << "no player: it stays";
    engine::GameObject& bird = Target("Bird", {12.5f, 7.0f, 0.0f});
    follower.SetPlayer(&bird);
    Step();
    // The x comes from the bird, while the camera's own y of 3 and z of -10 are kept despite the
    // bird's 7 and 0.
    EXPECT_EQ(camera.transform().position(), engine::Vector3(12.5f, 3.0f, -10.0f));
}

TEST_F(CameraTest, VibrationsNeedTheRemoteSwitchAndThePlayersSettingExceptTheSettingsFeedback) {
    struct Row {
        bool remoteSwitch;
        bool playerSetting;
        bool vibrates;
    };
    for (const Row row : {Row{false, true, false}, Row{true, true, true}, Row{true, false, false},
                          Row{false, false, false}}) {
        SCOPED_TRACE(::testing::Message()
                     << "switch " << row.remoteSwitch << ", setting " << row.playerSetting);
        // The setting is saved data, so the reset comes before it is written; otherwise a row
        // could start with the value of the row before.
        SaveDataHelper::ResetInstanceForTests();
        engine::Haptics::ClearRequests();
        UseConfig({Switch("Vibration", row.remoteSwitch)});
        SettingsManager::SetIsVibrationOn(row.playerSetting);
        // Support depends on the remote switch alone: it is true in the row where the player has
        // turned vibration off.
        EXPECT_EQ(VibrationSystem::IsSupported(), row.remoteSwitch);

        VibrationSystem::VibrateWithDuration(VibrationSystem::VIBRATION_DURATION_PERFECT_LANDING);
        ASSERT_EQ(engine::Haptics::requests().size(), row.vibrates ? 1u : 0u);
        if (row.vibrates) {
            EXPECT_EQ(engine::Haptics::requests()[0].durationMs, 80);
        }

        // The settings screen's feedback when vibration is switched on checks neither.
        engine::Haptics::ClearRequests();
        VibrationSystem::VibrateOnEnable(false);
        EXPECT_TRUE(engine::Haptics::requests().empty());
        // This asks for a vibration in every row, including those with the switch or the setting
        // off, and passing false asks for none.
        VibrationSystem::VibrateOnEnable(true);
        ASSERT_EQ(engine::Haptics::requests().size(), 1u);
        EXPECT_EQ(engine::Haptics::requests()[0].durationMs, 80);
    }
    // Leaves no vibration setting from the last row behind for the tests that follow.
    SaveDataHelper::ResetInstanceForTests();
}

}  // namespace
}  // namespace tovrin::test

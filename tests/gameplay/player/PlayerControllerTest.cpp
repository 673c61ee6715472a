// The bird's states: grounding and take-off, death and revival, the input gates, reactivation
// and the tutorial hooks.

#include "gameplay/player/PlayerController.h"

#include <gtest/gtest.h>

#include <vector>

#include "gameplay/camera/ScreenShakeHelper.h"
#include "gameplay/player/PlayerGroundedEvent.h"
#include "gameplay/player/PlayerPositionTracker.h"
#include "tests/gameplay/player/BirdTestSupport.h"

namespace tovrin::test {
namespace {

class PlayerControllerTest : public test::BirdTest {
  protected:
    void SetUp() override {
        BirdTest::SetUp();
        player_ = &SpawnBird({0.0f, 3.0f, 0.0f});
        Step();
        ObservingSystem::AddObserver<PlayerGroundedEvent>(groundedObserver_);
    }

    PlayerInputController& Input() { return *player_->InputController; }
    engine::Rigidbody2D& Body() { return *player_->Movement->Body; }

    PlayerController* player_ = nullptr;
    std::vector<bool> grounded_;
    ObserverAction<PlayerGroundedEvent> groundedObserver_{
        [this](PlayerGroundedEvent& event) { grounded_.push_back(event.IsGrounded); }};
};

TEST_F(PlayerControllerTest, GroundingOnANewPlatformLandsTheBirdOnItOnce) {
    engine::GameObject& platform = AddPlatform(0.2f, 1.0f, 2.0f, 1);
    int landed = 0;
    player_->Movement->Landed.Subscribe([&landed] { ++landed; });
    Body().SetVelocity({5.0f, -3.0f});
    player_->BecomeGrounded(platform);
    EXPECT_TRUE(player_->IsGrounded);
    EXPECT_EQ(player_->CurrentPlatform.Get(), &platform);
    EXPECT_FLOAT_EQ(player_->transform().position().y, 1.0f);
    EXPECT_EQ(Body().velocity(), engine::Vector2(0.0f, 0.0f));
    player_->BecomeGrounded(platform);
    EXPECT_EQ(landed, 1) << "the same platform again is not a new landing";
    EXPECT_EQ(grounded_, (std::vector<bool>{true, true}));
}

TEST_F(PlayerControllerTest, ATapTakesOffShowsTheTrailAndRecordsTheJumpHeight) {
    PlayerPositionTracker::Current()->SetPlayer(&player_->gameObject());
    engine::GameObject& platform = AddPlatform(0.0f, 2.5f, 2.0f, 1);
    player_->BecomeGrounded(platform);
    Step();
    ASSERT_FALSE(player_->TrailEffect.IsActive());
    Tap();
    EXPECT_FALSE(player_->IsGrounded);
    EXPECT_TRUE(player_->TrailEffect.IsActive());
    EXPECT_NEAR(ScreenShakeHelper::InitialBouncePositionY(), 2.5f, 0.01f)
        << "the height before the jump";
    EXPECT_EQ(grounded_, (std::vector<bool>{true, false}));
}

struct RelandCase {
    const char* name;
    int current;  ///< -1: no current platform
    int touched;
    bool relanded;
};

TEST_F(PlayerControllerTest, IsRelandedComparesTheCurrentPlatformsIndexWithTheTouchedOne) {
    const RelandCase cases[] = {
        {"no current platform", -1, 3, false},
        {"the next platform", 2, 3, false},
        {"the same platform", 3, 3, true},
        {"a platform passed already", 4, 3, true},
    };
    for (const RelandCase& c : cases) {
        SCOPED_TRACE(c.name);
        player_->CurrentPlatform.Reset();
        if (c.current >= 0)
            player_->CurrentPlatform = &AddPlatform(0.0f, 0.0f, 2.0f, c.current);
        engine::GameObject& touched = AddPlatform(4.0f, 0.0f, 2.0f, c.touched);
        EXPECT_EQ(player_->IsRelanded(test::TestPlatformComponent(touched)), c.relanded);
    }
}

TEST_F(PlayerControllerTest, IsInFirstPlatformHoldsWithoutAPlatformOrOnIndexZero) {
    EXPECT_TRUE(player_->IsInFirstPlatform()) << "no current platform";
    player_->CurrentPlatform = &engine::GameObject::Create("NotAPlatform");
    EXPECT_TRUE(player_->IsInFirstPlatform()) << "no Platform on it";
    player_->CurrentPlatform = &AddPlatform(0.0f, 0.0f, 2.0f, 0);
    EXPECT_TRUE(player_->IsInFirstPlatform());
    player_->CurrentPlatform = &AddPlatform(4.0f, 0.0f, 2.0f, 1);
    EXPECT_FALSE(player_->IsInFirstPlatform());
}

TEST_F(PlayerControllerTest, DieTakesTheBirdOutOfPlayOnceAndReviveBringsItBackOnce) {
    player_->transform().SetPosition({7.0f, 2.0f, 0.0f});
    player_->TrailEffect.SetActive(true);
    player_->Die({7.0f, -5.0f, 0.0f}, false);
    EXPECT_TRUE(player_->IsDead());
    EXPECT_FALSE(Input().enabled());
    EXPECT_FALSE(Body().simulated());
    EXPECT_FALSE(player_->TrailEffect.IsActive());
    EXPECT_EQ(player_->transform().position(),
              engine::Vector3(7.0f, PlayerController::DEATH_HEIGHT, 0.0f));

    // A second death changes nothing.
    player_->transform().SetPosition({9.0f, 0.0f, 0.0f});
    player_->Die({0.0f, 0.0f, 0.0f}, true);
    EXPECT_EQ(player_->transform().position(), engine::Vector3(9.0f, 0.0f, 0.0f));

    player_->InputDisabledForKill = true;
    player_->Revive();
    EXPECT_FALSE(player_->IsDead());
    EXPECT_FALSE(player_->InputDisabledForKill);
    EXPECT_TRUE(Input().enabled());
    EXPECT_TRUE(Body().simulated());
}

TEST_F(PlayerControllerTest, ReviveOfALivingBirdDoesNothing) {
    player_->DisableInputForKill();
    player_->Revive();
    EXPECT_TRUE(player_->InputDisabledForKill);
    EXPECT_FALSE(Input().enabled());
}

TEST_F(PlayerControllerTest, EnableInputAfterAFailedLandingWaitsForRevive) {
    player_->DisableInputForKill();
    player_->EnableInput();
    EXPECT_FALSE(Input().enabled());
    const engine::Vector2 before = Body().velocity();
    Tap();
    EXPECT_LT(Body().velocity().y, before.y) << "the tap did not flap: the bird keeps falling";

    player_->Die(player_->transform().position(), false);
    player_->Revive();
    player_->transform().SetPosition({0.0f, 3.0f, 0.0f});
    Body().SetVelocity({0.0f, 0.0f});
    Step();
    Tap();
    EXPECT_GT(Body().velocity().y, 10.0f) << "after the revive a tap flaps again";
}

TEST_F(PlayerControllerTest, ReactivationPlacesTheBirdAfterTheDelayAndWaitsForGround) {
    GameConfiguration::Gameplay().LevelPreviewPositionX = -2.0f;
    GameConfiguration::Gameplay().LevelPreviewPositionY = 0.0f;
    GameConfiguration::Gameplay().LevelInitialPosition = 2.0f;
    GameConfiguration::Gameplay().PlayerInitialVerticalPosition = 0.0f;
    GameConfiguration::Gameplay().PlayerResetDelay = 0.5f;
    const struct {
        bool toPreview;
        float x;
        bool inputOnceGrounded;  // the preview place waits for a run's start to give input
    } rows[] = {{true, -2.0f, false}, {false, 2.0f, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.toPreview ? "to the preview position" : "to the start position");
        player_->transform().SetPosition({0.0f, 0.0f, 0.0f});
        engine::GameObject& ground = AddPlatform(row.x, 0.0f, 2.0f, 0);
        player_->DisableInputForKill();
        player_->IsGrounded = false;
        player_->ResetObject(row.toPreview);
        EXPECT_FALSE(Input().enabled());
        EXPECT_FALSE(Body().simulated());
        RunSeconds(0.4);
        EXPECT_FLOAT_EQ(player_->transform().position().x, 0.0f) << "not placed before the delay";
        RunSeconds(0.2);
        EXPECT_FLOAT_EQ(player_->transform().position().x, row.x);
        EXPECT_TRUE(Body().simulated());
        RunSeconds(0.5);
        EXPECT_FALSE(Input().enabled()) << "no input before the bird is grounded";
        player_->BecomeGrounded(ground);
        Step();
        EXPECT_EQ(Input().enabled(), row.inputOnceGrounded);
        EXPECT_FALSE(player_->InputDisabledForKill);
        engine::Destroy(ground);
        Step();
    }
}

TEST_F(PlayerControllerTest, TheGlideTutorialTakesTheTapInsteadOfTheFlap) {
    std::vector<const char*> calls;
    PlayerController::DidTapForFlapTutorial() = [&calls](PlayerMovement&) {
        calls.push_back("flap tutorial");
    };
    PlayerController::DidTapForGlideTutorial() = [&calls](PlayerMovement&) {
        calls.push_back("glide tutorial");
    };
    Body().SetVelocity({0.0f, 0.0f});
    Tap();
    EXPECT_EQ(calls, (std::vector<const char*>{"flap tutorial"}));
    EXPECT_TRUE(player_->IsGlideTutorialActive) << "a set glide hook arms the glide tutorial";

    Body().SetVelocity({0.0f, -2.0f});
    Tap();
    EXPECT_EQ(calls, (std::vector<const char*>{"flap tutorial", "glide tutorial"}));
    EXPECT_LT(Body().velocity().y, 0.0f) << "no flap while the glide tutorial is active";

    player_->HandleGlideTutorialEnd();
    EXPECT_FALSE(player_->IsGlideTutorialActive);
}

TEST_F(PlayerControllerTest, LoadSkinWithoutASkinComponentCallsBackWithNothing) {
    engine::GameObject& bare = engine::GameObject::Create("Bare");
    PlayerController& controller = bare.AddComponent<PlayerController>();
    bool called = false;
    controller.LoadSkin("1", [&called](engine::GameObject* skin) {
        called = true;
        EXPECT_EQ(skin, nullptr);
    });
    EXPECT_TRUE(called);
    EXPECT_FALSE(controller.IsBouncy()) << "no movement";
}

}  // namespace
}  // namespace tovrin::test

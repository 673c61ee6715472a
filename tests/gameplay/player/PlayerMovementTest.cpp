// The bird's flight: scripted taps launch and flap it with their own forces and speeds, the
// flap methods, and the glide (switch, falling only, once per hold, release).

#include "gameplay/player/PlayerMovement.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Rigidbody2D.h"
#include "remote/config/EnableFeatureConfigValue.h"
#include "tests/gameplay/player/BirdTestSupport.h"

namespace tovrin::test {
namespace {

using test::kBirdGravity;
using test::Switch;

/// Velocity after one 0.02 s step from rest under gravity, an impulse of force * step and the
/// body's drag (Box2D integrates the forces, then damps).
float VerticalSpeedAfterOneStep(float force, float mass = BirdTemplate::MASS, float drag = 1.0f) {
    const float h = 0.02f;
    return (force / mass - kBirdGravity) * h / (1.0f + h * drag);
}

class PlayerMovementTest : public test::BirdTest {
  protected:
    void SetUp() override {
        BirdTest::SetUp();
        player_ = &SpawnBird({0.0f, 10.0f, 0.0f});
        movement_ = player_->Movement.Get();
        body_ = movement_->Body.Get();
        Step();  // first frame: Start of the bird's components
    }

    void UseGlide(bool on) { UseConfig({Switch("GlideMechanic", on)}); }

    /// Stands the bird at rest on the start platform (made on first use).
    void Ground() {
        if (!ground_)
            ground_ = &AddPlatform(0.0f, 0.0f, 2.0f, 0);
        player_->transform().SetPosition({0.0f, 0.0f, 0.0f});
        body_->SetVelocity({0.0f, 0.0f});
        player_->CurrentPlatform.Reset();
        player_->BecomeGrounded(*ground_);
        Step();
        body_->SetVelocity({0.0f, 0.0f});
    }

    /// Holds the flap control down until the bird glides (at most three seconds).
    void HoldUntilGliding() {
        Press();
        for (int frame = 0; frame < 150 && !movement_->HasSetGlidingSpeed; ++frame) Step();
    }

    /// Holds the bird still in the air.
    void Hover() {
        body_->SetVelocity({0.0f, 0.0f});
        player_->IsGrounded = false;
    }

    PlayerController* player_ = nullptr;
    PlayerMovement* movement_ = nullptr;
    engine::Rigidbody2D* body_ = nullptr;
    engine::Ref<engine::GameObject> ground_;
};

struct TapCase {
    const char* name;
    bool grounded;
    float expectedForce;
    float expectedSpeedX;
};

TEST_F(PlayerMovementTest, ATapOnGroundLaunchesAndATapInTheAirFlapsWithTheirOwnValues) {
    PlayerMovementConfiguration& motion = movement_->MovementConfiguration;
    motion.LaunchForce = 600.0f;
    motion.MovementSpeed = 3.0f;
    motion.FlapForce = 300.0f;
    motion.FlapMovementSpeed = 7.0f;
    const TapCase cases[] = {
        {"launch from a platform", true, 600.0f, 3.0f},
        {"flap in the air", false, 300.0f, 7.0f},
    };
    for (const TapCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.grounded) {
            Ground();
        } else {
            player_->transform().SetPosition({0.0f, 10.0f, 0.0f});
            Hover();
        }
        Tap();
        EXPECT_FLOAT_EQ(movement_->CurrentFlapForce, c.expectedForce);
        EXPECT_NEAR(body_->velocity().y, VerticalSpeedAfterOneStep(c.expectedForce), 1e-3f);
        EXPECT_NEAR(body_->velocity().x, c.expectedSpeedX / 1.02f, 1e-4f);
        EXPECT_FALSE(player_->IsGrounded) << "every tap leaves the bird airborne";
    }
}

struct MethodCase {
    const char* name;
    PlayerMovementConfiguration::FlapMethod method;
    engine::Vector2 before;
    float expectedX;      ///< horizontal speed right after the tap
    float expectedYGain;  ///< vertical speed right after the tap, before the step
};

TEST_F(PlayerMovementTest, FlapMethodsCombineTheForceAndTheHorizontalValueAsConfigured) {
    using Method = PlayerMovementConfiguration::FlapMethod;
    const MethodCase cases[] = {
        {"default sets the speed", Method::Default, {2.0f, -3.0f}, 5.0f, -3.0f},
        {"kill force stops the fall and adds the speed",
         Method::KillForce,
         {2.0f, -3.0f},
         7.0f,
         0.0f},
        {"added velocity adds the speed", Method::AddedVelocityX, {2.0f, -3.0f}, 7.0f, -3.0f},
    };
    for (const MethodCase& c : cases) {
        SCOPED_TRACE(c.name);
        movement_->ChangeFlapMethod(c.method);
        player_->IsGrounded = false;
        body_->SetVelocity(c.before);
        movement_->FlapNormal(false);
        EXPECT_FLOAT_EQ(body_->velocity().x, c.expectedX);
        EXPECT_FLOAT_EQ(body_->velocity().y, c.expectedYGain);
        EXPECT_TRUE(movement_->HasPendingFlap());
        Step();
        EXPECT_FALSE(movement_->HasPendingFlap()) << "the step applied the force";
        EXPECT_GT(body_->velocity().y, c.expectedYGain + 10.0f) << "the force lifted the bird";
    }
}

TEST_F(PlayerMovementTest, FlapUpLaunchesStraightUp) {
    Hover();
    movement_->FlapUp();
    EXPECT_FLOAT_EQ(body_->velocity().x, 0.0f);
    Step();
    EXPECT_NEAR(body_->velocity().y, VerticalSpeedAfterOneStep(800.0f), 1e-3f);
}

TEST_F(PlayerMovementTest, ATapReleasesAFrozenBird) {
    movement_->Freeze();
    EXPECT_EQ(body_->constraints(), engine::RigidbodyConstraints2D::FreezeAll);
    Hover();
    Tap();
    EXPECT_FALSE(movement_->DidFreeze);
    EXPECT_EQ(body_->constraints(), engine::RigidbodyConstraints2D::FreezeRotation);
    EXPECT_GT(body_->velocity().y, 10.0f);
}

TEST_F(PlayerMovementTest, WithTheGlideSwitchOffHoldingChangesNothing) {
    UseGlide(false);
    Ground();
    Press();
    RunSeconds(1.0);
    EXPECT_FALSE(movement_->IsGliding);
    EXPECT_FLOAT_EQ(movement_->GravityScale(), 4.5f);
    const engine::Vector2 held = body_->position();
    Release();
    Step();

    // The same launch released at once follows the same path.
    Ground();
    Tap();
    RunSeconds(1.0 - 0.02);
    EXPECT_FLOAT_EQ(body_->position().x, held.x);
    EXPECT_FLOAT_EQ(body_->position().y, held.y);
}

TEST_F(PlayerMovementTest, AHeldTapGlidesOnlyOnceTheBirdFallsAndOnlyOncePerHold) {
    UseGlide(true);
    Ground();
    Press();
    Step();
    EXPECT_TRUE(movement_->IsGliding);
    // Rising: the launch is left alone.
    while (body_->velocity().y > 0.0f) {
        EXPECT_FALSE(movement_->HasSetGlidingSpeed);
        EXPECT_FLOAT_EQ(movement_->GravityScale(), 4.5f);
        Step();
    }
    Step();
    EXPECT_TRUE(movement_->HasSetGlidingSpeed);
    EXPECT_FLOAT_EQ(body_->velocity().x, 5.0f);
    EXPECT_FLOAT_EQ(body_->velocity().y, -1.5f);
    EXPECT_FLOAT_EQ(movement_->GravityScale(), 0.0f);
    EXPECT_FLOAT_EQ(movement_->Drag(), 0.0f);

    // Once per hold: a later push is not overwritten by the glide speed.
    body_->SetVelocity({1.0f, -4.0f});
    RunSeconds(0.2);
    EXPECT_FLOAT_EQ(body_->velocity().x, 1.0f);
    EXPECT_FLOAT_EQ(body_->velocity().y, -4.0f);
}

TEST_F(PlayerMovementTest, ReleasingAGlideRestoresTheConfiguredGravityAndDrag) {
    UseGlide(true);
    movement_->PhysicsConfiguration.GravityScale = 3.0f;
    movement_->PhysicsConfiguration.Drag = 0.5f;
    Hover();
    HoldUntilGliding();
    ASSERT_TRUE(movement_->HasSetGlidingSpeed);
    ASSERT_FLOAT_EQ(movement_->GravityScale(), 0.0f);
    Release();
    Step();
    EXPECT_FALSE(movement_->IsGliding);
    EXPECT_FALSE(movement_->HasSetGlidingSpeed);
    EXPECT_FLOAT_EQ(movement_->GravityScale(), 3.0f);
    EXPECT_FLOAT_EQ(movement_->Drag(), 0.5f);
}

TEST_F(PlayerMovementTest, AGlideStartedBeforeTheSwitchWentOffStillEndsOnRelease) {
    UseGlide(true);
    Hover();
    HoldUntilGliding();
    ASSERT_TRUE(movement_->HasSetGlidingSpeed);
    UseGlide(false);
    Release();
    Step();
    EXPECT_FALSE(movement_->IsGliding);
    EXPECT_FLOAT_EQ(movement_->GravityScale(), 4.5f);
}

TEST_F(PlayerMovementTest, TheGlideTutorialUnfreezeGlidesWhateverTheVerticalSpeed) {
    movement_->StartGlide();
    body_->SetVelocity({0.0f, 3.0f});
    movement_->DidUnfreezeFromGlideTutorial = true;
    Step();
    EXPECT_FLOAT_EQ(body_->velocity().y, -1.5f);
    EXPECT_FALSE(movement_->DidUnfreezeFromGlideTutorial);
}

TEST_F(PlayerMovementTest, LandStopsTheBirdAtTheHeightOfItsSourceAndRaisesLanded) {
    int landed = 0;
    movement_->Landed.Subscribe([&landed] { ++landed; });
    engine::GameObject& platform = AddPlatform(0.3f, 1.5f, 2.0f);
    body_->SetVelocity({4.0f, -6.0f});
    body_->SetAngularVelocity(30.0f);
    movement_->Land(platform);
    EXPECT_EQ(landed, 1);
    EXPECT_FLOAT_EQ(player_->transform().position().y, 1.5f);
    EXPECT_FLOAT_EQ(player_->transform().position().x, 0.0f) << "x is kept";
    EXPECT_EQ(body_->velocity(), engine::Vector2(0.0f, 0.0f));
    EXPECT_FLOAT_EQ(body_->angularVelocity(), 0.0f);
}

TEST_F(PlayerMovementTest, PhysicsSimulationSwitchesBodyAndColliderTogether) {
    movement_->DisablePhysicsSimulation();
    EXPECT_FALSE(body_->simulated());
    EXPECT_FALSE(movement_->BodyCollider->enabled());
    const engine::Vector3 before = player_->transform().position();
    RunSeconds(0.5);
    EXPECT_EQ(player_->transform().position(), before) << "no gravity while off";
    movement_->EnablePhysicsSimulation();
    EXPECT_TRUE(body_->simulated());
    EXPECT_TRUE(movement_->BodyCollider->enabled());
}

TEST_F(PlayerMovementTest, PropertiesReadTheirDefaultsWithoutABody) {
    engine::GameObject& bare = engine::GameObject::Create("Bare");
    PlayerMovement& movement = bare.AddComponent<PlayerMovement>();
    EXPECT_FLOAT_EQ(movement.GravityScale(), 4.5f);
    EXPECT_FLOAT_EQ(movement.Drag(), 1.0f);
    EXPECT_FALSE(movement.FreezeRotation());
    movement.FlapNormal(true);
    EXPECT_FLOAT_EQ(movement.CurrentFlapForce, 0.0f) << "nothing happens without a body";
}

/// Two frames per physics step: a tap can arrive in a frame that has no step.
class HalfStepFrameTest : public PlayerMovementTest {
  protected:
    double FrameTime() const override { return 0.01; }
};

TEST_F(HalfStepFrameTest, AHeldFlapWhileFallingRisesBeforeItGlides) {
    UseGlide(true);
    for (int parity = 0; parity < 2; ++parity) {
        SCOPED_TRACE(parity == 0 ? "tap in an odd frame" : "tap in an even frame");
        while (engine::Time::frameCount() % 2 != parity) Step();
        player_->transform().SetPosition({0.0f, 10.0f, 0.0f});
        body_->SetVelocity({0.0f, -3.0f});
        player_->IsGrounded = false;
        Press();
        Step();
        EXPECT_FALSE(movement_->HasSetGlidingSpeed) << "no glide before the flap has acted";
        Step();
        EXPECT_GT(body_->velocity().y, 10.0f) << "the flap lifts the bird";
        RunSeconds(1.0);
        EXPECT_TRUE(movement_->HasSetGlidingSpeed);
        EXPECT_FLOAT_EQ(body_->velocity().y, -1.5f) << "then it glides down";
        Release();
        Step();
    }
}

}  // namespace
}  // namespace tovrin::test

#include <cmath>

#include "PhysicsTestSupport.h"
#include "engine/core/Time.h"

namespace engine::test {
namespace {

class RigidbodyTest : public PhysicsTest {
  protected:
    /// A dynamic ball in a world without gravity.
    Rigidbody2D& FloatingBall(float mass) {
        Physics2D::SetGravity({0, 0});
        GameObject& ball = Ball("Ball", {0, 0}, Rigidbody2DDef{.mass = mass});
        return *ball.GetComponent<Rigidbody2D>();
    }
};

TEST_F(RigidbodyTest, AnImpulseChangesTheVelocityByImpulseOverMass) {
    struct Case {
        float mass;
        Vector2 impulse;
    };
    for (Case c : {Case{1, {2, 0}}, Case{2, {0, 16}}, Case{0.5f, {-3, 4}}, Case{4, {10, -6}}}) {
        SCOPED_TRACE("mass " + std::to_string(c.mass) + " impulse (" + std::to_string(c.impulse.x) +
                     ", " + std::to_string(c.impulse.y) + ")");
        engine_.reset();
        engine_ = std::make_unique<Engine>(OneStepPerFrame());
        Rigidbody2D& rb = FloatingBall(c.mass);
        rb.AddForce(c.impulse, ForceMode2D::Impulse);
        EXPECT_NEAR(rb.velocity().x, c.impulse.x / c.mass, 1e-4f) << "at once, before a step";
        EXPECT_NEAR(rb.velocity().y, c.impulse.y / c.mass, 1e-4f);
    }
}

TEST_F(RigidbodyTest, AForceActsOverTheNextStepScaledByStepTimeAndMass) {
    Rigidbody2D& rb = FloatingBall(2.0f);
    rb.AddForce({0, 800}, ForceMode2D::Force);
    EXPECT_EQ(rb.velocity(), Vector2{}) << "nothing happens before the step";
    RunSteps(1);
    EXPECT_NEAR(rb.velocity().y, 800.0f * 0.02f / 2.0f, 1e-3f);
    RunSteps(1);
    EXPECT_NEAR(rb.velocity().y, 8.0f, 1e-3f) << "the force is spent after one step";
}

TEST_F(RigidbodyTest, AnImpulseGivenBeforeTheBodyExistsStillCounts) {
    Physics2D::SetGravity({0, 0});
    GameObject& go = GameObject::Create(GameObjectDef{.name = "Late", .active = false});
    auto& rb = go.AddComponent<Rigidbody2D>(Rigidbody2DDef{.mass = 2.0f});
    rb.AddForce({4, 0}, ForceMode2D::Impulse);
    go.SetActive(true);
    EXPECT_NEAR(rb.velocity().x, 2.0f, 1e-5f);
}

TEST_F(RigidbodyTest, GravityScaleSetsHowFastABodyFalls) {
    struct Case {
        float scale;
        float expectedVelocity;  // after 1 s of free fall
    };
    const Case cases[] = {{0.0f, 0.0f}, {1.0f, -9.81f}, {4.5f, -44.145f}, {-1.0f, 9.81f}};
    for (const Case& c : cases) {
        SCOPED_TRACE("gravity scale " + std::to_string(c.scale));
        engine_.reset();
        engine_ = std::make_unique<Engine>(OneStepPerFrame());
        GameObject& ball = Ball("Ball", {0, 100}, Rigidbody2DDef{.gravityScale = c.scale});
        RunSteps(50);
        auto& rb = *ball.GetComponent<Rigidbody2D>();
        EXPECT_NEAR(rb.velocity().y, c.expectedVelocity, 0.01f);
        if (c.scale == 0.0f) {
            EXPECT_EQ(ball.transform().position().y, 100.0f) << "not moved at all";
        }
    }
}

TEST_F(RigidbodyTest, LinearDragSlowsTheBodyByTheDampingFormula) {
    Physics2D::SetGravity({0, 0});
    GameObject& ball = Ball("Ball", {0, 0}, Rigidbody2DDef{.linearDrag = 1.0f});
    auto& rb = *ball.GetComponent<Rigidbody2D>();
    rb.SetVelocity({10, 0});
    RunSteps(1);
    EXPECT_NEAR(rb.velocity().x, 10.0f / (1.0f + 0.02f), 1e-4f);
}

TEST_F(RigidbodyTest, MovingTheTransformOfADynamicBodyTeleportsItAndKeepsItsVelocity) {
    Physics2D::SetGravity({0, 0});
    GameObject& ball = Ball("Ball", {0, 0});
    auto& rb = *ball.GetComponent<Rigidbody2D>();
    rb.SetVelocity({1, 0});
    RunSteps(1);
    ball.transform().SetPosition(Vector2{50, 7});
    RunSteps(1);
    EXPECT_NEAR(ball.transform().position().x, 50.02f, 1e-4f);
    EXPECT_FLOAT_EQ(ball.transform().position().y, 7.0f);
    EXPECT_FLOAT_EQ(rb.velocity().x, 1.0f);
}

TEST_F(RigidbodyTest, FrozenAxesStayWhereTheyWere) {
    struct Case {
        const char* name;
        RigidbodyConstraints2D constraints;
        bool xMoves, yMoves;
    };
    const Case cases[] = {
        {"none", RigidbodyConstraints2D::None, true, true},
        {"x", RigidbodyConstraints2D::FreezePositionX, false, true},
        {"y", RigidbodyConstraints2D::FreezePositionY, true, false},
        {"all", RigidbodyConstraints2D::FreezeAll, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine_.reset();
        engine_ = std::make_unique<Engine>(OneStepPerFrame());
        GameObject& ball = Ball("Ball", {0, 10});
        auto& rb = *ball.GetComponent<Rigidbody2D>();
        rb.SetConstraints(c.constraints);
        rb.SetVelocity({3, 0});
        RunSteps(10);
        Vector3 p = ball.transform().position();
        EXPECT_EQ(p.x != 0.0f, c.xMoves);
        EXPECT_EQ(p.y != 10.0f, c.yMoves);
    }
}

TEST_F(RigidbodyTest, FreezeRotationKeepsTheAngleUnderAnOffCentreForce) {
    Physics2D::SetGravity({0, 0});
    GameObject& box = GameObject::Create("Box");
    auto& rb = box.AddComponent<Rigidbody2D>();
    box.AddComponent<BoxCollider2D>();
    rb.SetFreezeRotation(true);
    rb.AddForceAtPosition({0, 10}, {0.5f, 0}, ForceMode2D::Impulse);
    RunSteps(5);
    EXPECT_EQ(box.transform().rotation(), 0.0f);
    EXPECT_TRUE(rb.freezeRotation());
    rb.SetFreezeRotation(false);
    rb.AddForceAtPosition({0, 10}, {0.5f, 0}, ForceMode2D::Impulse);
    RunSteps(5);
    EXPECT_GT(box.transform().rotation(), 1.0f) << "turns once unfrozen";
}

TEST_F(RigidbodyTest, AnUnsimulatedBodyNeitherMovesNorCollidesAndResumesLater) {
    Ground("Ground", {0, 0}, {10, 1});
    GameObject& ball = Ball("Ball", {0, 3});
    Listen(ball);
    auto& rb = *ball.GetComponent<Rigidbody2D>();
    rb.SetSimulated(false);
    RunSteps(30);
    EXPECT_FLOAT_EQ(ball.transform().position().y, 3.0f);
    ball.transform().SetPosition(Vector2{1, 2});
    rb.SetSimulated(true);
    RunSteps(60);
    EXPECT_FLOAT_EQ(ball.transform().position().x, 1.0f);
    EXPECT_NEAR(ball.transform().position().y, 1.0f, 0.02f);
    EXPECT_EQ(Count("Ball.Enter(Ground)"), 1);
}

TEST_F(RigidbodyTest, AKinematicPlatformMovedByItsTransformCarriesWhatStandsOnIt) {
    GameObject& platform = GameObject::Create("Platform");
    auto& body =
        platform.AddComponent<Rigidbody2D>(Rigidbody2DDef{.bodyType = RigidbodyType2D::Kinematic});
    platform.AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {4, 0.5f}});
    GameObject& crate = GameObject::Create("Crate");
    crate.transform().SetPosition(Vector2{0, 0.8f});
    crate.AddComponent<Rigidbody2D>();
    crate.AddComponent<BoxCollider2D>();
    Listen(crate);
    RunSteps(30);
    ASSERT_EQ(Count("Crate.Enter(Platform)"), 1);

    // Up 1 m/s and right 2 m/s, moved the way a tween moves it: through the Transform.
    for (int step = 1; step <= 100; ++step) {
        platform.transform().SetPosition(Vector2{step * 0.04f, step * 0.02f});
        RunSteps(1);
    }
    EXPECT_FLOAT_EQ(platform.transform().position().y, 2.0f) << "the platform is where it was put";
    EXPECT_NEAR(crate.transform().position().y, 2.0f + 0.75f, 0.03f);
    // Friction (0.4) takes it along after a short slip while it catches up with 2 m/s.
    EXPECT_GT(crate.transform().position().x, 3.4f);
    EXPECT_LE(crate.transform().position().x, 4.0f);
    EXPECT_EQ(Count("Crate.Exit"), 0) << "the contact held all the way";
    EXPECT_EQ(body.velocity(), Vector2{}) << "the sweep velocity is not left behind";
}

TEST_F(RigidbodyTest, AKinematicBodyMovedFarTeleportsInsteadOfSweeping) {
    GameObject& platform = GameObject::Create("Platform");
    platform.AddComponent<Rigidbody2D>(Rigidbody2DDef{.bodyType = RigidbodyType2D::Kinematic});
    platform.AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {4, 0.5f}});
    GameObject& ball = Ball("Ball", {0, 0.8f});
    RunSteps(30);
    platform.transform().SetPosition(Vector2{0, 5});  // 5 m in one step: a respawn
    RunSteps(1);
    EXPECT_LT(ball.transform().position().y, 1.0f) << "not thrown up by a 250 m/s sweep";
}

TEST_F(RigidbodyTest, MovePositionSweepsAKinematicBodyAndLandsExactly) {
    GameObject& platform = GameObject::Create("Platform");
    auto& rb =
        platform.AddComponent<Rigidbody2D>(Rigidbody2DDef{.bodyType = RigidbodyType2D::Kinematic});
    platform.AddComponent<BoxCollider2D>();
    rb.MovePosition({0.3f, -0.1f});
    RunSteps(1);
    EXPECT_EQ(rb.position(), (Vector2{0.3f, -0.1f}));
    EXPECT_EQ(Vector2(platform.transform().position()), (Vector2{0.3f, -0.1f}));
    RunSteps(1);
    EXPECT_EQ(rb.position(), (Vector2{0.3f, -0.1f})) << "one move, then it stays";
}

TEST_F(RigidbodyTest, SwitchingAPlatformFromKinematicToDynamicKeepsTheContactGoing) {
    GameObject& platform = GameObject::Create("Platform");
    auto& rb =
        platform.AddComponent<Rigidbody2D>(Rigidbody2DDef{.bodyType = RigidbodyType2D::Kinematic});
    platform.AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {4, 0.5f}});
    GameObject& ball = Ball("Ball", {0, 0.8f});
    Listen(ball);
    RunSteps(30);
    rb.SetBodyType(RigidbodyType2D::Dynamic);
    RunSteps(30);
    EXPECT_LT(platform.transform().position().y, -1.0f) << "it falls now";
    EXPECT_EQ(Count("Ball.Enter(Platform)"), 1) << "no second landing";
    EXPECT_EQ(Count("Ball.Exit(Platform)"), 0);
}

struct TunnelCase {
    const char* name;
    Vector2 velocity;
    CollisionDetectionMode2D mode;
};

TEST_F(RigidbodyTest, FastBodiesDoNotTunnelThroughThinPlatforms) {
    // Normal flight is about 5 m/s across and up to 20 m/s down; these are 5x that and more.
    const TunnelCase cases[] = {
        {"down 100 m/s", {0, -100}, CollisionDetectionMode2D::Discrete},
        {"diagonal 25/-100", {25, -100}, CollisionDetectionMode2D::Discrete},
        {"down 100 m/s continuous", {0, -100}, CollisionDetectionMode2D::Continuous},
    };
    for (const TunnelCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine_.reset();
        engine_ = std::make_unique<Engine>(OneStepPerFrame());
        Ground("Thin", {0, 0}, {40, 0.1f});
        GameObject& ball = GameObject::Create("Ball");
        ball.transform().SetPosition(Vector2{0, 9.7f});
        auto& rb = ball.AddComponent<Rigidbody2D>(Rigidbody2DDef{.collisionDetectionMode = c.mode});
        ball.AddComponent<CircleCollider2D>(CircleCollider2DDef{.radius = 0.2f});
        rb.SetVelocity(c.velocity);
        RunSteps(20);
        EXPECT_GT(ball.transform().position().y, 0.0f);
    }
}

TEST_F(RigidbodyTest, AContinuousBodyThatJumpsOverATriggerInOneStepStillReportsIt) {
    Physics2D::SetGravity({0, 0});
    GameObject& pickup = Ground("Pickup", {5, 0}, {0.3f, 0.3f});
    pickup.GetComponent<Collider>()->SetIsTrigger(true);
    Listen(pickup);
    GameObject& ball = GameObject::Create("Ball");
    auto& rb = ball.AddComponent<Rigidbody2D>(
        Rigidbody2DDef{.collisionDetectionMode = CollisionDetectionMode2D::Continuous});
    ball.AddComponent<CircleCollider2D>(CircleCollider2DDef{.radius = 0.1f});
    Listen(ball);
    ball.transform().SetPosition(Vector2{4.0f, 0});
    rb.SetVelocity({100, 0});  // 2 m per step: 4 -> 6 skips the 0.5 m wide overlap window
    RunSteps(3);
    EXPECT_EQ(Count("Ball.TriggerEnter(Pickup)"), 1);
    EXPECT_EQ(Count("Ball.TriggerExit(Pickup)"), 1);
    EXPECT_EQ(Count("Pickup.TriggerEnter(Ball)"), 1);
}

TEST_F(RigidbodyTest, ARigidbodyAddedAfterItsColliderTakesTheColliderAlong) {
    GameObject& go = GameObject::Create("Late");
    go.transform().SetPosition(Vector2{0, 5});
    go.AddComponent<CircleCollider2D>();
    auto& rb = go.AddComponent<Rigidbody2D>();
    EXPECT_EQ(go.GetComponent<Collider>()->attachedRigidbody(), &rb);
    Ground("Ground", {0, 0}, {10, 1});
    RunSteps(100);
    EXPECT_NEAR(go.transform().position().y, 1.0f, 0.02f);
}

TEST_F(RigidbodyTest, DestroyingTheRigidbodyLeavesItsColliderAsAStaticShape) {
    GameObject& go = GameObject::Create("Box");
    go.transform().SetPosition(Vector2{0, 0});
    auto& rb = go.AddComponent<Rigidbody2D>(Rigidbody2DDef{.bodyType = RigidbodyType2D::Kinematic});
    go.AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {10, 1}});
    DestroyImmediate(rb);
    GameObject& ball = Ball("Ball", {0, 2});
    RunSteps(100);
    EXPECT_EQ(go.GetComponent<Collider>()->attachedRigidbody(), nullptr);
    EXPECT_NEAR(ball.transform().position().y, 1.0f, 0.02f);
}

}  // namespace
}  // namespace engine::test

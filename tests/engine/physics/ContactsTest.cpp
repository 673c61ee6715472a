/*
 * Checks which contact callbacks objects receive, in what order and with what data, as bodies
 * land, pass through triggers, or are disabled, destroyed or moved to other layers. Listeners
 * write lines such as "Ball.Enter(Ground)" into a shared journal, and the tests count or compare
 * those lines after a number of steps. A listener's react function runs code in the middle of a
 * delivery, which is how objects get destroyed while callbacks are still due. The order in which a
 * test creates its objects matters, because the deliveries follow it.
 */
#include "PhysicsTestSupport.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

class ContactsTest : public PhysicsTest {};

TEST_F(ContactsTest, AFallingBodyLandsOnAStaticBoxAndStops) {
    Ground("Ground", {0, 0}, {10, 1});
    GameObject& ball = Ball("Ball", {0, 3});
    Listen(ball);
    RunSteps(150);

    auto& rb = *ball.GetComponent<Rigidbody2D>();
    // Resting on the top face (y = 0.5) with its radius of 0.5 (plus Box2D's 1 cm polygon radius).
    EXPECT_NEAR(ball.transform().position().y, 1.0f, 0.02f);
    // The height alone could be a moment of the fall; the speed shows that the ball has come to
    // rest.
    EXPECT_NEAR(rb.velocity().magnitude(), 0.0f, 1e-3f);
    EXPECT_EQ(Count("Ball.Enter(Ground)"), 1);
    EXPECT_EQ(Count("Ball.Exit"), 0);
    EXPECT_GT(Count("Ball.Stay(Ground)"), 50) << "staying reports every step";
}

TEST_F(ContactsTest, BothObjectsHearOfTheContactWithNormalsPointingAtThemselves) {
    GameObject& ground = Ground("Ground", {0, 0}, {10, 1});
    GameObject& ball = Ball("Ball", {0, 1.5f});
    ContactLog& ballLog = Listen(ball);
    ContactLog& groundLog = Listen(ground);
    std::vector<ContactPoint2D> ballContacts, groundContacts;
    Vector2 ballRelative, groundRelative;
    // The values are copied at Enter because the 40 steps go on after it, and later callbacks must
    // not change what is compared.
    ballLog.react = [&](const std::string& hook) {
        if (hook == "Enter") {
            ballContacts = ballLog.lastContacts;
            ballRelative = ballLog.lastRelativeVelocity;
        }
    };
    groundLog.react = [&](const std::string& hook) {
        if (hook == "Enter") {
            groundContacts = groundLog.lastContacts;
            groundRelative = groundLog.lastRelativeVelocity;
        }
    };
    RunSteps(40);

    // Pairs are delivered in the creation order of their colliders: the ground's side first.
    EXPECT_THAT(Lines("Enter"), ElementsAre("Ground.Enter(Ball)", "Ball.Enter(Ground)"));
    // Assertions, because the checks below read element 0.
    ASSERT_FALSE(ballContacts.empty());
    ASSERT_FALSE(groundContacts.empty());
    EXPECT_NEAR(ballContacts[0].normal.y, 1.0f, 1e-4f) << "from the ground up to the ball";
    EXPECT_NEAR(groundContacts[0].normal.y, -1.0f, 1e-4f);
    EXPECT_NEAR(ballContacts[0].point.y, 0.5f, 0.02f);
    // The ball was falling: the ground moves up relative to it.
    EXPECT_GT(ballRelative.y, 0.5f);
    // Each side measures the other's velocity relative to its own, so the two values differ only
    // in sign.
    EXPECT_FLOAT_EQ(groundRelative.y, -ballRelative.y);
}

TEST_F(ContactsTest, ATriggerReportsEnterAndExitOnceEachAndDoesNotStopTheBody) {
    GameObject& zone = Ground("Zone", {0, 0}, {4, 1});
    zone.GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    Listen(zone);
    GameObject& ball = Ball("Ball", {0, 3});
    Listen(ball);
    // Long enough for the ball to pass the whole zone, so both the Enter and the Exit lie within
    // the run.
    RunSteps(100);

    EXPECT_LT(ball.transform().position().y, -3.0f) << "fell through the trigger";
    EXPECT_EQ(Count("Ball.TriggerEnter(Zone)"), 1);
    EXPECT_EQ(Count("Ball.TriggerExit(Zone)"), 1);
    EXPECT_EQ(Count("Zone.TriggerEnter(Ball)"), 1);
    EXPECT_EQ(Count("Zone.TriggerExit(Ball)"), 1);
    EXPECT_GT(Count("Ball.TriggerStay(Zone)"), 0);
    EXPECT_EQ(Count("Ball.Enter"), 0) << "a trigger pair sends no collision callbacks";
}

TEST_F(ContactsTest, ADisabledColliderNeitherCollidesNorReports) {
    GameObject& ground = Ground("Ground", {0, 0}, {10, 1});
    ground.GetComponent<BoxCollider2D>()->SetEnabled(false);
    Listen(ground);
    GameObject& ball = Ball("Ball", {0, 2});
    Listen(ball);
    RunSteps(60);

    EXPECT_LT(ball.transform().position().y, -2.0f);
    // Both objects listen, so an empty journal means that neither side was told of anything.
    EXPECT_TRUE(journal->empty());
}

TEST_F(ContactsTest, DisablingAColliderMidContactEndsItWithOneExitOnEachSide) {
    GameObject& ground = Ground("Ground", {0, 0}, {10, 1});
    Listen(ground);
    GameObject& ball = Ball("Ball", {0, 1.2f});
    Listen(ball);
    RunSteps(30);
    // Without a contact at this point there would be no Exit to wait for, so the test stops here
    // if it is missing.
    ASSERT_EQ(Count("Ball.Enter(Ground)"), 1);

    ground.GetComponent<BoxCollider2D>()->SetEnabled(false);
    // Cleared after the disabling, so the list below holds just what the following steps deliver:
    // one Exit for each side, in creation order.
    journal->clear();
    RunSteps(30);
    EXPECT_THAT(*journal, ElementsAre("Ground.Exit(Ball)", "Ball.Exit(Ground)"));
    EXPECT_LT(ball.transform().position().y, 0.0f) << "the ball fell past the disabled box";
}

TEST_F(ContactsTest, AnInactiveObjectGetsNoCallbacksAndItsShapeIsGone) {
    GameObject& ground = Ground("Ground", {0, 0}, {10, 1});
    Listen(ground);
    GameObject& ball = Ball("Ball", {0, 1.2f});
    Listen(ball);
    RunSteps(20);
    ball.SetActive(false);
    journal->clear();
    RunSteps(5);
    // The ground still learns that the contact ended, while the inactive ball's own listener stays
    // silent.
    EXPECT_THAT(*journal, ElementsAre("Ground.Exit(Ball)"));
    EXPECT_FALSE(ground.GetComponent<BoxCollider2D>()->IsTouching(*ball.GetComponent<Collider>()));
}

TEST_F(ContactsTest, AnObjectDestroyedByItsPartnersEnterCallbackHearsNothing) {
    GameObject& ground = Ground("Ground", {0, 0}, {10, 1});  // first: hears first
    ContactLog& groundLog = Listen(ground);
    GameObject& ball = Ball("Ball", {0, 1.5f});
    Listen(ball);
    ball.AddComponent<ContactLog>(journal);  // a second listener on the dying object
    // After the destruction the plain reference ball must not be used any more; the Ref can still
    // be tested and then reads false.
    Ref<GameObject> ballRef = ball;
    groundLog.react = [&](const std::string& hook) {
        if (hook == "Enter")
            DestroyImmediate(ball);
    };
    RunSteps(60);

    EXPECT_FALSE(ballRef);
    EXPECT_THAT(*journal, ElementsAre("Ground.Enter(Ball)"))
        << "the ball died during the delivery: neither of its listeners is called";
}

TEST_F(ContactsTest, AnObjectThatDestroysItselfInItsCallbackStopsItsPartnersCallbacksToo) {
    GameObject& ground = Ground("Ground", {0, 0}, {10, 1});
    ContactLog& groundLog = Listen(ground);
    // A second listener on the object that destroys itself. It must be skipped as well, so one
    // Enter line is all the journal may hold.
    ground.AddComponent<ContactLog>(journal);
    GameObject& ball = Ball("Ball", {0, 1.5f});
    Listen(ball);
    groundLog.react = [&](const std::string& hook) {
        if (hook == "Enter")
            DestroyImmediate(ground);
    };
    RunSteps(60);
    EXPECT_THAT(*journal, ElementsAre("Ground.Enter(Ball)"));
    EXPECT_LT(ball.transform().position().y, 0.0f) << "the ground is gone; the ball falls";
}

TEST_F(ContactsTest, AnObjectDestroyedMidContactAtTheEndOfTheFrameIsNeverCalledAgain) {
    GameObject& ground = Ground("Ground", {0, 0}, {10, 1});
    Listen(ground);
    GameObject& ball = Ball("Ball", {0, 1.2f});
    Listen(ball);
    RunSteps(20);
    // Makes sure the contact is established and reporting before the ball is destroyed.
    ASSERT_GT(Count("Ground.Stay(Ball)"), 0);

    Destroy(ball);
    RunSteps(1);  // the ball lives until the end of this frame, its step included
    // Drops the lines from the ball's last frame, in which callbacks were still allowed.
    journal->clear();
    RunSteps(10);
    // Reports each unexpected line as a failure of its own, so the output shows which callback
    // came too late.
    for (const auto& line : *journal) ADD_FAILURE() << line;
    EXPECT_TRUE(journal->empty()) << "no Stay, and no Exit naming a destroyed collider";
}

TEST_F(ContactsTest, ContactsReachTheRigidbodysObjectWhenTheColliderIsOnAChild) {
    Ground("Ground", {0, 0}, {10, 1});
    GameObject& ball = GameObject::Create("Ball");
    ball.transform().SetPosition(Vector2{0, 2});
    // The body is on the parent and the collider on the child, so a contact concerns two objects:
    // both the body's and the collider's owner are told.
    ball.AddComponent<Rigidbody2D>();
    Listen(ball);
    GameObject& body = GameObject::Create("BallBody", ball.transform());
    body.AddComponent<CircleCollider2D>();
    ContactLog& childLog = Listen(body);
    RunSteps(60);

    EXPECT_EQ(Count("Ball.Enter(Ground)"), 1);
    EXPECT_EQ(Count("BallBody.Enter(Ground)"), 1);
    // The child's listener is given its own collider, not one looked up on the parent.
    EXPECT_EQ(childLog.lastOwnCollider, body.GetComponent<Collider>());
    EXPECT_NEAR(ball.transform().position().y, 1.0f, 0.02f) << "the child's shape carries it";
}

TEST_F(ContactsTest, IgnoredLayersPassThroughEachOther) {
    Physics2D::IgnoreLayerCollision(8, 9);
    GameObject& ground = Ground("Ground", {0, 0}, {10, 1});
    ground.SetLayer(9);
    // The layer is part of the definition here, so the ball is already on layer 8 when its body
    // and collider are added.
    GameObject& ball = GameObject::Create(GameObjectDef{.name = "Ball", .layer = 8});
    ball.transform().SetPosition(Vector2{0, 2});
    ball.AddComponent<Rigidbody2D>();
    ball.AddComponent<CircleCollider2D>();
    Listen(ball);
    RunSteps(60);
    EXPECT_LT(ball.transform().position().y, -2.0f);
    EXPECT_TRUE(journal->empty());
    // Asked with the layers swapped: the setting applies to the pair, whatever the order.
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(9, 8));
}

TEST_F(ContactsTest, ChangingAnObjectsLayerTakesEffectAtTheNextStep) {
    Physics2D::IgnoreLayerCollision(8, 9);
    GameObject& ground = Ground("Ground", {0, 0}, {10, 1});
    GameObject& ball = Ball("Ball", {0, 1.2f});
    RunSteps(20);
    // The ball must be resting first, so that the layer change meets an existing contact and not a
    // fall.
    ASSERT_NEAR(ball.transform().position().y, 1.0f, 0.02f);
    // Both layers change without touching the colliders; the pair has to be filtered again, or the
    // ball would stay on the ground.
    ground.SetLayer(9);
    ball.SetLayer(8);
    RunSteps(40);
    EXPECT_LT(ball.transform().position().y, -1.0f);
}

// Runs one scene twice and compares the journals and the ball's height after each of the 200
// frames. Any hidden state carried from one Engine to the next, or an order that depends on
// addresses, could show up as a difference.
TEST_F(ContactsTest, TheSameRunGivesTheSameContactsAndPositionsToTheBit) {
    auto run = [](std::vector<std::string>& lines, std::vector<float>& heights) {
        // A journal of its own for each run, hiding the fixture's, so the lines of the two runs do
        // not mix.
        auto journal = std::make_shared<Journal>();
        Engine engine(OneStepPerFrame());
        for (int i = 0; i < 5; ++i) {
            GameObject& g = GameObject::Create("G" + std::to_string(i));
            // The boxes form stairs going down to the right, from G0 at (0, 0) to G4 at (8, -2),
            // so the ball can meet several of them.
            g.transform().SetPosition(Vector2{i * 2.0f, static_cast<float>(-i) * 0.5f});
            g.AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {1.5f, 0.5f}});
        }
        GameObject& ball = GameObject::Create("Ball");
        ball.transform().SetPosition(Vector2{0, 2});
        auto& rb = ball.AddComponent<Rigidbody2D>(Rigidbody2DDef{.gravityScale = 4.5f});
        ball.AddComponent<CircleCollider2D>(CircleCollider2DDef{.radius = 0.3f});
        ball.AddComponent<ContactLog>(journal);
        for (int frame = 0; frame < 200; ++frame) {
            // True in frames 0, 40, 80, 120 and 160: five kicks upwards, each with the sideways
            // speed set back to 5 and the vertical speed kept.
            if (frame % 40 == 0) {
                rb.AddForce({0, 800.0f * 0.02f}, ForceMode2D::Impulse);
                rb.SetVelocity({5.0f, rb.velocity().y});
            }
            engine.Step();
            heights.push_back(ball.transform().position().y);
        }
        lines = *journal;
    };
    engine_.reset();  // each run makes its own Engine
    std::vector<std::string> linesA, linesB;
    std::vector<float> heightsA, heightsB;
    run(linesA, heightsA);
    run(linesB, heightsB);
    // Two runs without any contact would also be equal and prove nothing.
    EXPECT_FALSE(linesA.empty());
    EXPECT_EQ(linesA, linesB);
    // Compares the floats with ==, without a tolerance: a difference in the last bit already
    // fails.
    EXPECT_EQ(heightsA, heightsB);
}

}  // namespace
}  // namespace engine::test

/*
 * Checks the geometry of colliders: the bounds they report, the shapes they give the physics
 * world, the cutting of polygons into convex pieces, and the queries that find them. Bounds and
 * closest points are compared with values worked out by hand. Shapes are mostly tested by effect,
 * by dropping a ball and looking at where it comes to rest after a number of steps. The fixture's
 * helpers create the objects, run the steps and count the callbacks.
 */
#include <cmath>

#include "PhysicsTestSupport.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

// Adds nothing to the shared fixture; it only gives these tests a suite name of their own.
class ColliderTest : public PhysicsTest {};

// Size and offset are local to the object; the expected corners are in world space, after scale
// and position.
struct BoundsCase {
    const char* name;
    Vector2 size;
    Vector2 offset;
    Vector3 scale;
    Vector2 position;
    Vector2 expectedMin;
    Vector2 expectedMax;
};

TEST_F(ColliderTest, BoxBoundsAreExactAndFollowOffsetScaleAndPosition) {
    // For the wide platform, 2 * 1.6 = 3.2 wide around x = 10 gives 8.4 to 11.6. The mirrored row
    // has a negative scale, which must not swap min and max.
    const BoundsCase cases[] = {
        {"unit", {1, 1}, {0, 0}, {1, 1, 1}, {0, 0}, {-0.5f, -0.5f}, {0.5f, 0.5f}},
        {"wide platform", {2, 0.5f}, {0, 0}, {1.6f, 1, 1}, {10, 3}, {8.4f, 2.75f}, {11.6f, 3.25f}},
        {"offset", {1, 1}, {0.5f, -1}, {1, 1, 1}, {0, 0}, {0, -1.5f}, {1, -0.5f}},
        {"mirrored", {1, 2}, {0, 0}, {-1, 1, 1}, {0, 0}, {-0.5f, -1}, {0.5f, 1}},
    };
    for (const BoundsCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& go = GameObject::Create(c.name);
        go.transform().SetPosition(c.position);
        go.transform().SetLocalScale(c.scale);
        auto& box =
            go.AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = c.size, .offset = c.offset});
        Bounds b = box.bounds();
        EXPECT_NEAR(b.min().x, c.expectedMin.x, 1e-5f);
        EXPECT_NEAR(b.min().y, c.expectedMin.y, 1e-5f);
        EXPECT_NEAR(b.max().x, c.expectedMax.x, 1e-5f);
        EXPECT_NEAR(b.max().y, c.expectedMax.y, 1e-5f);
    }
}

TEST_F(ColliderTest, BoundsAreAvailableWhileTheColliderIsDisabled) {
    GameObject& go = GameObject::Create("Platform");
    go.transform().SetPosition(Vector2{4, 0});
    auto& box = go.AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {3, 1}});
    // Disabling removes the shape from the physics world, so the bounds must come from the
    // collider's own data and the transform.
    box.SetEnabled(false);
    EXPECT_FLOAT_EQ(box.bounds().size.x, 3.0f);
    EXPECT_FALSE(box.HasShape());
}

TEST_F(ColliderTest, CircleBoundsUseTheLargerScaleAxis) {
    GameObject& go = GameObject::Create("Pickup");
    // A circle cannot become an ellipse: the diameter of 1 is multiplied by the larger axis, 3, in
    // both directions.
    go.transform().SetLocalScale({2, 3, 1});
    auto& circle = go.AddComponent<CircleCollider2D>(CircleCollider2DDef{.radius = 0.5f});
    EXPECT_FLOAT_EQ(circle.bounds().size.x, 3.0f);
    EXPECT_FLOAT_EQ(circle.bounds().size.y, 3.0f);
}

TEST_F(ColliderTest, ScalingTheTransformResizesTheShapeBeforeTheNextStep) {
    // Before scaling, the platform ends at x = 0.5, and the ball at x = 2 would fall past it.
    GameObject& platform = Ground("Platform", {0, 0}, {1, 0.5f});
    GameObject& ball = Ball("Ball", {2, 2});
    Listen(ball);
    platform.transform().SetLocalScale({6, 1, 1});  // now 6 m wide: it reaches x = 2
    RunSteps(80);
    // The top face is at 0.25, and the ball's radius adds 0.5.
    EXPECT_NEAR(ball.transform().position().y, 0.75f, 0.02f);
    EXPECT_EQ(Count("Ball.Enter(Platform)"), 1);
}

TEST_F(ColliderTest, ChangingTheSizeOfATouchingColliderKeepsTheContact) {
    GameObject& ground = Ground("Ground", {0, 0}, {4, 1});
    GameObject& ball = Ball("Ball", {0, 1.2f});
    Listen(ball);
    RunSteps(20);
    // The resize comes while the ball rests on the box. If it ended and restarted the contact, the
    // counts over both runs would show a second Enter and an Exit.
    ground.GetComponent<BoxCollider2D>()->SetSize({6, 1});
    RunSteps(20);
    EXPECT_EQ(Count("Ball.Enter"), 1);
    EXPECT_EQ(Count("Ball.Exit"), 0);
}

TEST_F(ColliderTest, ADegenerateBoxHasBoundsButNoShape) {
    GameObject& go = GameObject::Create("Flat");
    auto& box = go.AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {2, 0}});
    EXPECT_FALSE(box.HasShape()) << "Box2D would turn it into a unit box";
    EXPECT_FLOAT_EQ(box.bounds().size.x, 2.0f);
    // The fall proves that nothing solid is there: on a unit box the ball would come to rest near
    // y = 1.
    GameObject& ball = Ball("Ball", {0, 2});
    RunSteps(60);
    EXPECT_LT(ball.transform().position().y, 0.0f);
}

// Signed area by the shoelace formula: positive for counter-clockwise outlines, negative for
// clockwise ones. The last point joins the first through the modulo. For the unit square the terms
// are 0, 1, 1 and 0, so twice is 2 and the area 1. The casts come before the products, so these
// are computed in double.
double Area(const std::vector<Vector2>& p) {
    double twice = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Vector2& a = p[i];
        const Vector2& b = p[(i + 1) % p.size()];
        twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return twice / 2;
}

struct PieceCase {
    const char* name;
    std::vector<Vector2> outline;
    std::size_t expectedPieces;
};

TEST_F(ColliderTest, PolygonsAreCutIntoConvexPiecesCoveringTheirArea) {
    // A convex outline of up to 8 points stays whole, also with a point on a straight edge. The
    // others are expected as triangles, two fewer than their points: 6 - 2 = 4 for the L and 10 -
    // 2 = 8 for the decagon, which is convex but has too many points for one piece. A line has no
    // area and gives no piece.
    const PieceCase cases[] = {
        {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1},
        {"clockwise square", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 1},
        {"L shape", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 4},
        {"with a straight point", {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {0, 1}}, 1},
        {"decagon", {}, 8},
        {"line", {{0, 0}, {1, 0}, {2, 0}}, 0},
    };
    for (const PieceCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Vector2> outline = c.outline;
        if (std::string(c.name) == "decagon") {
            for (int i = 0; i < 10; ++i) {
                // Steps of 36 degrees around the unit circle, counter-clockwise.
                float a = static_cast<float>(i) * Mathf::PI / 5.0f;
                outline.push_back({std::cos(a), std::sin(a)});
            }
        }
        auto pieces = ConvexPieces(outline);
        EXPECT_EQ(pieces.size(), c.expectedPieces);
        double total = 0;
        for (const auto& piece : pieces) {
            EXPECT_LE(piece.size(), 8u);
            // Holds for the clockwise square too, so the cutting has to turn its points around.
            EXPECT_GT(Area(piece), 0.0) << "counter-clockwise";
            total += Area(piece);
        }
        // The clockwise outline has a signed area of -1, hence the absolute value.
        EXPECT_NEAR(total, std::fabs(Area(outline)), 1e-5);
    }
}

TEST_F(ColliderTest, AConcavePolygonCollidesWhereItIsAndNotInItsNotch) {
    // A U: two posts joined at the bottom; a ball dropped into the notch lands on the base.
    GameObject& cup = GameObject::Create("Cup");
    cup.AddComponent<PolygonCollider2D>(PolygonCollider2DDef{
        .points = {{-2, 0}, {2, 0}, {2, 3}, {1, 3}, {1, 1}, {-1, 1}, {-1, 3}, {-2, 3}}});
    GameObject& ball = Ball("Ball", {0, 4});
    RunSteps(100);
    // The base's top is at y = 1 plus the radius of 0.5. A hull around the whole outline would
    // stop the ball at about 3.5.
    EXPECT_NEAR(ball.transform().position().y, 1.5f, 0.02f);
    EXPECT_TRUE(Physics2D::OverlapPoint({1.5f, 2.5f}) != nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 2.5f}), nullptr) << "the notch is empty";
}

TEST_F(ColliderTest, ThePolygonsClosestPointIsOnItsOutlineOrThePointItself) {
    GameObject& go = GameObject::Create("Bounds");
    go.transform().SetPosition(Vector2{10, 0});
    auto& polygon = go.AddComponent<PolygonCollider2D>();  // unit square
    // A point inside comes back unchanged, so this compares exactly; the square covers x from 9.5
    // to 10.5.
    EXPECT_EQ(polygon.ClosestPoint({10.2f, 0.1f}), (Vector2{10.2f, 0.1f}));
    Vector2 below = polygon.ClosestPoint({10.2f, -5.0f});
    EXPECT_NEAR(below.x, 10.2f, 1e-5f);
    EXPECT_NEAR(below.y, -0.5f, 1e-5f);
    Vector2 corner = polygon.ClosestPoint({20, 20});
    EXPECT_NEAR(corner.x, 10.5f, 1e-5f);
    EXPECT_NEAR(corner.y, 0.5f, 1e-5f);
}

TEST_F(ColliderTest, QueriesFindTheShapesTheyMeet) {
    GameObject& near = Ground("Near", {5, 0}, {1, 4});
    Ground("Far", {10, 0}, {1, 4});
    GameObject& zone = Ground("Zone", {0, 10}, {2, 2});
    zone.GetComponent<Collider>()->SetIsTrigger(true);

    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, near.GetComponent<Collider>());
    // The near box is 1 wide around x = 5, so its face is at 4.5; a ray of length 4 ends before
    // it.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 4.0f)) << "too short to reach";
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {-1, 0}));

    EXPECT_EQ(Physics2D::OverlapPoint({0, 10}), zone.GetComponent<Collider>());
    Physics2D::SetQueriesHitTriggers(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 10}), nullptr);
    // The switch is static and not tied to an object, so it is set back for the queries that
    // follow.
    Physics2D::SetQueriesHitTriggers(true);
    // The circle spans x from 5.4 to 9.6 and so just reaches the faces at 5.5 and 9.5.
    EXPECT_EQ(Physics2D::OverlapCircleAll({7.5f, 0}, 2.1f).size(), 2u);
    EXPECT_EQ(Physics2D::OverlapPoint({5, 0}, 1 << 3), nullptr) << "layer 0 is not in the mask";
}

}  // namespace
}  // namespace engine::test

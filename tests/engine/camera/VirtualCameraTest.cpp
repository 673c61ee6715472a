/*
 * Runs a VirtualCamera through engine frames and checks where it puts the camera it steers:
 * offsets, smoothing, edge limits, shakes and output to another camera. The fixture makes a ball
 * the follow target, and At reads the position of the camera object. A test changes the rig or
 * moves the ball, steps the engine and then compares At with the expected centre of the view. The
 * final test calls SmoothDamp directly and needs no engine.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PolygonCollider2D.h"

namespace engine::test {
namespace {

class VirtualCameraTest : public ::testing::Test {
  protected:
    static EngineSettings Settings() {
        EngineSettings s;
        s.frameTime = 0.02;
        s.useRegisteredScenes = false;
        s.runRegisteredStartHooks = false;
        return s;
    }
    VirtualCameraTest() {
        camera.AddComponent<Camera>(CameraDef{.aspect = 2.0f});  // view 20 x 10
        ball.transform().SetPosition(Vector2{0, 0});
        rig.SetFollow(&ball.transform());
    }
    Vector2 At() const { return Vector2(camera.transform().position()); }

    LogCapture log;
    // Members are initialised in declaration order, so the engine has to stand above the objects
    // below, which are created in it. The fixture holds those as plain references and does not
    // delete them.
    std::unique_ptr<Engine> engine = std::make_unique<Engine>(Settings());
    GameObject& camera = GameObject::Create("WorldCamera");
    VirtualCamera& rig = camera.AddComponent<VirtualCamera>();
    GameObject& ball = GameObject::Create("Ball");
};

TEST_F(VirtualCameraTest, ScreenOffsetsPlaceTheTargetAwayFromTheCentre) {
    struct Case {
        float screenX, screenY;
        Vector2 expected;
    };
    // An offset is a share of the half view, 10 across and 5 up, added to the target's position.
    // For -0.5 and 0.2 the camera goes to 3 - 5 = -2 and 4 + 1 = 5.
    for (Case c : {Case{0, 0, {3, 4}}, Case{0.333f, 0, {3 + 0.333f * 10, 4}},
                   Case{-0.5f, 0.2f, {3 - 5, 4 + 1}}}) {
        SCOPED_TRACE(std::to_string(c.screenX) + ", " + std::to_string(c.screenY));
        rig.SetScreenX(c.screenX);
        rig.SetScreenY(c.screenY);
        ball.transform().SetPosition(Vector2{3, 4});
        engine->Step();
        EXPECT_NEAR(At().x, c.expected.x, 1e-4f);
        EXPECT_NEAR(At().y, c.expected.y, 1e-4f);
    }
    // With x 0.333 the ball sits at a third of the screen from the left.
    rig.SetScreenX(0.333f);
    rig.SetScreenY(0);
    engine->Step();
    // The camera is 3.33 to the right of the ball in a view 20 wide, so the ball appears at 0.5 -
    // 3.33 / 20 = 0.3335.
    EXPECT_NEAR(camera.GetComponent<Camera>()->WorldToViewportPoint(ball.transform().position()).x,
                0.3335f, 1e-4f);
}

TEST_F(VirtualCameraTest, SmoothingClosesTheGapGraduallyWithoutOvershooting) {
    rig.SetSmoothness(0.15f);
    ball.transform().SetPosition(Vector2{10, 0});
    float previous = 0.0f;
    engine->Step();
    EXPECT_GT(At().x, 0.0f);
    EXPECT_LT(At().x, 10.0f);
    // A hundred frames of 0.02 s are 2 s, enough to bring the gap of 10 under 0.001. Each x is
    // compared with the one before, so the camera may neither turn back nor pass the target.
    for (int i = 0; i < 100; ++i) {
        engine->Step();
        EXPECT_GE(At().x, previous);
        EXPECT_LE(At().x, 10.0f);
        previous = At().x;
    }
    EXPECT_NEAR(At().x, 10.0f, 1e-3f);
}

TEST_F(VirtualCameraTest, HorizontalFollowOffKeepsXWhileYStillFollows) {
    // Settles the camera on the ball at the origin first, so the x that is held afterwards is 0.
    engine->Step();
    rig.EnableHorizontalFollow(false);
    ball.transform().SetPosition(Vector2{8, 2});
    engine->Step();
    EXPECT_EQ(At(), (Vector2{0, 2}));
    rig.EnableHorizontalFollow(true);
    engine->Step();
    EXPECT_EQ(At(), (Vector2{8, 2}));
}

TEST_F(VirtualCameraTest, WithoutATargetTheCameraStaysWhereItIs) {
    ball.transform().SetPosition(Vector2{5, 1});
    engine->Step();
    rig.SetFollow(nullptr);
    EXPECT_EQ(rig.follow(), nullptr);
    ball.transform().SetPosition(Vector2{50, 50});
    engine->RunFrames(5);
    EXPECT_EQ(At(), (Vector2{5, 1}));
}

TEST_F(VirtualCameraTest, TheRightBoundaryStopsTheViewsRightEdge) {
    rig.SetRightBoundary(30);
    EXPECT_TRUE(rig.usesRightBoundary());
    EXPECT_EQ(rig.GetRightBoundary(), 30.0f);
    ball.transform().SetPosition(Vector2{25, 0});
    engine->Step();
    EXPECT_FLOAT_EQ(At().x, 20.0f) << "edge at 30, half width 10";
    // The centre may now go up to 34 - 10 = 24, still short of the ball at 25, so the boundary
    // goes on holding the camera.
    rig.SetRightBoundary(34);  // a landing pushes it on
    engine->Step();
    EXPECT_FLOAT_EQ(At().x, 24.0f);
    rig.SetUseRightBoundary(false);
    engine->Step();
    EXPECT_FLOAT_EQ(At().x, 25.0f);
}

TEST_F(VirtualCameraTest, TheConfinerKeepsTheViewInsideThePolygonsBox) {
    GameObject& bounds = GameObject::Create("LevelBounds");
    auto& polygon = bounds.AddComponent<PolygonCollider2D>(PolygonCollider2DDef{
        .points = {{-15, -6}, {40, -6}, {40, 12}, {-15, 12}}, .isTrigger = true});
    rig.SetConfiner(&polygon);
    struct Case {
        Vector2 ball;
        Vector2 expected;
    };
    // The box spans x -15 to 40 and y -6 to 12. Taking off the half view of 10 by 5 leaves -5 to
    // 30 and -1 to 7 for the centre. The first two balls are clamped to opposite corners of that
    // range, and the third lies inside and is followed exactly.
    for (Case c : {Case{{-20, -20}, {-5, -1}}, Case{{100, 100}, {30, 7}}, Case{{10, 3}, {10, 3}}}) {
        ball.transform().SetPosition(c.ball);
        engine->Step();
        EXPECT_EQ(At(), c.expected) << c.ball.x << ", " << c.ball.y;
    }
    bounds.transform().SetPosition(Vector2{10, 0});  // the level bounds move on
    // The polygon's box now spans x -5 to 50, which lets the centre range from 5 to 40. The ball
    // is still at (10, 3) from the last case, so the camera stays on it.
    engine->Step();
    EXPECT_EQ(At(), (Vector2{10, 3}));
    rig.SetConfinerPoints({{0, 0}, {8, 0}, {8, 4}, {0, 4}});  // smaller than the view
    // A view of 20 by 10 cannot fit into 8 by 4, and clamping to both sides would contradict
    // itself, so the camera takes the middle of the box.
    engine->Step();
    EXPECT_EQ(At(), (Vector2{4, 2}));
}

TEST_F(VirtualCameraTest, AShakeMovesTheViewAndFadesOutDeterministically) {
    rig.AddShakePreset({.name = "LandingShakeLow", .amplitude = {0.2f, 0.1f}, .duration = 0.3f});
    EXPECT_TRUE(rig.ShakeWithPresetName("LandingShakeLow"));
    std::vector<Vector2> offsets;
    // Twenty frames of 0.02 s cover 0.4 s, past the shake's 0.3 s. The ball rests at the origin,
    // so each position read is the shake offset itself.
    for (int i = 0; i < 20; ++i) {
        engine->Step();
        offsets.push_back(At());
    }
    float largest = 0.0f;
    for (Vector2 o : offsets) {
        EXPECT_LE(std::fabs(o.x), 0.2f);
        EXPECT_LE(std::fabs(o.y), 0.1f);
        largest = std::max(largest, o.magnitude());
    }
    // The limits above would also pass for a shake that never moves, so this asks for a visible
    // one.
    EXPECT_GT(largest, 0.05f);
    EXPECT_EQ(offsets.back(), (Vector2{0, 0})) << "over after 0.3 s";
    EXPECT_FALSE(rig.IsShaking());
    EXPECT_EQ(rig.followedPosition(), (Vector2{0, 0})) << "the shake never moved the follow";

    ShakePreset preset{.name = "x", .amplitude = {1, 1}, .frequency = 7, .duration = 1};
    // The offset depends on just the preset and the elapsed time, which makes a shake repeatable.
    EXPECT_EQ(preset.OffsetAt(0.23f), preset.OffsetAt(0.23f));
    EXPECT_EQ(preset.OffsetAt(0.0f), (Vector2{0, 0})) << "it does not jump in";

    EXPECT_FALSE(rig.ShakeWithPresetName("Missing"));
    EXPECT_TRUE(log.Contains("no shake preset 'Missing'"));
}

TEST_F(VirtualCameraTest, AnOutputCameraElsewhereGetsThePositionAndSize) {
    GameObject& other = GameObject::Create("Other");
    Camera& output = other.AddComponent<Camera>(CameraDef{.aspect = 1.0f});
    // The rig sits on WorldCamera, which has a Camera of its own, yet the chosen output must be
    // the one that is moved and resized.
    rig.SetOutputCamera(&output);
    rig.SetOrthographicSize(7);
    rig.SetScreenX(0.5f);
    ball.transform().SetPosition(Vector2{1, 1});
    engine->Step();
    // The offset uses the rig's size and the output's aspect: the half width is 7 * 1, and half of
    // that is 3.5.
    EXPECT_EQ(Vector2(other.transform().position()), (Vector2{1 + 3.5f, 1}));
    EXPECT_EQ(output.orthographicSize(), 7.0f);
}

TEST(SmoothDampTest, ReachesTheTargetFromBothSidesAndZeroTimeJumps) {
    for (float start : {-5.0f, 5.0f}) {
        float value = start, velocity = 0.0f;
        // The velocity is passed by reference and carries over between calls, so a caller must
        // keep one variable per smoothed value. Here 200 steps of 0.02 s make 4 s, twenty times
        // the smoothing time.
        for (int i = 0; i < 200; ++i) value = SmoothDamp(value, 0.0f, velocity, 0.2f, 0.02f);
        EXPECT_NEAR(value, 0.0f, 1e-3f) << start;
    }
    float velocity = 3.0f;
    // With a smoothing time of zero the value lands on the target at once, and the old velocity of
    // 3 is cleared so that it cannot carry into a later call.
    EXPECT_EQ(SmoothDamp(1.0f, 9.0f, velocity, 0.0f, 0.02f), 9.0f);
    EXPECT_EQ(velocity, 0.0f);
}

}  // namespace
}  // namespace engine::test

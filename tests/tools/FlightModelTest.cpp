// The bot's prediction against the game: a free flight with taps predicted frame by frame
// lands where the engine puts the bird; a moving platform is where the prediction says a
// second later; frames map onto physics steps as the engine runs them; sweeps fold at their
// ends; and plans are rated in the order that keeps the bird alive first.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Time.h"
#include "gameplay/platforms/PlatformMovement.h"
#include "tests/tools/BotFixture.h"
#include "tools/autoplay/FlightPlanner.h"
#include "tools/autoplay/FlightSimulator.h"
#include "tools/autoplay/GameStateReader.h"

namespace tovrin::test {
using namespace tovrin::autoplay;
namespace {

class FlightModelTest : public BotFixture {
  protected:
    GameReading ReadGame() {
        std::optional<GameReading> reading = reader_.Read(std::nullopt);
        EXPECT_TRUE(reading.has_value());
        return reading ? *reading : GameReading{};
    }
    static void Tap() {
        engine::InputSystem::QueuePress(engine::InputControlPaths::kSpace);
        engine::InputSystem::QueueRelease(engine::InputControlPaths::kSpace);
    }

    GameStateReader reader_;
};

TEST_F(FlightModelTest, APredictedFlightWithTapsFollowsTheEngineFrameByFrame) {
    // Empty slots after the start: nothing to touch for three seconds.
    BuildLevel("PN(0):P0:P0:P0:P0:P0:PN(-20):PG(-20)");
    const GameReading reading = ReadGame();
    ASSERT_TRUE(reading.Bird.Grounded);
    const FramePacing pacing(engine::Time::timeAsDouble(), kFrameSeconds, 0.02);
    const FlightSimulator simulator(reading.Tuning, reading.World, pacing);
    BirdState predicted = reading.Bird;
    simulator.MarkTouching(predicted);
    const int taps[] = {0, 31, 47, 90};
    float worst = 0.0f;
    for (int frame = 0; frame < 150; ++frame) {
        const bool tap = std::find(std::begin(taps), std::end(taps), frame) != std::end(taps);
        if (tap)
            Tap();
        const FlightEvent event = simulator.RunFrame(predicted, frame, {tap, tap});
        ASSERT_EQ(event.End, FlightEnd::None) << "frame " << frame;
        Step(1);
        const engine::Vector3 actual = player_->transform().position();
        worst = std::max({worst, std::fabs(actual.x - predicted.Position.x),
                          std::fabs(actual.y - predicted.Position.y)});
        ASSERT_LT(worst, 1e-3f) << "frame " << frame << ": engine (" << actual.x << ", " << actual.y
                                << "), predicted (" << predicted.Position.x << ", "
                                << predicted.Position.y << ")";
    }
    EXPECT_GT(predicted.Position.x, 8.0f) << "the bird flew on";
}

TEST_F(FlightModelTest, AMovingPlatformIsWhereThePredictionSaysASecondLater) {
    BuildLevel("PN(0):PM(0):PM(0.5,1):PN(0):PG(0)");
    ReadGame();
    Step(1);
    const GameReading reading = ReadGame();  // two readings: the movers' directions are known
    for (const std::int32_t slot : {1, 2}) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        const int index = reading.World.FindPlatform(slot);
        ASSERT_GE(index, 0);
        ASSERT_EQ(reading.World.Obstacles[index].Motion, ObstacleMotion::Sweep);
    }
    const engine::Vector2 predicted[] = {
        reading.World.Obstacles[reading.World.FindPlatform(1)].OriginAt(1.0f),
        reading.World.Obstacles[reading.World.FindPlatform(2)].OriginAt(1.0f)};
    Step(60);
    const GameReading later = ReadGame();
    for (int i = 0; i < 2; ++i) {
        const engine::Vector2 actual =
            later.World.Obstacles[later.World.FindPlatform(i + 1)].Origin;
        EXPECT_NEAR(actual.x, predicted[i].x, 0.05f) << "slot " << i + 1;
        EXPECT_NEAR(actual.y, predicted[i].y, 0.05f) << "slot " << i + 1;
    }
}

struct PacingCase {
    double now;
    double frameSeconds;
    int frames;
    int steps;
};

TEST(FramePacingTest, FramesMapOntoTheStepsTheEngineRuns) {
    const PacingCase cases[] = {
        {0.0, 1.0 / 60.0, 6, 5},    // 60 frames over 50 steps a second
        {0.1, 1.0 / 60.0, 60, 50},  // from a later start
        {0.0, 0.02, 10, 10},        // one step a frame
        {0.0, 1.0 / 30.0, 3, 5},    // slow frames run several steps
    };
    for (const PacingCase& c : cases) {
        SCOPED_TRACE("now " + std::to_string(c.now) + " frame " + std::to_string(c.frameSeconds));
        const FramePacing pacing(c.now, c.frameSeconds, 0.02);
        int steps = 0;
        for (int frame = 0; frame < c.frames; ++frame) steps += pacing.StepsIn(frame);
        EXPECT_EQ(steps, c.steps);
    }
}

TEST_F(FlightModelTest, TheEnginesStepsPerFrameAreThePredictedOnes) {
    BuildLevel("PN(0):PN(0):PG(0)");
    const FramePacing pacing(engine::Time::timeAsDouble(), kFrameSeconds, 0.02);
    const double before = engine::Time::fixedTime();
    int predicted = 0;
    for (int frame = 0; frame < 37; ++frame) predicted += pacing.StepsIn(frame);
    Step(37);
    EXPECT_EQ(static_cast<int>(std::lround((engine::Time::fixedTime() - before) / 0.02)),
              predicted);
}

struct SweepCase {
    float phase;
    float seconds;
    float expected;
};

TEST(ObstacleSweepTest, ASweepGoesThereAndBackAndFoldsAtItsEnds) {
    Obstacle mover;
    mover.Motion = ObstacleMotion::Sweep;
    mover.Axis = 0;
    mover.SweepLow = 6.5f;
    mover.Range = 3.0f;
    mover.Speed = 1.875f;  // 3 units in 1.6 s
    const SweepCase cases[] = {
        {0.0f, 0.0f, 6.5f}, {0.0f, 0.8f, 8.0f}, {0.0f, 1.6f, 9.5f}, {0.0f, 2.4f, 8.0f},
        {0.0f, 3.2f, 6.5f}, {0.0f, 4.0f, 8.0f}, {4.5f, 0.0f, 8.0f},  // on the way back
        {4.5f, 0.8f, 6.5f}, {4.5f, 1.6f, 8.0f},
    };
    for (const SweepCase& c : cases) {
        SCOPED_TRACE("phase " + std::to_string(c.phase) + " after " + std::to_string(c.seconds));
        mover.Phase = c.phase;
        EXPECT_NEAR(mover.OriginAt(c.seconds).x, c.expected, 1e-4f);
    }
    mover.Phase = 1.0f;
    EXPECT_GT(mover.VelocityAt(0.0f).x, 0.0f);
    mover.Phase = 4.0f;
    EXPECT_LT(mover.VelocityAt(0.0f).x, 0.0f);
    EXPECT_FLOAT_EQ(Obstacle::SweepPhase(8.0f, 6.5f, 3.0f, true), 1.5f);
    EXPECT_FLOAT_EQ(Obstacle::SweepPhase(8.0f, 6.5f, 3.0f, false), 4.5f);
}

TEST(FlightPlannerScoreTest, PlansRateSafetyFirstThenProgressThenAim) {
    WorldModel world;
    Obstacle current;
    current.Index = 1;
    current.HalfWidth = 1.0f;
    Obstacle target = current;
    target.Index = 2;
    Obstacle further = current;
    further.Index = 3;
    world.Obstacles = {current, target, further};
    const FlightTuning tuning;
    const FramePacing pacing(0.0, 1.0 / 60.0, 0.02);
    const FlightSimulator simulator(tuning, world, pacing);
    PlanGoal goal;
    goal.CurrentIndex = 1;
    goal.TargetIndex = 2;
    FlightPlanner planner(simulator, goal, PlannerLimits{});
    auto landed = [](int obstacle, float offset) {
        FlightEvent event;
        event.End = FlightEnd::Landed;
        event.Obstacle = obstacle;
        event.Offset = offset;
        return event;
    };
    FlightEvent flying;
    FlightEvent killed;
    killed.End = FlightEnd::Killed;
    // Best first.
    const std::pair<const char*, FlightEvent> ranked[] = {
        {"perfect on the target, left of centre", landed(1, -0.1f)},
        {"perfect on the target, right of centre", landed(1, 0.15f)},
        {"normal on the target", landed(1, 0.5f)},
        {"on the platform after the target", landed(2, 0.0f)},
        {"near the target's edge", landed(1, -0.8f)},
        {"again where the bird stands", landed(0, 0.0f)},
        {"still flying", flying},
        {"on a spike", killed},
    };
    for (std::size_t i = 1; i < std::size(ranked); ++i) {
        EXPECT_GT(planner.Score(ranked[i - 1].second, 2), planner.Score(ranked[i].second, 2))
            << ranked[i - 1].first << " before " << ranked[i].first;
    }
    // Behind the left edge the landing fails and the bird falls: as bad as a spike.
    EXPECT_EQ(planner.Score(landed(1, -1.2f), 2), planner.Score(killed, 2));
    EXPECT_TRUE(FlightPlanner::IsExcellent(planner.Score(landed(1, -0.1f), 2)));
    EXPECT_FALSE(FlightPlanner::IsExcellent(planner.Score(landed(1, 0.5f), 2)));
    EXPECT_TRUE(FlightPlanner::IsProgress(planner.Score(landed(2, 0.0f), 2)));
    EXPECT_FALSE(FlightPlanner::IsProgress(planner.Score(landed(0, 0.0f), 2)));
}

}  // namespace
}  // namespace tovrin::test

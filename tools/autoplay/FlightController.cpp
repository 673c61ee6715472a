#include "tools/autoplay/FlightController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"

namespace tovrin::autoplay {
namespace {

/// Something between the bird's platform and its target (both included) sweeps: waiting on
/// the platform may bring it round to a better place.
bool SomethingAheadMoves(const GameReading& reading) {
    for (const Obstacle& obstacle : reading.World.Obstacles) {
        if (obstacle.Motion != ObstacleMotion::Sweep ||
            obstacle.Index < reading.Goal.CurrentIndex || obstacle.Index > reading.Goal.TargetIndex)
            continue;
        return true;
    }
    return false;
}

/// The flap lesson's bounces are still to be used up, or the last one's freeze is coming.
bool InFlapLesson(const LessonState& lesson) {
    return lesson.FlapLesson && (lesson.BounceCounter < lesson.BounceLimit || lesson.TimerRunning);
}

/// The bird (not grounded yet) already touches the top of a platform while falling.
bool IsComingDown(const BirdState& bird, const WorldModel& world) {
    if (bird.Grounded || bird.FlapPending || bird.Velocity.y >= 0.0f)
        return false;
    for (std::size_t i = 0; i < world.Obstacles.size() && i < 64; ++i) {
        const Obstacle& obstacle = world.Obstacles[i];
        if (obstacle.Kind != ObstacleKind::Platform || !(bird.Touching & (std::uint64_t{1} << i)))
            continue;
        if (bird.Position.y >= obstacle.Origin.y + obstacle.BoxMax.y - 0.05f)
            return true;
    }
    return false;
}

}  // namespace

PlannerLimits FlightController::LimitsFor(const GameReading& reading) {
    PlannerLimits limits;
    if (SomethingAheadMoves(reading))
        limits.MaxLaunchWait = kWaitWhenMoving;
    const int ground = reading.Bird.GroundObstacle;
    if (ground >= 0 && reading.World.Obstacles[ground].Type == PlatformType::Falling)
        limits.MaxLaunchWait = std::min(limits.MaxLaunchWait, kWaitOnFallingPlatform);
    limits.AllowGlides = reading.Tuning.GlideEnabled;
    return limits;
}

void FlightController::Update(std::int64_t nextFrame, double frameSeconds) {
    const std::optional<GameReading> reading = reader_.Read(lastPressClock_);
    if (!reading || !reading->InputReady) {
        if (trace_ && hasPlan_)
            *trace_ << "frame " << nextFrame << ": input not ready, plan dropped\n";
        hasPlan_ = false;
        ReleaseControl();
        return;
    }
    if (reading->Bird.Grounded)
        stats_.FurthestSlot = std::max(stats_.FurthestSlot, reading->Goal.CurrentIndex);
    const FramePacing pacing(engine::Time::timeAsDouble(), frameSeconds, reading->Tuning.FixedStep);
    const FlightSimulator simulator(reading->Tuning, reading->World, pacing);
    BirdState bird = reading->Bird;
    simulator.MarkTouching(bird);
    if (HandledWithoutPlan(*reading, bird, nextFrame, frameSeconds))
        return;
    FlightPlanner planner(simulator, reading->Goal, LimitsFor(*reading));
    KeepOrRemakePlan(planner, bird, *reading, nextFrame);
    planFrame_ = nextFrame;
    stats_.SimulatedFrames += planner.frameRuns();
    Queue(hasPlan_ ? plan_.InputAt(0) : FrameInput{}, frameSeconds, nextFrame);
}

bool FlightController::HandledWithoutPlan(const GameReading& reading, const BirdState& bird,
                                          std::int64_t nextFrame, double frameSeconds) {
    if (held_ && bird.Grounded) {
        // A held glide ended on a platform: let go before the next launch.
        ReleaseControl();
        hasPlan_ = false;
        return true;
    }
    if (InFlapLesson(bird.Lesson)) {
        // The first level's flap lesson freezes the bird 0.5 s after every tap, until its
        // bounces are used up; no landing is possible before (each tap lifts the bird more
        // than the 0.5 s can bring it down). Use them up at once, then fly.
        hasPlan_ = false;
        if (bird.Lesson.BounceCounter < bird.Lesson.BounceLimit &&
            nextFrame - lastPressFrame_ >= kLessonTapGap)
            Queue({true, true}, frameSeconds, nextFrame);
        return true;
    }
    if (IsComingDown(bird, reading.World)) {
        // The contact is made; the game grounds the bird in its next step. Nothing to decide
        // (the plan stays as it is, counted from the frame it was made for).
        return true;
    }
    if (reading.Goal.TargetIndex < 0) {
        // Nothing ahead to land on (the level is over, or not built yet).
        hasPlan_ = false;
        ReleaseControl();
        return true;
    }
    return false;
}

void FlightController::KeepOrRemakePlan(FlightPlanner& planner, const BirdState& bird,
                                        const GameReading& reading, std::int64_t nextFrame) {
    if (hasPlan_) {
        FlightPlan shifted = plan_;
        for (std::int64_t f = planFrame_; f < nextFrame; ++f) shifted = shifted.Advanced();
        const FlightPlan checked = planner.Evaluate(shifted, bird);
        // A plan that lands nowhere good is kept a while, unless it gets worse.
        const bool waitingToRetry = !FlightPlanner::IsProgress(plan_.Score) &&
                                    nextFrame < retryFrame_ &&
                                    checked.Score >= plan_.Score - kScoreSlack;
        if (StillGood(checked) || waitingToRetry) {
            plan_ = checked;
            return;
        }
    }
    plan_ = planner.Plan(bird);
    ++stats_.Plans;
    hasPlan_ = !std::isinf(plan_.Score);
    retryFrame_ = nextFrame + kRetryFrames;
    if (trace_)
        Trace(nextFrame, reading, planner.frameRuns());
}

bool FlightController::StillGood(const FlightPlan& checked) const {
    const FlightEvent& before = plan_.Outcome;
    const FlightEvent& now = checked.Outcome;
    if (now.End != before.End || checked.Score < plan_.Score - kScoreSlack)
        return false;
    if (now.End != FlightEnd::Landed)
        return FlightPlanner::IsProgress(checked.Score);
    return now.Obstacle >= 0 && before.Obstacle >= 0 &&
           std::fabs(now.Offset - before.Offset) <= kKeepTolerance &&
           FlightPlanner::IsProgress(checked.Score);
}

void FlightController::Queue(FrameInput input, double frameSeconds, std::int64_t nextFrame) {
    using engine::InputControlPaths;
    using engine::InputSystem;
    if (input.Press && !held_) {
        InputSystem::QueuePress(InputControlPaths::kSpace);
        held_ = true;
        ++stats_.Presses;
        lastPressClock_ = engine::Time::timeAsDouble() + frameSeconds;
        lastPressFrame_ = nextFrame;
    }
    if (input.Release && held_) {
        InputSystem::QueueRelease(InputControlPaths::kSpace);
        held_ = false;
    }
}

void FlightController::Trace(std::int64_t nextFrame, const GameReading& reading,
                             long frameRuns) const {
    static const char* const kEnds[] = {"flying", "landed", "killed", "bumped", "lost"};
    std::ostream& out = *trace_;
    const BirdState& bird = reading.Bird;
    out << "frame " << nextFrame << " bird (" << bird.Position.x << ", " << bird.Position.y
        << ") v (" << bird.Velocity.x << ", " << bird.Velocity.y << ")"
        << (bird.Grounded ? " grounded" : "") << (bird.Frozen ? " frozen" : "") << " on "
        << reading.Goal.CurrentIndex << " target " << reading.Goal.TargetIndex << ": inputs";
    for (const InputEdge& edge : plan_.Inputs) out << " " << edge.Frame << (edge.Press ? "v" : "^");
    const FlightEvent& outcome = plan_.Outcome;
    out << " -> " << kEnds[static_cast<int>(outcome.End)];
    if (outcome.Obstacle >= 0 &&
        outcome.Obstacle < static_cast<int>(reading.World.Obstacles.size()))
        out << " slot " << reading.World.Obstacles[outcome.Obstacle].Index;
    for (const int index : {bird.GroundObstacle, outcome.Obstacle}) {
        if (index < 0 || index >= static_cast<int>(reading.World.Obstacles.size()))
            continue;
        const Obstacle& o = reading.World.Obstacles[index];
        if (o.Motion == ObstacleMotion::Sweep)
            out << " [slot " << o.Index << " at " << o.Origin.x << "," << o.Origin.y << " sweep "
                << o.SweepLow << "+" << o.Range << " phase " << o.Phase << "]";
    }
    out << " at (" << outcome.At.x << ", " << outcome.At.y << ") offset " << outcome.Offset
        << " frame " << outcome.Frame << " score " << plan_.Score << " (" << frameRuns
        << " frames simulated)\n";
}

void FlightController::ReleaseControl() {
    if (!held_)
        return;
    engine::InputSystem::QueueRelease(engine::InputControlPaths::kSpace);
    held_ = false;
}

void FlightController::Reset() {
    ReleaseControl();
    hasPlan_ = false;
    plan_ = {};
    reader_.Reset();
    stats_.FurthestSlot = -1;
    lastPressClock_.reset();
    lastPressFrame_ = -1000;
}

}  // namespace tovrin::autoplay

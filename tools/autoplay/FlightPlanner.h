#pragma once
// FlightPlanner: finds the inputs that land the bird on the next platform, as near its centre
// as it can (a perfect landing is within 0.25 of the centre), by trying input sequences on
// the FlightSimulator.
//
// Tap plans are searched depth first with a growing number of taps (iterative deepening),
// stopping once a perfect landing with a safe margin is found:
//   - the first press of a grounded or frozen bird may wait (a moving target comes round);
//   - the last tap is tried in every frame: it decides where the bird comes down;
//   - taps before it only keep the bird up: they are tried when the falling bird crosses one
//     of a few heights above the target (or at the top of its arc);
//   - when that finds no landing, a wider pass tries earlier taps every few frames.
// Glide plans (press, hold, release, and in the first level's glide lesson a press again
// after the lesson froze the bird) are tried in the glide lesson, and when taps find no
// landing while the glide is switched on.
//
// Plans are rated (Score): a landing on the target beats a landing further on, which beats
// landing again where the bird stands, which beats still flying at the horizon, which beats a
// death; within each, a perfect and central landing rates higher. Landings too near an edge
// rate far lower (a small prediction error would fail them).

#include <cstdint>
#include <vector>

#include "tools/autoplay/FlightPlan.h"
#include "tools/autoplay/FlightSimulator.h"

namespace tovrin::autoplay {

struct PlanGoal {
    /// Slot index of the platform to land on next; -1 when none is known.
    std::int32_t TargetIndex = -1;
    /// Slot index of the platform the bird stands on or left last.
    std::int32_t CurrentIndex = -1;
    /// Height the keep-up taps are measured from (the target's top).
    float ReferenceHeight = 0.0f;
};

struct PlannerLimits {
    /// Most taps in one plan.
    int MaxTaps = 4;
    /// Frames a plan is followed before it counts as still flying.
    int HorizonFrames = 300;
    /// Frames a grounded or frozen bird may wait before its first press.
    int MaxLaunchWait = 0;
    int LaunchWaitStride = 6;
    /// Frames simulated in one Plan call at most (the search stops there with its best).
    long MaxFrameRuns = 150000;
    /// Glide plans are tried even outside the glide lesson.
    bool AllowGlides = false;
};

class FlightPlanner {
  public:
    /// A landing within this distance of the centre is aimed at as perfect (the game's
    /// radius is 0.25; the rest is room for prediction error).
    static constexpr float kPerfectAim = 0.18f;
    /// Landings must keep this far inside the left and right edges.
    static constexpr float kLeftMargin = 0.25f;
    static constexpr float kRightMargin = 0.2f;

    FlightPlanner(const FlightSimulator& simulator, const PlanGoal& goal,
                  const PlannerLimits& limits)
        : sim_(simulator), goal_(goal), limits_(limits) {}

    /// The best plan from `start` (Score -infinity when nothing could be simulated).
    FlightPlan Plan(const BirdState& start);
    /// `plan` run from `start`, with its outcome and score filled in.
    FlightPlan Evaluate(FlightPlan plan, const BirdState& start);
    /// The rating of a flight that ended with `event` (the bird's state `end`) after `taps`.
    double Score(const FlightEvent& event, int taps) const;
    /// True for a rating of a safe perfect landing on the target.
    static bool IsExcellent(double score) { return score >= kExcellent; }
    /// True for a rating of a safe landing on the target or further on.
    static bool IsProgress(double score) { return score >= kProgress; }

    long frameRuns() const { return frameRuns_; }

  private:
    static constexpr double kExcellent = 11800.0;
    static constexpr double kProgress = 6000.0;

    FlightEvent Run(BirdState& state, int frame, FrameInput input);
    bool OutOfBudget() const { return frameRuns_ >= limits_.MaxFrameRuns; }
    void Explore(const BirdState& state, int frame, int tapsLeft, bool wide);
    void SetWait(int wait);
    bool CanPressWhileWaiting(int frame, int waitStart, int lastTap) const;
    bool IsKeepUpMoment(const BirdState& previous, const BirdState& current) const;
    bool Overshoots(const FlightEvent& event) const;
    void ConsiderTaps(const FlightEvent& event);
    void Consider(const FlightPlan& plan);
    void ExploreGlides(const BirdState& start);
    void ExploreGlidesFrom(const BirdState& start, int pressFrame);
    bool InGlideLesson(const BirdState& state) const;

    const FlightSimulator& sim_;
    PlanGoal goal_;
    PlannerLimits limits_;
    long frameRuns_ = 0;
    /// The frame at which a bird waiting at the start presses, and the last frame followed.
    int wait_ = 0;
    int horizon_ = 0;
    std::vector<int> taps_;
    FlightPlan best_;
};

}  // namespace tovrin::autoplay

/*
 * Looks for the best-rated input plan by flying copies of the bird through the simulator and
 * branching where a press or release could come. Plan resets the search and runs its passes in
 * order: few taps to many, then delayed launches, then a wide pass and glides, leaving early once
 * a rating is good enough. Explore keeps the taps of the current branch in taps_, and the flights
 * it rates compete for best_ through Score. Run counts the simulated frames, and that shared count
 * is the budget that ends the search.
 */
#include "tools/autoplay/FlightPlanner.h"

#include <algorithm>
#include <cmath>

namespace tovrin::autoplay {
namespace {

/// Frames between two taps at least.
constexpr int kMinTapGap = 2;
/// Heights above the target at which a falling bird is kept up.
constexpr float kKeepUpHeights[] = {1.0f, 1.6f, 2.2f, 2.8f};
/// Final taps are no longer tried after this many in a row that overshoot the target.
constexpr int kOvershootsBeforeStop = 3;
/// The wide pass tries earlier taps every this many frames.
constexpr int kWideStride = 3;
/// Airborne glide plans try their first press every this many frames.
constexpr int kGlidePressStride = 2;

constexpr FrameInput kTap{true, true};
constexpr FrameInput kNoInput{};
constexpr FrameInput kPress{true, false};
constexpr FrameInput kRelease{false, true};

}  // namespace

// The planner steps the simulator only through here, so checks made by Evaluate count as well;
// only Plan sets the count back to zero.
FlightEvent FlightPlanner::Run(BirdState& state, int frame, FrameInput input) {
    ++frameRuns_;
    return sim_.RunFrame(state, frame, input);
}

FlightPlan FlightPlanner::Plan(const BirdState& start) {
    best_ = {};
    frameRuns_ = 0;
    taps_.clear();
    SetWait(0);
    const bool lesson = InGlideLesson(start);
    if (lesson) {
        ExploreGlides(start);
        if (IsExcellent(best_.Score))
            return best_;
    }
    // Without waiting first, with more and more taps.
    // A safe landing found with n taps: one tap more is tried for a perfect one, no more.
    int depth = limits_.MaxTaps;
    // Starts with no tap at all, which rates simply falling or standing still.
    for (int taps = 0; taps <= depth && !OutOfBudget(); ++taps) {
        Explore(start, 0, taps, false);
        if (IsExcellent(best_.Score))
            return best_;
        // With MaxTaps 4, a safe landing found with one tap lowers depth to 2. The second
        // condition keeps a lowered depth from being raised again by later rounds.
        if (IsProgress(best_.Score) && depth == limits_.MaxTaps)
            depth = std::min(limits_.MaxTaps, taps + 1);
    }
    // Waiting for something that moves to come round, as deep as the landing needed.
    const bool waiting = start.Grounded || start.Frozen;
    // A stride of 0 would never advance the loop below.
    const int stride = std::max(1, limits_.LaunchWaitStride);
    // Wait 0 was covered above, so this starts one stride in: stride 6 and a longest wait of 16
    // try 6 and 12. Taps start at 1 because a plan without a press has nothing to delay.
    for (int wait = stride; waiting && wait <= limits_.MaxLaunchWait && !OutOfBudget();
         wait += stride) {
        SetWait(wait);
        for (int taps = 1; taps <= depth && !OutOfBudget(); ++taps) {
            Explore(start, 0, taps, false);
            if (IsExcellent(best_.Score))
                return best_;
        }
    }
    // The wide pass presses at once again, with the horizon back at its plain length.
    SetWait(0);
    if (!IsProgress(best_.Score) && !OutOfBudget())
        Explore(start, 0, limits_.MaxTaps, true);
    // In the glide lesson these plans were already tried first.
    if (!IsProgress(best_.Score) && !lesson && limits_.AllowGlides && sim_.tuning().GlideEnabled)
        ExploreGlides(start);
    return best_;
}

// The horizon grows with the wait, so a launch delayed by 48 frames is followed to frame 348
// instead of 300 and gets as much flight time as an immediate one.
void FlightPlanner::SetWait(int wait) {
    wait_ = wait;
    horizon_ = limits_.HorizonFrames + wait;
}

// Replays a finished plan without touching best_ or taps_, and without testing the budget.
FlightPlan FlightPlanner::Evaluate(FlightPlan plan, const BirdState& start) {
    BirdState state = start;
    int taps = 0;
    for (const InputEdge& edge : plan.Inputs) taps += edge.Press ? 1 : 0;
    plan.Outcome = {};
    // Lengthened by the first input's frame, as SetWait does, so a waiting plan is judged over the
    // same flight time as in the search.
    const int horizon =
        limits_.HorizonFrames + std::max(0, plan.Inputs.empty() ? 0 : plan.Inputs.front().Frame);
    for (int frame = 0; frame < horizon; ++frame) {
        const FlightEvent event = Run(state, frame, plan.InputAt(frame));
        if (event.End != FlightEnd::None) {
            plan.Outcome = event;
            break;
        }
        // A flight that reaches the horizon is rated by how far it got, so its last position is
        // kept.
        plan.Outcome.At = state.Position;
    }
    plan.Score = Score(plan.Outcome, taps);
    return plan;
}

// The bands are spaced so that the thresholds in the header can read them. A landing on the target
// 0.1 right of the centre after one tap gives 10000 + 2000 - 10 - 6 - 1 = 11983, which is
// excellent; the same landing at 0.3 gets no bonus and ends at 9951, which is only progress.
double FlightPlanner::Score(const FlightEvent& event, int taps) const {
    const double progress = 10.0 * event.At.x;
    switch (event.End) {
        case FlightEnd::Landed: {
            const Obstacle& platform = sim_.world().Obstacles[event.Obstacle];
            const float offset = event.Offset;
            const float half = platform.HalfWidth;
            if (offset < -half)
                return -50000.0 + progress;  // behind the left edge: the bird falls through
            double score;
            const bool ahead = platform.Index > goal_.CurrentIndex;
            // A goal platform ahead counts as much as the target, even when it lies further on.
            if (platform.Index == goal_.TargetIndex || (platform.IsGoal && ahead))
                score = 10000.0;
            else if (goal_.TargetIndex >= 0 && platform.Index > goal_.TargetIndex)
                score = 7000.0 - 500.0 * (platform.Index - goal_.TargetIndex);
            else if (platform.Index == goal_.CurrentIndex)
                score = 3000.0;
            else
                score = 2000.0;
            // With a half width of 1, offsets from -0.75 to 0.8 are safe. The penalty takes a
            // landing on the target to about 5000, below the progress threshold, so the search
            // goes on.
            if (offset < -half + kLeftMargin || offset > half - kRightMargin)
                score -= 5000.0;
            else if (ahead && std::fabs(offset) <= kPerfectAim)
                score += 2000.0;
            // Right of the centre the next jump is shorter, and a launch with one flap cannot
            // land much closer than 3.6 ahead: left of it is the better side to be on.
            return score - 100.0 * std::fabs(offset) - 60.0 * std::max(0.0f, offset) - taps;
        }
        case FlightEnd::None:
            return -20000.0 + progress - taps;
        case FlightEnd::Killed:
        case FlightEnd::Bumped:
        case FlightEnd::Lost:
        default:
            return -50000.0 + progress;
    }
}

bool FlightPlanner::CanPressWhileWaiting(int frame, int waitStart, int lastTap) const {
    // A bird waiting from the start presses at the wait tried now; one that comes to rest
    // later (frozen by a lesson) presses as soon as it may.
    if (waitStart == 0 && lastTap < 0)
        return frame == wait_;
    // Allows exactly one frame, so a resting bird does not branch again on each later frame.
    // Frozen at 35 after a tap at 10, it presses at 35; at rest from 11, it presses at 12 to keep
    // the tap gap.
    return frame == std::max(waitStart, lastTap + kMinTapGap);
}

bool FlightPlanner::IsKeepUpMoment(const BirdState& previous, const BirdState& current) const {
    if (previous.Velocity.y > 0.0f && current.Velocity.y <= 0.0f)
        return true;  // the top of the arc
    if (current.Velocity.y >= 0.0f)
        return false;
    // The test needs the frame before at or above the level and this one below it, so a height
    // fires once per descent. With a reference of 2.0, falling from 3.65 to 3.55 crosses the 3.6
    // level.
    for (const float height : kKeepUpHeights) {
        const float level = goal_.ReferenceHeight + height;
        if (previous.Position.y >= level && current.Position.y < level)
            return true;
    }
    return false;
}

// Tells Explore that a final tap carried the bird too far: onto a later slot, into the target's
// right margin, or, without a landing, more than 0.5 past its right edge. Without a known target
// nothing overshoots.
bool FlightPlanner::Overshoots(const FlightEvent& event) const {
    const int target = sim_.world().FindPlatform(goal_.TargetIndex);
    if (event.End == FlightEnd::Landed) {
        const Obstacle& platform = sim_.world().Obstacles[event.Obstacle];
        if (platform.Index > goal_.TargetIndex && goal_.TargetIndex >= 0)
            return true;
        if (event.Obstacle == target)
            return event.Offset > platform.HalfWidth - kRightMargin;
        return false;
    }
    if (target < 0)
        return false;
    const Obstacle& platform = sim_.world().Obstacles[target];
    return event.At.x > platform.Origin.x + platform.HalfWidth + 0.5f;
}

// Follows the bird frame by frame without input and, at chosen frames, branches into a copy that
// taps. The untapped flight is rated too, so plans with fewer taps than tapsLeft allows also
// compete.
void FlightPlanner::Explore(const BirdState& state, int frame, int tapsLeft, bool wide) {
    BirdState current = state;
    // Equal to current at first, so no keep-up moment can fire before the bird has moved a frame.
    BirdState previous = state;
    int overshoots = 0;
    int waitStart = frame;
    bool waiting = current.Grounded || current.Frozen;
    // The large negative value lets a first tap pass the gap test and marks a bird that has not
    // tapped yet.
    const int lastTap = taps_.empty() ? -1000 : taps_.back();
    for (int f = frame; f < horizon_; ++f) {
        const bool stillWaiting = current.Grounded || current.Frozen;
        if (stillWaiting && !waiting)
            waitStart = f;
        waiting = stillWaiting;
        // The budget is tested before a branch, not inside a coast, so a last tap once begun is
        // followed to its end and rated.
        if (tapsLeft > 0 && f - lastTap >= kMinTapGap && !OutOfBudget()) {
            bool branch;
            if (waiting)
                branch = CanPressWhileWaiting(f, waitStart, lastTap);
            else if (tapsLeft == 1)
                branch = overshoots < kOvershootsBeforeStop;
            else if (wide)
                branch = (f - frame) % kWideStride == 0;
            else
                branch = IsKeepUpMoment(previous, current);
            if (branch) {
                BirdState tapped = current;
                taps_.push_back(f);
                const FlightEvent event = Run(tapped, f, kTap);
                if (event.End != FlightEnd::None) {
                    ConsiderTaps(event);
                } else if (tapsLeft == 1) {
                    // The last tap: follow the bird down and see where it lands.
                    BirdState coast = tapped;
                    FlightEvent end;
                    for (int g = f + 1; g < horizon_; ++g) {
                        end = Run(coast, g, kNoInput);
                        if (end.End != FlightEnd::None)
                            break;
                        end.At = coast.Position;
                    }
                    ConsiderTaps(end);
                    // Only an unbroken run of overshoots stops the final taps; the count belongs
                    // to this call, so each set of earlier taps starts afresh.
                    overshoots = Overshoots(end) ? overshoots + 1 : 0;
                } else {
                    Explore(tapped, f + 1, tapsLeft - 1, wide);
                }
                // Popped before the early return, so taps_ matches the caller's branch on every
                // way out.
                taps_.pop_back();
                // Checked again by each caller, which unwinds the whole recursion.
                if (IsExcellent(best_.Score))
                    return;
            }
        }
        previous = current;
        FlightEvent event = Run(current, f, kNoInput);
        if (event.End != FlightEnd::None) {
            ConsiderTaps(event);
            return;
        }
    }
    FlightEvent timeout;
    timeout.At = current.Position;
    ConsiderTaps(timeout);
}

// With no taps this yields an empty plan, which may win and then means leaving the control alone.
void FlightPlanner::ConsiderTaps(const FlightEvent& event) {
    FlightPlan plan;
    for (const int frame : taps_) plan.AddTap(frame);
    plan.Outcome = event;
    plan.Score = Score(event, static_cast<int>(taps_.size()));
    Consider(plan);
}

void FlightPlanner::Consider(const FlightPlan& plan) {
    // Strictly better only: of equal ratings the one found first stays, and the first finite
    // rating replaces the initial -infinity.
    if (plan.Score > best_.Score)
        best_ = plan;
}

bool FlightPlanner::InGlideLesson(const BirdState& state) const {
    return state.Lesson.GlideTapHook || state.Lesson.GlideLessonActive;
}

void FlightPlanner::ExploreGlides(const BirdState& start) {
    const bool waiting = start.Grounded || start.Frozen;
    // An airborne bird tries presses over the first half of the horizon: with 300 frames, 0, 2, 4
    // and so on up to 150.
    const int lastPress = waiting ? limits_.MaxLaunchWait : limits_.HorizonFrames / 2;
    const int stride = waiting ? std::max(1, limits_.LaunchWaitStride) : kGlidePressStride;
    for (int press = 0; press <= lastPress && !OutOfBudget(); press += stride) {
        ExploreGlidesFrom(start, press);
        if (IsExcellent(best_.Score))
            return;
    }
}

// Flies one bird with the control held throughout and branches a copy at each release frame, so
// the held part is simulated once per press frame.
void FlightPlanner::ExploreGlidesFrom(const BirdState& start, int pressFrame) {
    BirdState held = start;
    for (int f = 0; f < pressFrame; ++f) {
        if (Run(held, f, kNoInput).End != FlightEnd::None)
            return;
    }
    FlightEvent event = Run(held, pressFrame, kPress);
    FlightPlan holdPlan;
    holdPlan.Inputs = {{pressFrame, true}};
    for (int release = pressFrame + 1; release < limits_.HorizonFrames && !OutOfBudget();
         ++release) {
        if (event.End != FlightEnd::None)
            break;
        // Let go in this frame, then fall (or, frozen by the lesson, glide on from there).
        BirdState released = held;
        FlightPlan releasePlan = holdPlan;
        releasePlan.Inputs.push_back({release, false});
        FlightEvent end = Run(released, release, kRelease);
        if (!released.Frozen) {
            BirdState coast = released;
            for (int g = release + 1; end.End == FlightEnd::None && g < limits_.HorizonFrames;
                 ++g) {
                end = Run(coast, g, kNoInput);
                if (end.End == FlightEnd::None)
                    end.At = coast.Position;
            }
            releasePlan.Outcome = end;
            releasePlan.Score = Score(end, 1);
            Consider(releasePlan);
        } else if (release + 1 < limits_.HorizonFrames) {
            // Frozen by the release, the bird would hang there until a press, so the plan presses
            // again a frame later and holds to the end. It is rated with two presses.
            FlightPlan again = releasePlan;
            again.Inputs.push_back({release + 1, true});
            BirdState glide = released;
            FlightEvent glideEnd = Run(glide, release + 1, kPress);
            for (int g = release + 2; glideEnd.End == FlightEnd::None && g < limits_.HorizonFrames;
                 ++g) {
                glideEnd = Run(glide, g, kNoInput);
                if (glideEnd.End == FlightEnd::None)
                    glideEnd.At = glide.Position;
            }
            again.Outcome = glideEnd;
            again.Score = Score(glideEnd, 2);
            Consider(again);
        }
        // Moves the held bird through the frame the copy released in, ready for the next release
        // frame.
        event = Run(held, release, kNoInput);
    }
    // Rates holding to the end. When the budget cut the held flight short its outcome is unknown,
    // so it is not rated.
    if (event.End != FlightEnd::None || !OutOfBudget()) {
        holdPlan.Outcome = event;
        if (event.End == FlightEnd::None)
            holdPlan.Outcome.At = held.Position;
        holdPlan.Score = Score(holdPlan.Outcome, 1);
        Consider(holdPlan);
    }
}

}  // namespace tovrin::autoplay

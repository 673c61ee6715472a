#pragma once
// FlightController: the bot's hands on the flap control. Called once between two frames, it
// reads the game (GameStateReader), checks that its plan still leads where it predicted (the
// plan is run again from the bird as it is now), plans anew when it does not, and queues the
// plan's edges for the next frame through the input system, exactly as a player's key presses
// arrive. It never moves an object or calls game logic.
//
// A plan is kept while its outcome stays the same: the same platform, the landing offset
// within kKeepTolerance of the prediction, and not rated worse. Waiting on a platform is part
// of a plan only when something in the window moves (a moving target or spike comes round).

#include <cstdint>
#include <optional>
#include <ostream>

#include "tools/autoplay/FlightPlan.h"
#include "tools/autoplay/FlightPlanner.h"
#include "tools/autoplay/GameStateReader.h"

namespace tovrin::autoplay {

struct FlightControllerStats {
    /// Plans searched, and frames the searches and checks simulated.
    std::int64_t Plans = 0;
    std::int64_t SimulatedFrames = 0;
    std::int64_t Presses = 0;
    /// The furthest slot the bird stood on in the level being played (-1 before any).
    std::int32_t FurthestSlot = -1;
};

class FlightController {
  public:
    /// A landing offset may drift this far from its prediction before the plan is remade.
    static constexpr float kKeepTolerance = 0.06f;
    /// A plan's rating may drop this much before it counts as worse.
    static constexpr double kScoreSlack = 50.0;
    /// Frames a bird may wait on a still platform, on a falling one, and when things move.
    static constexpr int kWaitWhenMoving = 192;
    static constexpr int kWaitOnFallingPlatform = 16;
    /// A plan that lands nowhere good is kept (unless it gets worse) this many frames before
    /// the search is tried again.
    static constexpr int kRetryFrames = 12;
    /// Frames between the taps that use up the flap lesson's bounces.
    static constexpr int kLessonTapGap = 3;

    /// One decision: read, keep or remake the plan, queue the next frame's input.
    /// `nextFrame`: the number (Time::frameCount while it runs) of the frame about to run;
    /// `frameSeconds`: the game seconds of the coming frames.
    void Update(std::int64_t nextFrame, double frameSeconds);
    /// Lets go of the control (between levels, or when the bird is out of play).
    void ReleaseControl();
    /// Forgets the plan and what the reader remembered (a new level).
    void Reset();

    const FlightControllerStats& stats() const { return stats_; }
    /// The plan in hand (frames from the next frame), for tests and the level check.
    const FlightPlan& plan() const { return plan_; }
    bool holding() const { return held_; }

    /// Writes one line per new plan to `trace` (nullptr: none). For diagnosis.
    void SetTrace(std::ostream* trace) { trace_ = trace; }

    /// Search limits for a reading (how long the bird may wait, how deep to search).
    static PlannerLimits LimitsFor(const GameReading& reading);

  private:
    /// The states in which nothing is planned (returns true when it dealt with the frame).
    bool HandledWithoutPlan(const GameReading& reading, const BirdState& bird,
                            std::int64_t nextFrame, double frameSeconds);
    void KeepOrRemakePlan(FlightPlanner& planner, const BirdState& bird, const GameReading& reading,
                          std::int64_t nextFrame);
    bool StillGood(const FlightPlan& checked) const;
    void Trace(std::int64_t nextFrame, const GameReading& reading, long frameRuns) const;
    void Queue(FrameInput input, double frameSeconds, std::int64_t nextFrame);

    GameStateReader reader_;
    FlightPlan plan_;
    bool hasPlan_ = false;
    /// Frame number (Time::frameCount) that the plan's frame 0 meant.
    std::int64_t planFrame_ = 0;
    std::int64_t retryFrame_ = 0;
    bool held_ = false;
    std::optional<double> lastPressClock_;
    std::int64_t lastPressFrame_ = -1000;
    FlightControllerStats stats_;
    std::ostream* trace_ = nullptr;
};

}  // namespace tovrin::autoplay

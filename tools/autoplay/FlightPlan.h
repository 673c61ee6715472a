#pragma once
// FlightPlan: the bot's inputs for the flight ahead, as edges of the flap control per frame
// (frame 0 is the next frame to run), with the outcome the prediction gave them. A tap is a
// press and a release in the same frame; a glide holds the control between a press and a
// later release.

#include <limits>
#include <vector>

#include "tools/autoplay/FlightSimulator.h"

namespace tovrin::autoplay {

struct InputEdge {
    int Frame = 0;
    bool Press = true;
    bool operator==(const InputEdge&) const = default;
};

struct FlightPlan {
    /// In frame order; within a frame a press comes before a release.
    std::vector<InputEdge> Inputs;
    FlightEvent Outcome;
    /// The planner's rating of the outcome (higher is better); -infinity for no plan.
    double Score = -std::numeric_limits<double>::infinity();

    bool empty() const { return Inputs.empty(); }
    /// The edges of frame `frame`.
    FrameInput InputAt(int frame) const {
        FrameInput input;
        for (const InputEdge& edge : Inputs) {
            if (edge.Frame != frame)
                continue;
            (edge.Press ? input.Press : input.Release) = true;
        }
        return input;
    }
    /// The last frame with an edge (-1 without any).
    int LastInputFrame() const { return Inputs.empty() ? -1 : Inputs.back().Frame; }
    /// The same plan one frame later: frame 1 becomes frame 0, edges of frame 0 are dropped.
    FlightPlan Advanced() const {
        FlightPlan next = *this;
        next.Inputs.clear();
        for (const InputEdge& edge : Inputs) {
            if (edge.Frame > 0)
                next.Inputs.push_back({edge.Frame - 1, edge.Press});
        }
        if (next.Outcome.Frame > 0)
            --next.Outcome.Frame;
        return next;
    }
    void AddTap(int frame) {
        Inputs.push_back({frame, true});
        Inputs.push_back({frame, false});
    }
};

}  // namespace tovrin::autoplay

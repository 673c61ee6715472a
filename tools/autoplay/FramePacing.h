#pragma once
// FramePacing: how the coming frames map onto physics steps. The engine runs, in every frame,
// the fixed steps that catch its fixed clock up with the game clock; with 60 frames a second
// and 50 steps a second some frames have no step. Frame 0 is the next frame to run.

#include <cmath>

namespace tovrin::autoplay {

class FramePacing {
  public:
    /// `now`: game seconds of the frame that just ran; frames of `frameSeconds` follow;
    /// physics steps `fixedStep` apart.
    FramePacing(double now, double frameSeconds, double fixedStep)
        : now_(now), frameSeconds_(frameSeconds), fixedStep_(fixedStep) {}

    /// Physics steps in frame `frame`.
    int StepsIn(int frame) const {
        return StepsDoneBy(now_ + (frame + 1) * frameSeconds_) -
               StepsDoneBy(now_ + frame * frameSeconds_);
    }
    /// Game seconds from now at which frame `frame` runs (its clock).
    float FrameTime(int frame) const { return static_cast<float>((frame + 1) * frameSeconds_); }
    /// Game seconds from now of the moving obstacles as frame `frame`'s physics sees them
    /// (moved by the previous frame's tweens).
    float ObstacleTime(int frame) const { return static_cast<float>(frame * frameSeconds_); }
    /// The frame whose clock first reaches `seconds` from now (0 for times already past).
    int FrameAt(float seconds) const {
        const int frame = static_cast<int>(std::ceil(seconds / frameSeconds_ - 1e-6)) - 1;
        return frame < 0 ? 0 : frame;
    }
    double frameSeconds() const { return frameSeconds_; }
    double fixedStep() const { return fixedStep_; }

  private:
    int StepsDoneBy(double time) const {
        return static_cast<int>(std::floor((time + 1e-9) / fixedStep_));
    }

    double now_;
    double frameSeconds_;
    double fixedStep_;
};

}  // namespace tovrin::autoplay

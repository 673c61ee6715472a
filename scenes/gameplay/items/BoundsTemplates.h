#pragma once
// Templates of the level window: the level bounds (the camera's confining polygon, which the
// bounds command sizes), the death bounds riding along with it, and the ceiling above.
//
// The death bounds are a frame around the window, DEATH_INNER_HALF_WIDTH to either side of the
// window's centre and DEATH_INNER_HALF_HEIGHT above and below it, DEATH_FRAME_DEPTH deep: a
// bird that leaves the window by any side enters the frame and dies. The window's centre is
// half a slot ahead of the last landed platform, so the frame's left edge lies 10.75 behind
// that platform and its right edge 14.75 ahead of it (past the platform after next): the first
// level's flap lesson carries the bird about 13 units before it comes down. The frame's top
// lies above the ceiling (the ceiling sits just below the game screen's top bar), so a bird
// that flies up against the ceiling is stopped there, not killed.

#include "engine/core/Template.h"

namespace tovrin {

class BoundsTemplates {
  public:
    static constexpr float DEATH_INNER_HALF_WIDTH = 12.75f;
    static constexpr float DEATH_INNER_HALF_HEIGHT = 13.0f;
    static constexpr float DEATH_FRAME_DEPTH = 20.0f;
    /// Width of the cut that makes the frame one simple polygon (too narrow for a bird).
    static constexpr float DEATH_FRAME_SLIT = 0.02f;
    static constexpr float CEILING_WIDTH = 80.0f;
    static constexpr float CEILING_THICKNESS = 1.0f;

    BoundsTemplates() = delete;

    static engine::Template LevelBounds();
    static engine::Template DeathBounds();
    static engine::Template LevelCeiling();
};

}  // namespace tovrin

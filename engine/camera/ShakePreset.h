#pragma once
// ShakePreset: a named camera shake ("LandingShakeLow"): an oscillation of the view that
// fades out linearly over its duration. Deterministic (no random numbers).

#include <string>

#include "engine/core/Math.h"

namespace engine {

struct ShakePreset {
    std::string name{};
    /// Largest offset along x and y, world units.
    Vector2 amplitude{0.1f, 0.1f};
    /// Oscillations per second.
    float frequency = 20.0f;
    /// Seconds until the shake has faded out.
    float duration = 0.3f;
    /// Advance in unscaled time (shakes while the game is paused).
    bool ignoreTimeScale = false;

    /// The offset `elapsed` seconds into the shake (zero outside 0..duration).
    Vector2 OffsetAt(float elapsed) const;
};

}  // namespace engine

#pragma once
// PlatformLandingCalculator: judges a landing from the horizontal offset between the bird and
// the platform's centre. Both the half width W of the platform's collider and the offset D
// are rounded to 2 decimals (half to even):
//   D < -W        Failed (the bird is behind the platform's left edge: it falls past it)
//   |D| <= 0.25   Perfect
//   otherwise     Success (also far right of the centre: a bird past the right edge still
//                 counts as landed)

#include "engine/core/GameObject.h"
#include "gameplay/platforms/Platform.h"
#include "gameplay/platforms/PlatformLandedState.h"

namespace tovrin {

class PlatformLandingCalculator {
  public:
    static constexpr float PerfectRadius = 0.25f;

    PlatformLandingCalculator() = delete;

    static PlatformLandedState Calculate(const Platform& platform,
                                         const engine::GameObject& player);
    /// The same for any platform object: its Platform's collider, else its first solid
    /// collider; an object without one has half width 0.
    static PlatformLandedState Calculate(const engine::GameObject& platform,
                                         const engine::GameObject& player);

    /// `value` rounded to 2 decimals, half to even, computed on the double value.
    static float RoundTo2Decimals(double value);
    /// The rounded half width of the platform's landing collider (0 without one).
    static float HalfWidth(const engine::GameObject& platform);
};

}  // namespace tovrin

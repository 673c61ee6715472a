#pragma once
// Templates of the landing effects: the dust puff (states "Normal", "Perfect", "Smoke",
// "Revive"), the perfect-landing glow and the goal platform's sparkle.

#include "engine/core/Template.h"

namespace tovrin {

class EffectTemplates {
  public:
    /// Seconds one dust animation plays before the effect rests again.
    static constexpr float DUST_DURATION = 0.4f;
    /// Seconds the goal sparkle stays before it removes itself.
    static constexpr float GOAL_GLOW_LIFETIME = 1.5f;

    EffectTemplates() = delete;

    static engine::Template LandDust();
    static engine::Template PerfectGlow();
    static engine::Template GoalPlatformGlow();
};

}  // namespace tovrin

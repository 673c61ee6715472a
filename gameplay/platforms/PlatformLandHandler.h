#pragma once
// PlatformLandHandler: the landing effects, owned by the gameplay manager: dust, the perfect
// glow, the sounds and the goal platform's glow.

#include <string_view>

#include "content/PlatformType.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "gameplay/platforms/PlatformLandEffects.h"
#include "gameplay/platforms/PlatformLandedState.h"

namespace tovrin {

class PlatformLandHandler {
  public:
    PlatformLandAnimationHandler AnimationHandler;
    PerfectGlowEffectHandler GlowEffectHandler;
    PlatformLandAudioHandler AudioHandler;
    /// Copied at the goal on a won landing (handed over by the gameplay manager).
    engine::Template GoalPlatformGlow;

    /// Creates the dust holder.
    void Init() { AnimationHandler.Init(); }
    void PlayAnimation(engine::Vector3 position, PlatformLandedState state, PlatformType type) {
        AnimationHandler.Play(position, state, type);
    }
    void PlayGlowEffect(engine::Transform& parent, PlatformLandedState state,
                        std::string_view platformSizeMark) {
        GlowEffectHandler.Play(parent, state, platformSizeMark);
    }
    std::string_view PlayAudio(PlatformLandedState state, bool isGoal) const {
        return AudioHandler.PlayAudio(state, isGoal);
    }
    /// A copy of GoalPlatformGlow at `position` (nothing without a template).
    void PlayGoalPlatformGlowEffect(engine::Vector3 position);
};

}  // namespace tovrin

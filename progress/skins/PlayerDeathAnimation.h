#pragma once
// PlayerDeathAnimation: the bird's death effect. Play(position) moves the effect there, shows
// it (its animation from the start) and hides it again after DeathDuration seconds. A Play
// while it is showing starts over from the new position.

#include "engine/anim/Animator.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "frame/BehaviorBase.h"

namespace tovrin {

class PlayerDeathAnimation : public BehaviorBase {
  public:
    float DeathDuration = 1.0f;
    /// Played from its current state's start on every Play (optional).
    engine::Ref<engine::Animator> DeathAnimation;

    void Play(engine::Vector3 position);
    /// Hides the effect.
    void Reset();

  private:
    engine::Routine HideAfterDuration(float seconds);

    engine::RoutineHandle hideRoutine_;
};

}  // namespace tovrin

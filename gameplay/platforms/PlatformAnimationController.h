#pragma once
// PlatformAnimationController: plays a platform's animator states by trigger name, only when
// the animator has a parameter of that name (so templates without the state stay silent).

#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tovrin {

class PlatformAnimationController : public engine::Component {
  public:
    engine::Ref<engine::Animator> Animator;

    /// Sets the trigger `stateName` when the animator has such a parameter; empty names and a
    /// missing animator do nothing.
    void AttemptPlayingState(std::string_view stateName);

    void Awake() override {
        if (!Animator)
            Animator = GetComponentInChildren<engine::Animator>(/*includeInactive=*/true);
    }
};

}  // namespace tovrin

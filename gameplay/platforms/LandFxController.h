#pragma once
// LandFxController: the landing dust effect. Each kind of dust is an animator state named
// after its trigger ("Normal", "Perfect", "Smoke", "Revive"); playing one moves the effect to
// the landing point, enables its animator and plays that state from the start.

#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace tovrin {

class LandFxController : public engine::Component {
  public:
    static constexpr std::string_view NORMAL_TRIGGER_STRING = "Normal";
    static constexpr std::string_view PERFECT_TRIGGER_STRING = "Perfect";
    static constexpr std::string_view SMOKE_TRIGGER_STRING = "Smoke";
    static constexpr std::string_view REVIVE_TRIGGER_STRING = "Revive";

    static int NormalTrigger() { return engine::Animator::StringToHash(NORMAL_TRIGGER_STRING); }
    static int PerfectTrigger() { return engine::Animator::StringToHash(PERFECT_TRIGGER_STRING); }
    static int SmokeTrigger() { return engine::Animator::StringToHash(SMOKE_TRIGGER_STRING); }
    static int ReviveTrigger() { return engine::Animator::StringToHash(REVIVE_TRIGGER_STRING); }

    engine::Ref<engine::Animator> Animator;

    /// Moves the effect to `position` and plays the state `triggerID` from the start.
    void PlayAnimation(int triggerID, engine::Vector3 position);
    void PlayNormalAnimation(engine::Vector3 position) { PlayAnimation(NormalTrigger(), position); }
    void PlayPerfectAnimation(engine::Vector3 position) {
        PlayAnimation(PerfectTrigger(), position);
    }
    void PlayReviveAnimation(engine::Vector3 position) { PlayAnimation(ReviveTrigger(), position); }
    void PlaySmokeAnimation(engine::Vector3 position) { PlayAnimation(SmokeTrigger(), position); }

    void Awake() override;
};

}  // namespace tovrin

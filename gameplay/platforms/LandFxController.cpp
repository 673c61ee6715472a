#include "gameplay/platforms/LandFxController.h"

#include "engine/core/GameObject.h"

namespace tovrin {

void LandFxController::Awake() {
    if (!Animator)
        Animator = GetComponentInChildren<engine::Animator>(/*includeInactive=*/true);
}

void LandFxController::PlayAnimation(int triggerID, engine::Vector3 position) {
    transform().SetPosition(position);
    if (engine::Animator* animator = Animator.Get()) {
        animator->SetEnabled(true);
        animator->Play(triggerID, 0.0f);
    }
}

}  // namespace tovrin

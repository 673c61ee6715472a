#include "gameplay/platforms/PlatformAnimationController.h"

#include "engine/core/GameObject.h"

namespace tovrin {

void PlatformAnimationController::AttemptPlayingState(std::string_view stateName) {
    engine::Animator* animator = Animator.Get();
    if (!animator || stateName.empty())
        return;
    const int hash = engine::Animator::StringToHash(stateName);
    if (animator->HasParameter(hash))
        animator->SetTrigger(hash);
}

}  // namespace tovrin

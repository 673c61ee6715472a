/*
 * Shows the effect object and hides it from a timed routine; hideRoutine_ keeps the handle of that
 * routine, which Play and Reset both stop first.
 */
#include "progress/skins/PlayerDeathAnimation.h"

#include "engine/core/GameObject.h"

namespace tovrin {

void PlayerDeathAnimation::Play(engine::Vector3 position) {
    // A hide still pending from an earlier Play would otherwise cut this showing short.
    hideRoutine_.Stop();
    transform().SetPosition(position);
    gameObject().SetActive(true);
    if (engine::Animator* animator = DeathAnimation.Get())
        animator->Play(animator->currentStateHash(), 0.0f);
    if (isActiveAndEnabled())
        hideRoutine_ = StartRoutine(HideAfterDuration(DeathDuration));
}

void PlayerDeathAnimation::Reset() {
    hideRoutine_.Stop();
    gameObject().SetActive(false);
}

engine::Routine PlayerDeathAnimation::HideAfterDuration(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    gameObject().SetActive(false);
}

}  // namespace tovrin

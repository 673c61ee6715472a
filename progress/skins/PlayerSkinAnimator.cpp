/*
 * Forwards skin events to the animator as triggers and manages one death effect per skin. The
 * effect is created lazily in PlayDeathFx and lives outside the skin's own hierarchy, so OnDestroy
 * has to remove it.
 */
#include "progress/skins/PlayerSkinAnimator.h"

#include "progress/skins/PlayerDeathAnimation.h"

namespace tovrin {

engine::Animator* PlayerSkinAnimator::Animator() {
    if (!Animator_)
        Animator_ = GetComponent<engine::Animator>();
    return Animator_.Get();
}

void PlayerSkinAnimator::Land() {
    Fire(LandTriggerId());
}

void PlayerSkinAnimator::Flap() {
    Fire(FlapTriggerId());
}

void PlayerSkinAnimator::Die(engine::Vector3 deathPosition) {
    Fire(DieTriggerId());
    PlayDeathFx(deathPosition);
}

void PlayerSkinAnimator::Fire(int triggerId) {
    if (engine::Animator* animator = Animator())
        animator->SetTrigger(triggerId);
}

void PlayerSkinAnimator::PlayDeathFx(engine::Vector3 position) {
    // Both tests matter: an existing effect is reused, and an unset prefab means a death without
    // an effect.
    if (!DeathFx_ && DeathFxPrefab_.valid()) {
        // A scene root: the bird itself is moved out of view when it dies.
        DeathFx_ = &engine::Instantiate(DeathFxPrefab_, position, 0.0f);
    }
    engine::GameObject* fx = DeathFx_.Get();
    if (!fx)
        return;
    if (auto* animation = fx->GetComponent<PlayerDeathAnimation>()) {
        animation->Play(position);
    } else {
        // An effect without PlayerDeathAnimation is just moved and shown, with no timed hide.
        fx->transform().SetPosition(position);
        fx->SetActive(true);
    }
}

void PlayerSkinAnimator::OnDestroy() {
    if (engine::GameObject* fx = DeathFx_.Get())
        engine::Destroy(*fx);
}

}  // namespace tovrin

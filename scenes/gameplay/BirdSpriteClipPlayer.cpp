#include "scenes/gameplay/BirdSpriteClipPlayer.h"

namespace tovrin {

void BirdSpriteClipPlayer::OnEnable() {
    engine::Animator* animator = Source.Get();
    if (!animator)
        return;
    stateEntered_ = animator->stateEntered.Connect(
        [this](const engine::AnimatorStateDef& state) { Show(state); });
    if (const engine::AnimatorStateDef* current = animator->currentState())
        Show(*current);
}

void BirdSpriteClipPlayer::OnDisable() {
    stateEntered_.Reset();
}

void BirdSpriteClipPlayer::Show(const engine::AnimatorStateDef& state) {
    engine::SpriteRenderer* sprite = Sprite.Get();
    if (sprite && !state.clip.empty())
        sprite->SetSprite(state.clip);
}

}  // namespace tovrin

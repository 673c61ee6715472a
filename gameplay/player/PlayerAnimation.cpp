#include "gameplay/player/PlayerAnimation.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "gameplay/environment/GameConfiguration.h"

namespace tovrin {

PlayerSkinAnimator* PlayerAnimation::CurrentSkin() const {
    const PlayerSkin* skin = Skin.Get();
    return skin ? skin->CurrentSkin() : nullptr;
}

void PlayerAnimation::Flap() {
    if (PlayerSkinAnimator* animator = CurrentSkin())
        animator->Flap();
}

void PlayerAnimation::Die(engine::Vector3 deathFxPosition) {
    if (PlayerSkinAnimator* animator = CurrentSkin())
        animator->Die(deathFxPosition);
}

void PlayerAnimation::Land(bool bounce) {
    if (PlayerSkinAnimator* animator = CurrentSkin())
        animator->Land();
    if (bounce) {
        if (PlayerSkin* skin = Skin.Get())
            PlayBounce(*skin);
    }
}

void PlayerAnimation::PlayBounce(PlayerSkin& skin) {
    engine::Transform& parent = skin.ParentTransform();
    engine::Tweens::Kill(parent);
    parent.SetLocalPosition(engine::Vector3::zero());
    const GameplayConfigurationData& tuning = GameConfiguration::Gameplay();
    engine::Tweens::LocalJump(parent, engine::Vector3::zero(), tuning.PlayerBouncePower, 1,
                              tuning.PlayerBounceDuration)
        .SetEase(engine::Ease::InOutSine);
}

}  // namespace tovrin

#pragma once
// BirdSpriteClipPlayer: shows the clip of the animator state just entered on a sprite renderer
// (the clip names a sprite of the sprite library). Scene data of the bird's skins.

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

namespace tovrin {

class BirdSpriteClipPlayer : public engine::Component {
  public:
    BirdSpriteClipPlayer(engine::SpriteRenderer& sprite, engine::Animator& animator)
        : Sprite(&sprite), Source(&animator) {}

    engine::Ref<engine::SpriteRenderer> Sprite;
    engine::Ref<engine::Animator> Source;

    void OnEnable() override;
    void OnDisable() override;

  private:
    void Show(const engine::AnimatorStateDef& state);

    engine::Subscription stateEntered_;
};

}  // namespace tovrin

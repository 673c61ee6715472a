#pragma once
// PlatformGlowEffect: the flash under the bird on a perfect landing. Its fade value (the
// sprite material's "_SpriteFade", per instance) rises from 0 to 1 over FadeInDuration and
// falls back to 0 over FadeOutDuration.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

namespace tovrin {

class PlatformGlowEffect : public engine::Component {
  public:
    static constexpr std::string_view SPRITE_FADE_PROPERTY = "_SpriteFade";

    /// The glow sprite; its per-instance "_SpriteFade" value carries the fade.
    engine::Ref<engine::SpriteRenderer> Renderer;
    /// Not read (the sprite's own colour is used).
    engine::Color GlowColor = engine::Color::yellow();
    float FadeInDuration = 0.1f;
    float FadeOutDuration = 0.6f;

    /// 0 to 1, then FadeOut on completion. A fade already running is replaced.
    void FadeIn();
    /// 1 to 0.
    void FadeOut();
    void SetFadeValue(float value);
    float FadeValue() const { return FadeValue_; }
    void PlayAnimation() { FadeIn(); }

    void Awake() override;
    void OnDestroy() override;

  private:
    float FadeValue_ = 0.0f;
};

}  // namespace tovrin

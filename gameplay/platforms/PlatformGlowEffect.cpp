#include "gameplay/platforms/PlatformGlowEffect.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace tovrin {

void PlatformGlowEffect::Awake() {
    if (!Renderer)
        Renderer = GetComponentInChildren<engine::SpriteRenderer>(/*includeInactive=*/true);
}

void PlatformGlowEffect::SetFadeValue(float value) {
    FadeValue_ = value;
    if (engine::SpriteRenderer* renderer = Renderer.Get())
        renderer->SetFloat(SPRITE_FADE_PROPERTY, value);
}

void PlatformGlowEffect::FadeIn() {
    engine::Tweens::Kill(*this);
    SetFadeValue(0.0f);
    engine::Tweens::ToFloat(
        *this, [this] { return FadeValue_; }, [this](float value) { SetFadeValue(value); }, 1.0f,
        FadeInDuration)
        .SetEase(engine::Ease::Linear)
        .OnComplete([this] { FadeOut(); });
}

void PlatformGlowEffect::FadeOut() {
    engine::Tweens::Kill(*this);
    SetFadeValue(1.0f);
    engine::Tweens::ToFloat(
        *this, [this] { return FadeValue_; }, [this](float value) { SetFadeValue(value); }, 0.0f,
        FadeOutDuration)
        .SetEase(engine::Ease::Linear);
}

void PlatformGlowEffect::OnDestroy() {
    engine::Tweens::Kill(*this);
}

}  // namespace tovrin

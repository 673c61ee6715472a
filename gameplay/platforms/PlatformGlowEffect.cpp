#include "gameplay/platforms/PlatformGlowEffect.h"

#include "engine/tween/Tweens.h"

namespace tovrin {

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

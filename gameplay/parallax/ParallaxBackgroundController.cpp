#include "gameplay/parallax/ParallaxBackgroundController.h"

namespace tovrin {

void ParallaxBackgroundController::Setup(engine::GameObject* target) {
    Target = target;
    for (const engine::Ref<ParallaxBackground>& layer : Backgrounds) {
        if (ParallaxBackground* background = layer.Get())
            background->Setup(target);
    }
}

void ParallaxBackgroundController::RemoveParallax() {
    engine::Destroy(gameObject());
}

void ParallaxBackgroundController::SetBottomForegroundHeight(float height) {
    engine::SpriteRenderer* strip = BottomForegroundSprite.Get();
    if (!strip)
        return;
    strip->SetSize({strip->size().x, height});
}

void ParallaxBackgroundController::Start() {
    if (AutoSetup)
        Setup(Target.Get());
}

void ParallaxBackgroundController::LateUpdate() {
    for (const engine::Ref<ParallaxBackground>& layer : Backgrounds) {
        if (ParallaxBackground* background = layer.Get())
            background->Tick();
    }
}

}  // namespace tovrin

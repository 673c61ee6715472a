#include "gameplay/platforms/LandFx.h"

#include "engine/core/GameObject.h"

namespace tovrin {

LandFxController* LandFx::Instance() {
    if (!Fx && FxPrefab.valid()) {
        engine::GameObject& made = engine::Instantiate(FxPrefab);
        Fx = made.GetComponent<LandFxController>();
    }
    return Fx.Get();
}

void LandFx::Play(engine::Vector3 position, PlatformVisualEffectType visualEffectType) {
    LandFxController* fx = Instance();
    if (!fx)
        return;
    fx->gameObject().SetActive(true);
    switch (visualEffectType) {
        case PlatformVisualEffectType::Landed:
            fx->PlayNormalAnimation(position);
            break;
        case PlatformVisualEffectType::Perfect:
            fx->PlayPerfectAnimation(position);
            break;
        case PlatformVisualEffectType::Revive:
            fx->PlayReviveAnimation(position);
            break;
    }
}

}  // namespace tovrin

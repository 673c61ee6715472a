#pragma once
// PlayerTrailEffect: the bird's flight trail, a scene object shown while airborne.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace tovrin {

class PlayerTrailEffect {
  public:
    engine::Ref<engine::GameObject> TrailEffect;

    /// Changes the object's active state only when it differs.
    void SetActive(bool isActive) {
        engine::GameObject* trail = TrailEffect.Get();
        if (trail && trail->activeSelf() != isActive)
            trail->SetActive(isActive);
    }
    bool IsActive() const {
        const engine::GameObject* trail = TrailEffect.Get();
        return trail && trail->activeSelf();
    }
};

}  // namespace tovrin

#include "gameplay/platforms/Platform.h"

namespace tovrin {

void Platform::Awake() {
    if (!Body)
        Body = GetComponent<engine::Rigidbody2D>();
    if (!BodyCollider) {
        for (engine::Collider* collider : GetComponents<engine::Collider>()) {
            if (!collider->isTrigger()) {
                BodyCollider = collider;
                break;
            }
        }
    }
}

void Platform::SetIsInverted(bool isInverted) {
    transform().SetLocalRotation(isInverted ? 180.0f : 0.0f);
    IsInverted_ = isInverted;
}

void Platform::ResetPlatform() {
    transform().SetPosition(engine::Vector3{0.0f, 0.0f, 0.0f});
    if (engine::Rigidbody2D* body = Body.Get()) {
        body->SetBodyType(engine::RigidbodyType2D::Kinematic);
        // A platform that fell keeps its speed otherwise, and a kinematic body with a speed
        // drifts away when it is spawned again.
        body->SetVelocity({0.0f, 0.0f});
        body->SetAngularVelocity(0.0f);
    }
    SetColliderEnabled(true);
    SetTopGlowEnabled(false);
}

void Platform::SetPlatformPosition(engine::Vector2 position) {
    transform().SetPosition(engine::Vector3{position.x, position.y, 0.0f});
}

void Platform::SetPlatformScale(float scale) {
    engine::Vector3 local = transform().localScale();
    local.x = scale;
    transform().SetLocalScale(local);
}

void Platform::SetColliderEnabled(bool isColliderEnabled) {
    if (engine::Collider* collider = BodyCollider.Get())
        collider->SetEnabled(isColliderEnabled);
}

void Platform::SetTopGlowEnabled(bool isTopGlowEnabled) {
    if (engine::GameObject* glow = TopGlow.Get())
        glow->SetActive(isTopGlowEnabled);
}

}  // namespace tovrin

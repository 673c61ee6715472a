#include "gameplay/level/DeathBounds.h"

#include "engine/core/GameObject.h"

namespace tovrin {

void DeathBounds::Awake() {
    if (!BodyCollider)
        BodyCollider = GetComponent<engine::PolygonCollider2D>();
}

void DeathBounds::Init(engine::Transform& parent) {
    transform().SetParent(parent, /*worldPositionStays=*/false);
}

void DeathBounds::SetVerticalOffset(float offset) {
    if (engine::PolygonCollider2D* collider = BodyCollider.Get())
        collider->SetOffset({0.0f, offset});
}

engine::Vector2 DeathBounds::GetDeathPosition(engine::Vector2 origin) const {
    if (const engine::PolygonCollider2D* collider = BodyCollider.Get())
        return collider->ClosestPoint(origin);
    return origin;
}

}  // namespace tovrin

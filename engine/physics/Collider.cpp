/*
 * Connects a collider component to the physics world: enabling attaches it, disabling detaches it,
 * and destruction makes the world forget it. Setters that alter geometry pass through
 * GeometryChanged, which asks the world for a rebuild only while the collider is registered. Point
 * tests read the built fixtures, whereas bounds are computed afresh from LocalShapes and the
 * Transform.
 */
#include "engine/physics/Collider.h"

#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorldInternal.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/ShapeGeometryInternal.h"

namespace engine {

Collider::Collider(const ColliderDef& def)
    : offset_(def.offset), isTrigger_(def.isTrigger), material_(def.material) {}

Collider::~Collider() = default;

void Collider::Awake() {}

void Collider::OnEnable() {
    auto* world = detail::PhysicsWorld::Current();
    if (!world)
        return;
    registered_ = true;
    world->Attach(*this);
}

void Collider::OnDisable() {
    registered_ = false;
    if (auto* world = detail::PhysicsWorld::Existing())
        world->Detach(*this);
}

void Collider::OnDestroy() {
    if (auto* world = detail::PhysicsWorld::Existing())
        world->Forget(*this);
}

void Collider::GeometryChanged() {
    // While disabled, the new values are only stored; OnEnable attaches the collider with them
    // later.
    if (!registered_)
        return;
    if (auto* world = detail::PhysicsWorld::Existing())
        world->Rebuild(*this);
}

void Collider::SetIsTrigger(bool isTrigger) {
    if (isTrigger_ == isTrigger)
        return;
    isTrigger_ = isTrigger;
    GeometryChanged();
}

void Collider::SetOffset(Vector2 offset) {
    if (offset_ == offset)
        return;
    offset_ = offset;
    GeometryChanged();
}

void Collider::SetMaterial(const PhysicsMaterial2D& material) {
    material_ = material;
    // Surface values are written straight to the fixtures, so no rebuild is needed.
    for (b2Fixture* f : fixtures_) {
        f->SetFriction(material.friction);
        f->SetRestitution(material.bounciness);
    }
}

Rigidbody2D* Collider::attachedRigidbody() const {
    if (body_)
        return body_;
    // Having its own static body means no rigidbody carries it, so the parent search is skipped.
    if (ownBody_)
        return nullptr;
    // Without a shape: the body it would move with.
    return GetComponentInParent<Rigidbody2D>();
}

Bounds Collider::bounds() const {
    return detail::BoundsOf(detail::ShapesInWorld(LocalShapes(), transform()));
}

bool Collider::OverlapPoint(Vector2 point) const {
    // A collider may consist of several convex pieces; a hit in one is enough.
    for (const b2Fixture* f : fixtures_) {
        if (f->TestPoint(detail::ToB2(point)))
            return true;
    }
    return false;
}

bool Collider::IsTouching(const Collider& other) const {
    auto* world = detail::PhysicsWorld::Existing();
    return world && world->IsTouching(*this, other);
}

}  // namespace engine

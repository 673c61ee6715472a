/*
 * Holds one contact from the receiver's side and looks up bodies, objects and transforms on demand
 * through its two collider references.
 */
#include "engine/physics/Collision.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

Collision::Collision(Collider& self, Collider& other, std::vector<ContactPoint2D> contacts,
                     Vector2 relativeVelocity)
    : self_(self),
      other_(other),
      contacts_(std::move(contacts)),
      relativeVelocity_(relativeVelocity) {}

// A destroyed collider gives nullptr here, whereas collider() throws for it.
Rigidbody2D* Collision::rigidbody() const {
    return other_ ? other_->attachedRigidbody() : nullptr;
}

Rigidbody2D* Collision::otherRigidbody() const {
    return self_ ? self_->attachedRigidbody() : nullptr;
}

GameObject& Collision::gameObject() const {
    return other_->gameObject();
}

Transform& Collision::transform() const {
    return other_->transform();
}

}  // namespace engine

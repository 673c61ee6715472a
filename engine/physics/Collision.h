#pragma once
// Collision: what OnCollisionEnter/Stay/Exit are told about a contact, from the receiving
// object's side. "collider" is the other object's collider, "otherCollider" the receiver's
// own (the usual naming of engine physics callbacks).

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody2D;
class Transform;

struct ContactPoint2D {
    Vector2 point{};
    /// Unit normal pointing from the other collider towards the receiver (up for a body
    /// resting on the ground).
    Vector2 normal{};
    /// Negative when the shapes overlap.
    float separation = 0.0f;
};

class Collision {
  public:
    Collision(Collider& self, Collider& other, std::vector<ContactPoint2D> contacts,
              Vector2 relativeVelocity);

    /// The other object's collider. Throws MissingReferenceError if it was destroyed during
    /// this callback.
    Collider& collider() const { return *other_; }
    /// The receiver's own collider.
    Collider& otherCollider() const { return *self_; }
    /// The other collider's rigidbody, or nullptr for a static collider.
    Rigidbody2D* rigidbody() const;
    /// The receiver's rigidbody, or nullptr.
    Rigidbody2D* otherRigidbody() const;
    /// The other collider's object and transform.
    GameObject& gameObject() const;
    Transform& transform() const;

    /// Contact points in world space (empty for an Exit).
    const std::vector<ContactPoint2D>& contacts() const { return contacts_; }
    int contactCount() const { return static_cast<int>(contacts_.size()); }
    /// Throws std::out_of_range for a bad index.
    const ContactPoint2D& GetContact(int index) const { return contacts_.at(index); }
    /// Velocity of the other body minus the receiver's: when the contact began (Enter), after
    /// the step (Stay); zero for an Exit.
    Vector2 relativeVelocity() const { return relativeVelocity_; }

  private:
    Ref<Collider> self_;
    Ref<Collider> other_;
    std::vector<ContactPoint2D> contacts_;
    Vector2 relativeVelocity_;
};

/// The engine's 2D contact type, under the name the physics callbacks use.
using Collision2D = Collision;

}  // namespace engine

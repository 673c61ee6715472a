#pragma once
// Collider: the base of the 2D collider components (BoxCollider2D, CircleCollider2D,
// PolygonCollider2D). A collider gives its object a shape in the physics world.
//
// Attachment: a collider belongs to the nearest Rigidbody2D on its object or an ancestor and
// moves with that body; without one it gets a static body of its own that follows its
// Transform. Geometry is in the object's local space (offset included) and follows the
// Transform's scale; changes of size, offset, scale, layer or isTrigger rebuild the shape
// (at once when set here, before the next physics step when they come from the Transform).
//
// Contacts: colliding pairs send OnCollisionEnter/Stay/Exit, pairs where either collider is a
// trigger send OnTriggerEnter/Stay/Exit, to the components of both objects (and to the
// attached rigidbody's object when that is another one) after each physics step. At least one
// of the two must be on a dynamic body (static and kinematic shapes never touch each other).
// A disabled collider, or one on an inactive object or an unsimulated body, has no shape: it
// neither collides nor reports. Disabling it mid-contact ends its pairs: both objects get the
// Exit after the next step, provided both colliders still exist; an object that was
// destroyed gets nothing, and nor does its partner for that pair.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Bounds.h"

class b2Body;
class b2Fixture;

namespace engine {

class Rigidbody2D;

namespace detail {
class PhysicsWorld;
}

/// Surface of a collider. Friction is Coulomb friction (0: ice); bounciness 0..1 restitution.
struct PhysicsMaterial2D {
    float friction = 0.4f;
    float bounciness = 0.0f;
    constexpr bool operator==(const PhysicsMaterial2D&) const = default;
};

/// Settings shared by every collider type (each type's definition repeats them).
struct ColliderDef {
    Vector2 offset{};
    bool isTrigger = false;
    PhysicsMaterial2D material{};
};

/// One convex piece of a collider's geometry, in the object's local space.
struct ColliderShape {
    enum class Kind { Circle, Polygon };
    Kind kind = Kind::Polygon;
    Vector2 center{};             ///< circle
    float radius = 0.0f;          ///< circle
    std::vector<Vector2> points;  ///< polygon: 3..8 points of a convex outline
    bool operator==(const ColliderShape&) const = default;
};

class Collider : public Component {
  public:
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool isTrigger);
    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 offset);
    const PhysicsMaterial2D& material() const { return material_; }
    void SetMaterial(const PhysicsMaterial2D& material);

    /// The rigidbody this collider moves with, or nullptr when it is static on its own.
    Rigidbody2D* attachedRigidbody() const;
    /// World-space box around the shape, from the Transform as it is now (also while the
    /// collider is disabled). Exact: no collision margin is added.
    Bounds bounds() const;
    /// Whether a world point lies inside the shape now (false while the collider has no shape).
    bool OverlapPoint(Vector2 point) const;
    /// Whether this collider is in contact with `other` after the last physics step.
    bool IsTouching(const Collider& other) const;
    /// Whether the collider has a shape in the physics world (enabled, active, simulated).
    bool HasShape() const { return !fixtures_.empty(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  protected:
    explicit Collider(const ColliderDef& def);
    /// The collider's convex pieces in the object's local space, offset included.
    virtual std::vector<ColliderShape> LocalShapes() const = 0;
    /// Call after a change of the geometry: rebuilds the shape now if it has one.
    void GeometryChanged();

  private:
    friend class detail::PhysicsWorld;

    Vector2 offset_;
    bool isTrigger_;
    PhysicsMaterial2D material_;

    // Owned by the physics world.
    Rigidbody2D* body_ = nullptr;  ///< the rigidbody holding our fixtures, if any
    b2Body* ownBody_ = nullptr;    ///< our own static body when there is no rigidbody
    std::vector<b2Fixture*> fixtures_;
    std::vector<ColliderShape> builtShapes_;  ///< in body space, as last built
    int builtLayer_ = -1;
    bool registered_ = false;
};

/// The engine's 2D collider type, under the name the physics callbacks use.
using Collider2D = Collider;

}  // namespace engine

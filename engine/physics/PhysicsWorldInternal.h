#pragma once
// Internal: the per-Engine 2D physics world (an Engine extension over b2World).
//
// Design note. Box2D reports contacts per fixture pair, from inside b2World::Step (begin,
// end) and from outside it (end, when a fixture or body goes away or a body changes type).
// Component callbacks must not run at those moments, so the listener only counts touching
// fixture contacts per collider pair and flags the pair's changes; Dispatch() turns the flags
// into Enter / Stay / Exit after the step, in the order of the pairs' instance ids (the
// creation order of the colliders), which keeps runs deterministic. A pair that ends and
// touches again before the next dispatch (a body changing type, a shape being rebuilt) just
// stays. Each delivery first checks, through weak references, that both colliders still live,
// so a callback that destroys an object never leads to a callback on it.

#include <box2d/b2_time_of_impact.h>
#include <box2d/box2d.h>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collision.h"

namespace engine {

class Engine;
class Collider;
class Rigidbody2D;
enum class RigidbodyType2D;

namespace detail {

/// Box2D's body type for a rigidbody's.
b2BodyType ToB2(RigidbodyType2D type);

class PhysicsWorld final : public b2ContactListener, public b2ContactFilter {
  public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// The current Engine's world (created on first use); nullptr without an Engine.
    static PhysicsWorld* Current();
    /// The current Engine's world if it was made already (for teardown paths, which must not
    /// create one), else nullptr.
    static PhysicsWorld* Existing();

    b2World& world() { return world_; }

    // Settings (see Physics2D).
    int velocityIterations = 8;
    int positionIterations = 3;
    float kinematicTeleportDistance = 1.0f;
    bool queriesHitTriggers = true;
    void SetLayerCollision(int layerA, int layerB, bool collide);
    bool LayersCollide(int layerA, int layerB) const;

    // Rigidbody2D and Collider lifecycle.
    void CreateBody(Rigidbody2D& body);
    void DestroyBody(Rigidbody2D& body);
    void Register(Rigidbody2D& body);
    void Unregister(Rigidbody2D& body);
    /// Gives the collider its shape on the right body (after detaching it from any other).
    void Attach(Collider& collider);
    void Detach(Collider& collider);
    /// Detaches and drops the collider from the world's lists (it is being destroyed).
    void Forget(Collider& collider);
    /// Rebuilds the shape if the collider has one.
    void Rebuild(Collider& collider);
    /// Re-attaches the colliders of `body`'s object and its children that should move with it.
    void AdoptColliders(Rigidbody2D& body);
    /// Colliders on `body` get re-attached elsewhere before the next step.
    void ReleaseColliders(Rigidbody2D& body);
    /// Called around a change that drops Box2D contacts, so they come back before the next
    /// dispatch.
    void ContactsInvalidated() { findNewContacts_ = true; }

    bool IsTouching(const Collider& a, const Collider& b) const;
    /// Sets the body's mass as asked (Box2D derives it from the shapes otherwise).
    void ApplyMass(Rigidbody2D& body);

    /// The fixed-step hook: sync in, step, sync out, dispatch.
    void Step();

    // b2ContactListener
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    // b2ContactFilter: Box2D's category bits, then the layer matrix.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

  private:
    struct PairKey {
        std::uint64_t first;
        std::uint64_t second;
        auto operator<=>(const PairKey&) const = default;
    };
    struct ContactSnapshot {
        std::vector<ContactPoint2D> pointsForFirst;  ///< normals towards `first`
        Vector2 relativeVelocityForFirst;            ///< second's velocity minus first's
    };
    struct Pair {
        Ref<Collider> first;
        Ref<Collider> second;
        bool trigger = false;
        int touching = 0;
        bool entered = false;  ///< Enter delivered
        bool beginPending = false;
        bool endPending = false;
        ContactSnapshot atBegin;
        std::vector<b2Contact*> contacts;
    };

    static PairKey KeyFor(const Collider& a, const Collider& b);
    static ContactSnapshot Snapshot(b2Contact& contact, bool firstIsA);
    ContactSnapshot CurrentSnapshot(const Pair& pair) const;

    void SyncBeforeStep();
    void SyncAfterStep();
    void SyncBodyIn(Rigidbody2D& body, float step);
    void SyncBodyOut(Rigidbody2D& body);
    void SyncOwnBody(Collider& collider);
    void DetectPassedTriggers(Rigidbody2D& body, const b2Transform& start);
    void Dispatch();
    void Deliver(Pair& pair, int kind);

    b2World world_;
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Collider*> colliders_;
    std::map<PairKey, Pair> pairs_;
    std::uint32_t layerMasks_[32];
    bool findNewContacts_ = false;
    std::vector<b2Transform> stepStart_;  ///< per bodies_ entry, for the trigger sweep
};

}  // namespace detail
}  // namespace engine

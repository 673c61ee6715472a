/*
 * Keeps a Box2D world in step with the game's Transforms, rigidbodies and colliders. Each fixed
 * step rebuilds changed colliders, copies Transform changes into the bodies, steps Box2D, copies
 * the results back and only then runs the callbacks. Begin and end events from Box2D are merely
 * recorded in pairs_, keyed by the two instance ids, because a Box2D world must not be changed
 * from inside its own contact callbacks; Dispatch later turns the records into enter, stay and
 * exit calls. A collider's fixtures sit either on a rigidbody's body or on a static body of its
 * own.
 */
#include "engine/physics/PhysicsWorldInternal.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/ShapeGeometryInternal.h"

namespace engine::detail {
namespace {

// The values index the two hook tables below, so all three must keep the same order.
enum DeliveryKind { kEnter = 0, kStay = 1, kExit = 2 };

constexpr const char* kCollisionHooks[] = {"OnCollisionEnter", "OnCollisionStay",
                                           "OnCollisionExit"};
constexpr const char* kTriggerHooks[] = {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"};

Collider* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}

// Drops z, which physics does not use; SyncBodyOut keeps the Transform's own z when it writes a
// position back.
Vector2 WorldPosition(const Transform& t) {
    Vector3 p = t.position();
    return {p.x, p.y};
}

/// Collects fixtures overlapping an AABB.
class FixtureQuery final : public b2QueryCallback {
  public:
    bool ReportFixture(b2Fixture* fixture) override {
        found.push_back(fixture);
        return true;
    }
    std::vector<b2Fixture*> found;
};

// Works on a by-value copy, so the caller's points keep their normals, which face the first
// collider of the pair.
std::vector<ContactPoint2D> Mirrored(std::vector<ContactPoint2D> points) {
    for (auto& p : points) p.normal = -p.normal;
    return points;
}

}  // namespace

b2BodyType ToB2(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        case RigidbodyType2D::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

PhysicsWorld::PhysicsWorld(Engine& engine) : world_(b2Vec2(0.0f, -9.81f)) {
    // All bits set means that every layer collides with every other until SetLayerCollision clears
    // a bit.
    std::fill(std::begin(layerMasks_), std::end(layerMasks_), ~0u);
    world_.SetContactListener(this);
    world_.SetContactFilter(this);
    engine.AddFixedStepHook([this] { Step(); });
}

PhysicsWorld::~PhysicsWorld() {
    // world_ is destroyed only after this body has run; unhooked, it can no longer call into a
    // PhysicsWorld that is being torn down.
    world_.SetContactListener(nullptr);
    world_.SetContactFilter(nullptr);
}

// Unlike Current(), this can give nullptr even when there is an Engine, so callers must check for
// that.
PhysicsWorld* PhysicsWorld::Existing() {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? engine->FindExtension<PhysicsWorld>() : nullptr;
}

PhysicsWorld* PhysicsWorld::Current() {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? &engine->Extension<PhysicsWorld>() : nullptr;
}

// --- layers -------------------------------------------------------------------------------

void PhysicsWorld::SetLayerCollision(int layerA, int layerB, bool collide) {
    // The range check also keeps the array index and the shift below valid.
    if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31)
        return;
    // Run for both layers so that the table stays symmetric and LayersCollide needs to read one
    // entry only. For layers 3 and 5, bit 5 of mask 3 and bit 3 of mask 5 change together.
    auto set = [collide](std::uint32_t& mask, int bit) {
        mask = collide ? (mask | (1u << bit)) : (mask & ~(1u << bit));
    };
    set(layerMasks_[layerA], layerB);
    set(layerMasks_[layerB], layerA);
    // Box2D does not ask the filter again about existing contacts unless they are flagged, so
    // without this a change would miss shapes that already touch.
    for (Collider* c : colliders_) {
        for (b2Fixture* f : c->fixtures_) f->Refilter();
    }
}

bool PhysicsWorld::LayersCollide(int layerA, int layerB) const {
    if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31)
        return true;
    return (layerMasks_[layerA] & (1u << layerB)) != 0;
}

bool PhysicsWorld::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    // Box2D's own filter has 16 category bits; layers are 32, so they are checked here.
    Collider* x = ColliderOf(a);
    // The layers are those captured by Attach, not the live ones; SyncBeforeStep rebuilds a
    // collider whose layer has changed. A fixture without a collider collides with everything.
    Collider* y = ColliderOf(b);
    return !x || !y || LayersCollide(x->builtLayer_, y->builtLayer_);
}

// --- bodies -------------------------------------------------------------------------------

void PhysicsWorld::CreateBody(Rigidbody2D& rb) {
    // Makes a repeated call harmless: an existing body, with its fixtures and velocity, is kept.
    if (rb.body_)
        return;
    const Rigidbody2DDef& d = rb.def_;
    const Transform& t = rb.transform();
    b2BodyDef def;
    def.type = ToB2(d.bodyType);
    def.position = detail::ToB2(WorldPosition(t));
    def.angle = t.rotation() * Mathf::Deg2Rad;
    def.linearVelocity = detail::ToB2(d.velocity);
    def.angularVelocity = d.angularVelocity * Mathf::Deg2Rad;
    def.linearDamping = d.linearDrag;
    def.angularDamping = d.angularDrag;
    def.gravityScale = d.gravityScale;
    // Only rotation can be frozen by Box2D itself; frozen position axes are handled after each
    // step in SyncBodyOut.
    def.fixedRotation = HasConstraint(d.constraints, RigidbodyConstraints2D::FreezeRotation);
    def.bullet = d.collisionDetectionMode == CollisionDetectionMode2D::Continuous;
    def.enabled = false;  // until OnEnable
    rb.body_ = world_.CreateBody(&def);
    ApplyMass(rb);
}

void PhysicsWorld::DestroyBody(Rigidbody2D& rb) {
    if (!rb.body_)
        return;
    // Must come first: Detach destroys the fixtures through this body, and destroying the body
    // would free them and leave the colliders with dangling pointers.
    ReleaseColliders(rb);
    world_.DestroyBody(rb.body_);
    rb.body_ = nullptr;
}

void PhysicsWorld::Register(Rigidbody2D& rb) {
    // A body listed twice would be synchronised twice in each step.
    if (std::find(bodies_.begin(), bodies_.end(), &rb) == bodies_.end())
        bodies_.push_back(&rb);
}

void PhysicsWorld::Unregister(Rigidbody2D& rb) {
    std::erase(bodies_, &rb);
}

// Gives a dynamic body the mass in def_ whatever its shapes are. Attach creates fixtures with
// density 1, so the reset yields a mass equal to their area, of which only the proportions are
// kept. Shapes with mass 4 and inertia 2, under a requested mass of 10, end up with inertia 2 * 10
// / 4 = 5. It has to run again whenever fixtures are added or removed.
void PhysicsWorld::ApplyMass(Rigidbody2D& rb) {
    b2Body* body = rb.body_;
    if (!body || body->GetType() != b2_dynamicBody)
        return;
    body->ResetMassData();
    b2MassData data;
    body->GetMassData(&data);
    // The floor keeps the mass positive; Box2D would replace a mass of zero or less with 1.
    float mass = std::max(rb.def_.mass, 0.0001f);
    // Keep the shapes' distribution of mass, scaled to the mass asked for.
    data.I = data.mass > 0.0f ? data.I * (mass / data.mass) : 0.0f;
    data.mass = mass;
    body->SetMassData(&data);
}

// --- colliders ----------------------------------------------------------------------------

void PhysicsWorld::Attach(Collider& collider) {
    // Detaching first lets Rebuild and SyncBeforeStep use this method on a collider that is
    // already attached. Detach leaves the collider in colliders_, so the search avoids a second
    // entry.
    Detach(collider);
    if (std::find(colliders_.begin(), colliders_.end(), &collider) == colliders_.end())
        colliders_.push_back(&collider);

    Rigidbody2D* rb = collider.GetComponentInParent<Rigidbody2D>();
    if (rb && !rb->body_)
        rb = nullptr;  // not made yet: static for now, adopted when it wakes
    const Transform& own = collider.transform();
    b2Body* body;
    if (rb) {
        body = rb->body_;
        collider.body_ = rb;
        // Shapes are kept relative to the rigidbody's Transform, so a collider on a child object
        // keeps its offset from the body.
        collider.builtShapes_ = ShapesInBodySpace(collider.LocalShapes(), own, rb->transform());
    } else {
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = detail::ToB2(WorldPosition(own));
        def.angle = own.rotation() * Mathf::Deg2Rad;
        body = world_.CreateBody(&def);
        collider.ownBody_ = body;
        // The body sits on the collider's own Transform, so that Transform serves as both source
        // and reference.
        collider.builtShapes_ = ShapesInBodySpace(collider.LocalShapes(), own, own);
    }
    // Remembered for ShouldCollide, and for SyncBeforeStep to notice a change of layer.
    collider.builtLayer_ = collider.gameObject().layer();

    b2FixtureDef def;
    def.density = 1.0f;
    def.friction = collider.material_.friction;
    def.restitution = collider.material_.bounciness;
    def.isSensor = collider.isTrigger_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    for (const ColliderShape& shape : collider.builtShapes_) {
        // Locals are enough here, because CreateFixture clones the shape it is given.
        b2PolygonShape polygon;
        b2CircleShape circle;
        bool made = shape.kind == ColliderShape::Kind::Circle
                        ? MakeCircle(shape.center, shape.radius, circle)
                        : MakePolygon(shape.points, polygon);
        // A shape that cannot be built is skipped but stays in builtShapes_, so SyncBeforeStep
        // does not take it for a change and rebuild the collider in each step.
        if (!made)
            continue;
        def.shape = shape.kind == ColliderShape::Kind::Circle ? static_cast<b2Shape*>(&circle)
                                                              : static_cast<b2Shape*>(&polygon);
        collider.fixtures_.push_back(body->CreateFixture(&def));
    }
    // CreateFixture recomputes the body's mass from density, so the requested mass has to be put
    // back.
    if (rb)
        ApplyMass(*rb);
    findNewContacts_ = true;
}

void PhysicsWorld::Detach(Collider& collider) {
    // The collider's own static body comes first, then its rigidbody's. With neither, only the
    // bookkeeping below is reset, so detaching twice does no harm.
    b2Body* body = collider.ownBody_ ? collider.ownBody_
                   : collider.body_  ? collider.body_->body_
                                     : nullptr;
    if (body) {
        // Ends the fixtures' contacts (EndContact), which ends the collider's pairs.
        for (b2Fixture* f : collider.fixtures_) body->DestroyFixture(f);
    }
    // The pointers dangle once the fixtures are destroyed, and SetLayerCollision walks this list.
    collider.fixtures_.clear();
    if (collider.ownBody_)
        world_.DestroyBody(collider.ownBody_);
    collider.ownBody_ = nullptr;
    // Kept in a local because the link is cut before the mass is worked out again for the shapes
    // that remain.
    Rigidbody2D* rb = collider.body_;
    collider.body_ = nullptr;
    if (rb)
        ApplyMass(*rb);
}

// Detach alone is not enough when a collider goes away for good: it would stay in colliders_, and
// SyncBeforeStep would go on using the pointer.
void PhysicsWorld::Forget(Collider& collider) {
    Detach(collider);
    std::erase(colliders_, &collider);
}

void PhysicsWorld::Rebuild(Collider& collider) {
    // A collider that is not attached needs no rebuild, since Attach reads its current shapes and
    // material when it is attached.
    if (collider.body_ || collider.ownBody_)
        Attach(collider);
}

void PhysicsWorld::AdoptColliders(Rigidbody2D& rb) {
    for (Collider* c : rb.GetComponentsInChildren<Collider>()) {
        // Colliders below rb that resolve to a different Rigidbody2D, such as a nested one, are
        // left to that body.
        if (c->registered_ && c->body_ != &rb && c->GetComponentInParent<Rigidbody2D>() == &rb)
            Attach(*c);
    }
}

void PhysicsWorld::ReleaseColliders(Rigidbody2D& rb) {
    // Detached now; SyncBeforeStep attaches the ones still enabled to their new body.
    for (Collider* c : colliders_) {
        // Detach does not alter colliders_, which keeps this loop valid.
        if (c->body_ == &rb)
            Detach(*c);
    }
}

bool PhysicsWorld::IsTouching(const Collider& a, const Collider& b) const {
    auto it = pairs_.find(KeyFor(a, b));
    // touching counts fixture contacts, so one is enough. A pair added by DetectPassedTriggers has
    // a count of 0 and is not reported as touching.
    return it != pairs_.end() && it->second.touching > 0;
}

// --- step ---------------------------------------------------------------------------------

void PhysicsWorld::Step() {
    // The order matters: colliders are brought up to date before the bodies move, and Transforms
    // are written before Dispatch, so callbacks see the poses after the step.
    const float step = Time::fixedDeltaTime();
    SyncBeforeStep();
    stepStart_.resize(bodies_.size());
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        SyncBodyIn(*bodies_[i], step);
        // Taken after SyncBodyIn, so a teleport is not part of the path that DetectPassedTriggers
        // sweeps.
        stepStart_[i] = bodies_[i]->body_->GetTransform();
    }
    // Teleports, new shapes and type changes leave pairs in Box2D's move buffer; turning them
    // into contacts now lets this step's collide pass report them.
    const_cast<b2ContactManager&>(world_.GetContactManager()).FindNewContacts();
    findNewContacts_ = false;
    world_.Step(step, velocityIterations, positionIterations);
    SyncAfterStep();
    Dispatch();
}

void PhysicsWorld::SyncBeforeStep() {
    // Index loops: attaching never adds to these lists, but keep it robust.
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        Collider& c = *colliders_[i];
        if (!c.registered_)
            continue;
        bool attached = c.body_ || c.ownBody_;
        // Picks up colliders that ReleaseColliders detached, and attaches them to whichever body
        // they resolve to now.
        if (!attached) {
            Attach(c);
            continue;
        }
        // Shapes are compared in body space, so what counts is the collider's pose relative to its
        // body, not where the body is.
        const Transform& bodyTransform = c.body_ ? c.body_->transform() : c.transform();
        auto shapes = ShapesInBodySpace(c.LocalShapes(), c.transform(), bodyTransform);
        // Rebuilding ends the collider's contacts. If it still touches in the coming step,
        // BeginContact cancels the pending end, so no false exit is sent.
        if (shapes != c.builtShapes_ || c.gameObject().layer() != c.builtLayer_)
            Attach(c);
        else if (c.ownBody_)
            SyncOwnBody(c);
    }
}

void PhysicsWorld::SyncOwnBody(Collider& collider) {
    b2Body* body = collider.ownBody_;
    const Transform& t = collider.transform();
    b2Vec2 position = detail::ToB2(WorldPosition(t));
    float angle = t.rotation() * Mathf::Deg2Rad;
    // SetTransform also updates the broad phase, so a collider that has not moved costs no more
    // than this comparison.
    if (body->GetPosition() != position || body->GetAngle() != angle)
        body->SetTransform(position, angle);
}

void PhysicsWorld::SyncBodyIn(Rigidbody2D& rb, float step) {
    b2Body* body = rb.body_;
    if (!body->IsEnabled()) {
        // Whatever happened to the Transform while the body was disabled should not become a
        // sweep, so the next move is a jump.
        rb.teleportNext_ = true;
        return;
    }
    const Transform& t = rb.transform();
    Vector2 position = WorldPosition(t);
    float rotation = t.rotation();
    // Compared with the pose last read from the Transform, not with the body's, so that rounding
    // between degrees and radians does not pass for a move by the game.
    bool moved =
        !rb.hasWrittenPose_ || position != rb.writtenPosition_ || rotation != rb.writtenRotation_;
    bool drive = false;
    Vector2 target{};
    if (moved) {
        float distance = (position - FromB2(body->GetPosition())).magnitude();
        // Sweeping gives a kinematic body a velocity, so it pushes what it meets instead of
        // appearing inside it. With the limit at 1, a move of 0.5 sweeps and one of 1.5 teleports.
        bool sweep = body->GetType() == b2_kinematicBody && !rb.teleportNext_ &&
                     distance <= kinematicTeleportDistance;
        if (sweep) {
            // Only the position is swept; a changed rotation takes effect at once.
            if (rotation != rb.writtenRotation_)
                body->SetTransform(body->GetPosition(), rotation * Mathf::Deg2Rad);
            drive = true;
            target = position;
        } else {
            body->SetTransform(detail::ToB2(position), rotation * Mathf::Deg2Rad);
            // SetTransform does not wake a body, so one that slept would hang in its new place
            // without falling.
            if (body->GetType() == b2_dynamicBody)
                body->SetAwake(true);
        }
        rb.writtenPosition_ = position;
        rb.writtenRotation_ = rotation;
        rb.hasWrittenPose_ = true;
    }
    rb.teleportNext_ = false;
    // A requested move target wins over a target taken from the Transform, and is used up by this
    // one step.
    if (rb.hasMoveTarget_) {
        drive = true;
        target = rb.moveTarget_;
        rb.hasMoveTarget_ = false;
    }
    rb.driving_ = drive;
    if (drive) {
        rb.driveTarget_ = target;
        // Kept so that SyncBodyOut can restore it.
        rb.velocityBeforeDrive_ = FromB2(body->GetLinearVelocity());
        // The velocity that covers the distance in exactly one step: 0.1 m in 0.02 s needs 5 m/s.
        body->SetLinearVelocity(detail::ToB2((target - FromB2(body->GetPosition())) / step));
    }
    rb.turning_ = rb.hasRotationTarget_;
    if (rb.hasRotationTarget_) {
        rb.hasRotationTarget_ = false;
        rb.turnTarget_ = rb.rotationTarget_ * Mathf::Deg2Rad;
        rb.angularVelocityBeforeTurn_ = body->GetAngularVelocity();
        // The same idea for rotation, in radians: 0.2 rad in 0.02 s needs 10 rad/s.
        body->SetAngularVelocity((rb.turnTarget_ - body->GetAngle()) / step);
    }
    // Applied once and then cleared, so a force acts for a single step unless it is added again.
    // The true argument wakes a sleeping body.
    if (rb.pendingForce_ != Vector2{}) {
        body->ApplyForceToCenter(detail::ToB2(rb.pendingForce_), true);
        rb.pendingForce_ = {};
    }
    if (rb.pendingTorque_ != 0.0f) {
        body->ApplyTorque(rb.pendingTorque_, true);
        rb.pendingTorque_ = 0.0f;
    }
    // Recorded after any teleport above, so SyncBodyOut sees only what the step itself changed.
    rb.positionBeforeStep_ = FromB2(body->GetPosition());
    rb.angleBeforeStep_ = body->GetAngle();
}

void PhysicsWorld::SyncAfterStep() {
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        Rigidbody2D& rb = *bodies_[i];
        // Must precede the sweep below, which needs the final pose after drive targets and frozen
        // axes have been applied.
        SyncBodyOut(rb);
        if (rb.body_->IsBullet() && rb.body_->IsEnabled())
            DetectPassedTriggers(rb, stepStart_[i]);
    }
}

void PhysicsWorld::SyncBodyOut(Rigidbody2D& rb) {
    b2Body* body = rb.body_;
    if (!body->IsEnabled())
        return;
    if (rb.driving_) {
        // Land exactly where asked; the sweep velocity was only for this step.
        body->SetTransform(detail::ToB2(rb.driveTarget_), body->GetAngle());
        body->SetLinearVelocity(detail::ToB2(rb.velocityBeforeDrive_));
        rb.driving_ = false;
    }
    if (rb.turning_) {
        // Uses the position as it is now, so a drive target set just above is kept.
        body->SetTransform(body->GetPosition(), rb.turnTarget_);
        body->SetAngularVelocity(rb.angularVelocityBeforeTurn_);
        rb.turning_ = false;
    }
    if (body->GetType() == b2_dynamicBody) {
        bool freezeX = HasConstraint(rb.def_.constraints, RigidbodyConstraints2D::FreezePositionX);
        bool freezeY = HasConstraint(rb.def_.constraints, RigidbodyConstraints2D::FreezePositionY);
        // Box2D cannot freeze a single axis, so the step's movement along it is undone. Its
        // velocity is cleared as well, or gravity would build up speed on a frozen y from step to
        // step.
        if (freezeX || freezeY) {
            b2Vec2 p = body->GetPosition();
            b2Vec2 v = body->GetLinearVelocity();
            if (freezeX) {
                p.x = rb.positionBeforeStep_.x;
                v.x = 0.0f;
            }
            if (freezeY) {
                p.y = rb.positionBeforeStep_.y;
                v.y = 0.0f;
            }
            body->SetTransform(p, body->GetAngle());
            body->SetLinearVelocity(v);
        }
    }
    Vector2 position = FromB2(body->GetPosition());
    float angle = body->GetAngle();
    if (position == rb.positionBeforeStep_ && angle == rb.angleBeforeStep_)
        return;  // did not move: leave the Transform exactly as the game set it
    Transform& t = rb.transform();
    // Position and rotation are written separately, so a body that only slid does not have its
    // rotation passed through the radian conversion.
    if (position != rb.positionBeforeStep_) {
        Vector3 current = t.position();
        t.SetPosition({position.x, position.y, current.z});
    }
    if (angle != rb.angleBeforeStep_)
        t.SetRotation(angle * Mathf::Rad2Deg);
    // Read back from the Transform instead of copied from the body, so the next SyncBodyIn
    // compares like with like and does not see a move the game never made.
    rb.writtenPosition_ = WorldPosition(t);
    rb.writtenRotation_ = t.rotation();
    rb.hasWrittenPose_ = true;
}

void PhysicsWorld::DetectPassedTriggers(Rigidbody2D& rb, const b2Transform& start) {
    // Box2D sweeps solid shapes only; a fast body could jump over a trigger within one step.
    // Sweep its shapes from the step's start to its end against triggers it neither touched
    // before nor touches now, and report those as entered and left.
    b2Body* body = rb.body_;
    const b2Transform& end = body->GetTransform();
    for (b2Fixture* own = body->GetFixtureList(); own; own = own->GetNext()) {
        b2AABB a, b;
        own->GetShape()->ComputeAABB(&a, start, 0);
        own->GetShape()->ComputeAABB(&b, end, 0);
        b2AABB swept;
        // The union of both boxes is only a first cut to find candidates; the time of impact test
        // below decides.
        swept.Combine(a, b);
        FixtureQuery query;
        world_.QueryAABB(&query, swept);
        for (b2Fixture* other : query.found) {
            // At least one of the two must be a trigger: solid against solid is left to Box2D's
            // own sweep for bullets.
            if (other->GetBody() == body || !(other->IsSensor() || own->IsSensor()))
                continue;
            Collider* mine = ColliderOf(own);
            Collider* theirs = ColliderOf(other);
            if (!mine || !theirs || !ShouldCollide(own, other))
                continue;
            // A known pair is already tracked through its contacts. This also stops a second
            // fixture of the same collider from reporting the crossing again.
            if (pairs_.count(KeyFor(*mine, *theirs)))
                continue;
            const b2Transform& at = other->GetBody()->GetTransform();
            // Overlap at either end of the path is left to the ordinary contacts.
            if (b2TestOverlap(own->GetShape(), 0, other->GetShape(), 0, end, at) ||
                b2TestOverlap(own->GetShape(), 0, other->GetShape(), 0, start, at))
                continue;
            b2TOIInput input;
            input.proxyA.Set(own->GetShape(), 0);
            input.proxyB.Set(other->GetShape(), 0);
            // Body transforms give the origin, not the center of mass, so a zero local center
            // makes the sweep run from origin to origin.
            input.sweepA.localCenter.SetZero();
            input.sweepA.c0 = start.p;
            input.sweepA.c = end.p;
            input.sweepA.a0 = start.q.GetAngle();
            input.sweepA.a = end.q.GetAngle();
            input.sweepA.alpha0 = 0.0f;
            input.sweepB.localCenter.SetZero();
            // The other body is held still at its pose after the step.
            input.sweepB.c0 = input.sweepB.c = at.p;
            input.sweepB.a0 = input.sweepB.a = at.q.GetAngle();
            input.sweepB.alpha0 = 0.0f;
            input.tMax = 1.0f;
            b2TOIOutput output;
            b2TimeOfImpact(&output, &input);
            // Paths that stay apart, or for which no time of impact is found, are dropped.
            if (output.state != b2TOIOutput::e_touching)
                continue;
            bool mineFirst = mine->instanceId() < theirs->instanceId();
            Pair& pair = pairs_[KeyFor(*mine, *theirs)];
            pair.first = mineFirst ? mine : theirs;
            pair.second = mineFirst ? theirs : mine;
            pair.trigger = true;
            // Both flags with touching at 0 make Dispatch send enter and exit in the same pass and
            // then erase the pair.
            pair.beginPending = true;
            pair.endPending = true;
        }
    }
}

// --- contacts -----------------------------------------------------------------------------

PhysicsWorld::PairKey PhysicsWorld::KeyFor(const Collider& a, const Collider& b) {
    // The smaller id goes first, so colliders 7 and 3 find the same entry whichever way round they
    // are passed.
    auto x = a.instanceId(), y = b.instanceId();
    return x < y ? PairKey{x, y} : PairKey{y, x};
}

PhysicsWorld::ContactSnapshot PhysicsWorld::Snapshot(b2Contact& contact, bool firstIsA) {
    ContactSnapshot snapshot;
    b2Body* a = contact.GetFixtureA()->GetBody();
    b2Body* b = contact.GetFixtureB()->GetBody();
    // Seen from A, the relative velocity is the other's minus its own: with A at 2 and B at 5 it
    // is 3, and for a first collider that is B it becomes -3.
    Vector2 bMinusA = FromB2(b->GetLinearVelocity() - a->GetLinearVelocity());
    snapshot.relativeVelocityForFirst = firstIsA ? bMinusA : -bMinusA;
    int count = contact.GetManifold()->pointCount;
    // Box2D computes no manifold for sensors, so a trigger pair gets the velocity but no points.
    if (count == 0)
        return snapshot;
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    // Box2D's normal points from A to B; the receiver wants it pointing at itself.
    Vector2 towardsFirst = firstIsA ? -FromB2(manifold.normal) : FromB2(manifold.normal);
    for (int i = 0; i < count; ++i) {
        snapshot.pointsForFirst.push_back(
            {FromB2(manifold.points[i]), towardsFirst, manifold.separations[i]});
    }
    return snapshot;
}

PhysicsWorld::ContactSnapshot PhysicsWorld::CurrentSnapshot(const Pair& pair) const {
    ContactSnapshot snapshot;
    for (b2Contact* contact : pair.contacts) {
        // Checked for each contact, because Box2D's A and B need not follow the pair's id order.
        bool firstIsA = ColliderOf(contact->GetFixtureA()) == pair.first.Get();
        ContactSnapshot one = Snapshot(*contact, firstIsA);
        // Overwritten for each contact, so the last one stands, while the points of all contacts
        // are joined.
        snapshot.relativeVelocityForFirst = one.relativeVelocityForFirst;
        for (auto& p : one.pointsForFirst) snapshot.pointsForFirst.push_back(p);
    }
    return snapshot;
}

void PhysicsWorld::BeginContact(b2Contact* contact) {
    Collider* a = ColliderOf(contact->GetFixtureA());
    Collider* b = ColliderOf(contact->GetFixtureB());
    if (!a || !b || a == b)
        return;
    bool firstIsA = a->instanceId() < b->instanceId();
    auto [it, added] = pairs_.try_emplace(KeyFor(*a, *b));
    Pair& pair = it->second;
    // The two sides and the trigger flag are settled by the first contact and kept until the pair
    // is erased.
    if (added) {
        pair.first = firstIsA ? a : b;
        pair.second = firstIsA ? b : a;
        pair.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    }
    pair.contacts.push_back(contact);
    // Colliders made of several shapes can have several contacts at once; only the step from 0 to
    // 1 starts the pair.
    if (++pair.touching != 1)
        return;
    if (pair.endPending && (pair.entered || pair.beginPending)) {
        pair.endPending = false;  // ended and touching again before anyone heard: it stays
        return;
    }
    pair.beginPending = true;
    // Taken at once, because Dispatch runs after the solver, which may have changed the velocities
    // by then.
    pair.atBegin = Snapshot(*contact, firstIsA);
}

void PhysicsWorld::EndContact(b2Contact* contact) {
    Collider* a = ColliderOf(contact->GetFixtureA());
    Collider* b = ColliderOf(contact->GetFixtureB());
    if (!a || !b || a == b)
        return;
    auto it = pairs_.find(KeyFor(*a, *b));
    if (it == pairs_.end())
        return;
    Pair& pair = it->second;
    // Box2D frees the contact after this call, so a pointer left in the list would dangle when
    // CurrentSnapshot reads it.
    std::erase(pair.contacts, contact);
    // The pair stays in the map until Dispatch has sent the exit. With two contacts, the first end
    // lowers the count to 1 and nothing else happens.
    if (pair.touching > 0 && --pair.touching == 0)
        pair.endPending = true;
}

void PhysicsWorld::Dispatch() {
    // The keys are copied because the loop erases entries, which would invalidate an iterator
    // walking the map.
    std::vector<PairKey> keys;
    keys.reserve(pairs_.size());
    for (const auto& entry : pairs_) keys.push_back(entry.first);
    for (const PairKey& key : keys) {
        auto it = pairs_.find(key);
        if (it == pairs_.end())
            continue;
        Pair& pair = it->second;  // map nodes stay put; only this loop erases
        // A new pair gets its enter in this pass; stay begins with the next step, if it still
        // touches.
        if (pair.beginPending) {
            pair.beginPending = false;
            pair.entered = true;
            Deliver(pair, kEnter);
        } else if (pair.entered && pair.touching > 0) {
            Deliver(pair, kStay);
        }
        // Tested after the enter, not instead of it, so a pair that met and parted within one step
        // gets both. The flags are read after the callbacks, so a contact that ended during one of
        // them is handled here too.
        if (pair.endPending && pair.touching == 0) {
            pair.endPending = false;
            if (pair.entered)
                Deliver(pair, kExit);
            pairs_.erase(key);
        } else if (pair.touching == 0 && !pair.beginPending && !pair.endPending) {
            pairs_.erase(key);
        }
    }
}

void PhysicsWorld::Deliver(Pair& pair, int kind) {
    Collider* first = pair.first.Get();
    Collider* second = pair.second.Get();
    if (!first || !second)
        return;  // one side is gone: neither hears of it
    // Stays empty for an exit, when there are no contacts left to describe.
    ContactSnapshot snapshot;
    if (kind == kEnter)
        snapshot = pair.atBegin;
    else if (kind == kStay)
        snapshot = CurrentSnapshot(pair);
    const char* hook = pair.trigger ? kTriggerHooks[kind] : kCollisionHooks[kind];

    auto deliverTo = [&](Collider& self, Collider& other, const std::vector<ContactPoint2D>& points,
                         Vector2 relativeVelocity) {
        // The collider's own object hears first, then its rigidbody's object if that is a
        // different one, so scripts on a parent body learn about contacts of child colliders.
        std::vector<GameObject*> receivers{&self.gameObject()};
        if (Rigidbody2D* rb = self.attachedRigidbody(); rb && &rb->gameObject() != receivers[0])
            receivers.push_back(&rb->gameObject());
        Collision collision(self, other, points, relativeVelocity);
        for (GameObject* receiver : receivers) {
            // A callback may destroy either collider, and self and other are plain references. The
            // pair's own references are tested before each receiver, and again before each
            // component, so that delivery stops then.
            if (!pair.first || !pair.second)
                return;
            if (!receiver->activeInHierarchy())
                continue;
            receiver->ForEachComponent(
                hook,
                [&](Component& c) {
                    if (!pair.first || !pair.second)
                        return;
                    if (pair.trigger) {
                        if (kind == kEnter)
                            c.OnTriggerEnter(other);
                        else if (kind == kStay)
                            c.OnTriggerStay(other);
                        else
                            c.OnTriggerExit(other);
                    } else {
                        if (kind == kEnter)
                            c.OnCollisionEnter(collision);
                        else if (kind == kStay)
                            c.OnCollisionStay(collision);
                        else
                            c.OnCollisionExit(collision);
                    }
                },
                true);
        }
    };
    deliverTo(*first, *second, snapshot.pointsForFirst, snapshot.relativeVelocityForFirst);
    // Fetched again, because the callbacks on the first side may have destroyed one of them.
    first = pair.first.Get();
    second = pair.second.Get();
    if (!first || !second)
        return;
    // The same contact from the second side: normals turned round and the velocity negated, so
    // each receiver gets values relative to itself.
    deliverTo(*second, *first, Mirrored(snapshot.pointsForFirst),
              -snapshot.relativeVelocityForFirst);
}

}  // namespace engine::detail

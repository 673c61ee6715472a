/*
 * Keeps a rigidbody's settings in def_ and passes them on to its Box2D body while one exists.
 * Awake asks the physics world for the body, OnEnable registers it and OnDestroy gives it back;
 * setters called without a body just store their value. Pose changes made here also record the
 * Transform's pose, which is how later Transform moves are noticed. Angles are degrees in this
 * interface and radians in Box2D, so they are converted at each crossing.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorldInternal.h"
#include "engine/physics/ShapeGeometryInternal.h"

namespace engine {
namespace {

using detail::FromB2;
using detail::ToB2;

// Keeps the division in AddForce finite: 0, negative values and NaN all give 0.0001.
float SafeMass(float mass) {
    return mass > 0.0001f ? mass : 0.0001f;
}

}  // namespace

Rigidbody2D::~Rigidbody2D() = default;

void Rigidbody2D::Awake() {
    if (auto* world = detail::PhysicsWorld::Current())
        world->CreateBody(*this);
}

void Rigidbody2D::OnEnable() {
    auto* world = detail::PhysicsWorld::Current();
    if (!world || !body_)
        return;
    // Must be set before UpdateEnabledState, which reads it to decide whether the body may be
    // enabled.
    registered_ = true;
    world->Register(*this);
    UpdateEnabledState();
    world->AdoptColliders(*this);
}

void Rigidbody2D::OnDisable() {
    // Cleared first, so UpdateEnabledState takes the body out of the simulation before the world
    // unregisters it.
    registered_ = false;
    UpdateEnabledState();
    if (auto* world = detail::PhysicsWorld::Existing())
        world->Unregister(*this);
}

void Rigidbody2D::OnDestroy() {
    if (auto* world = detail::PhysicsWorld::Existing())
        world->DestroyBody(*this);
}

void Rigidbody2D::UpdateEnabledState() {
    if (!body_)
        return;
    // Both conditions are needed: SetSimulated(true) on a disabled component leaves the body out
    // until OnEnable.
    bool enable = def_.simulated && registered_;
    // Without a real change, the pose must not be reset nor contacts marked as lost.
    if (enable == body_->IsEnabled())
        return;
    if (enable) {
        // Back in the world where the Transform is now, whatever happened meanwhile.
        const Transform& t = transform();
        Vector3 p = t.position();
        // Placed before SetEnabled, so Box2D enters the shapes into its broad phase at the new
        // pose, not the old one.
        body_->SetTransform({p.x, p.y}, t.rotation() * Mathf::Deg2Rad);
        writtenPosition_ = {p.x, p.y};
        writtenRotation_ = t.rotation();
        hasWrittenPose_ = true;
        teleportNext_ = true;
    }
    body_->SetEnabled(enable);
    if (auto* world = detail::PhysicsWorld::Existing())
        world->ContactsInvalidated();
}

// Used after changes that a sleeping body would otherwise not show; a new gravity scale, for one,
// does not wake a body in Box2D.
void Rigidbody2D::WakeIfDynamic() {
    if (body_ && body_->GetType() == b2_dynamicBody)
        body_->SetAwake(true);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (def_.bodyType == type)
        return;
    def_.bodyType = type;
    if (!body_)
        return;
    body_->SetType(ToB2(type));
    if (auto* world = detail::PhysicsWorld::Existing()) {
        // SetType recomputes the mass from the shapes, so the requested mass has to be applied
        // after it.
        world->ApplyMass(*this);
        world->ContactsInvalidated();
    }
}

void Rigidbody2D::SetMass(float mass) {
    // Stored as given, so mass() returns even a zero or negative value unchanged.
    def_.mass = mass;
    if (auto* world = detail::PhysicsWorld::Existing(); world && body_)
        world->ApplyMass(*this);
}

void Rigidbody2D::SetGravityScale(float scale) {
    def_.gravityScale = scale;
    if (body_) {
        body_->SetGravityScale(scale);
        WakeIfDynamic();
    }
}

void Rigidbody2D::SetDrag(float drag) {
    def_.linearDrag = drag;
    if (body_)
        body_->SetLinearDamping(drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    def_.angularDrag = drag;
    if (body_)
        body_->SetAngularDamping(drag);
}

// The body's value wins once it exists: steps and impulses change it without touching
// def_.velocity, which then holds only the last value set.
Vector2 Rigidbody2D::velocity() const {
    return body_ ? FromB2(body_->GetLinearVelocity()) : def_.velocity;
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    def_.velocity = velocity;
    if (body_) {
        body_->SetLinearVelocity(ToB2(velocity));
        WakeIfDynamic();
    }
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * Mathf::Rad2Deg : def_.angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    def_.angularVelocity = degreesPerSecond;
    if (body_) {
        body_->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
        WakeIfDynamic();
    }
}

void Rigidbody2D::SetConstraints(RigidbodyConstraints2D constraints) {
    def_.constraints = constraints;
    if (!body_)
        return;
    // Only the rotation bit reaches the body here; the position bits are merely stored in def_.
    body_->SetFixedRotation(HasConstraint(constraints, RigidbodyConstraints2D::FreezeRotation));
    // Fixed rotation drops the inertia; the mass has to be set again either way.
    if (auto* world = detail::PhysicsWorld::Existing())
        world->ApplyMass(*this);
    WakeIfDynamic();
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    auto bits = static_cast<std::uint32_t>(def_.constraints);
    auto flag = static_cast<std::uint32_t>(RigidbodyConstraints2D::FreezeRotation);
    // With FreezePosition (3), freezing gives 3 | 4 = 7 and unfreezing gives 7 & ~4 = 3, so the
    // position bits survive.
    SetConstraints(static_cast<RigidbodyConstraints2D>(freeze ? bits | flag : bits & ~flag));
}

void Rigidbody2D::SetSimulated(bool simulated) {
    def_.simulated = simulated;
    UpdateEnabledState();
}

void Rigidbody2D::SetCollisionDetectionMode(CollisionDetectionMode2D mode) {
    def_.collisionDetectionMode = mode;
    if (body_)
        body_->SetBullet(mode == CollisionDetectionMode2D::Continuous);
}

Vector2 Rigidbody2D::position() const {
    if (body_)
        return FromB2(body_->GetPosition());
    Vector3 p = transform().position();
    return {p.x, p.y};
}

void Rigidbody2D::SetPosition(Vector2 position) {
    Transform& t = transform();
    Vector3 current = t.position();
    // Physics is 2D, so the object's depth z is kept.
    t.SetPosition({position.x, position.y, current.z});
    if (!body_)
        return;
    body_->SetTransform(ToB2(position), body_->GetAngle());
    // Read back rather than copied from the argument: the Transform may return a slightly rounded
    // value, and the difference would look like a move.
    Vector3 p = t.position();
    writtenPosition_ = {p.x, p.y};
    hasWrittenPose_ = true;
    WakeIfDynamic();
}

float Rigidbody2D::rotation() const {
    return body_ ? body_->GetAngle() * Mathf::Rad2Deg : transform().rotation();
}

void Rigidbody2D::SetRotation(float degrees) {
    Transform& t = transform();
    t.SetRotation(degrees);
    if (!body_)
        return;
    body_->SetTransform(body_->GetPosition(), degrees * Mathf::Deg2Rad);
    writtenRotation_ = t.rotation();
    WakeIfDynamic();
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (def_.bodyType != RigidbodyType2D::Dynamic)
        return;
    // Without a body, an impulse becomes velocity at once: 6 at mass 2 adds 3. A force depends on
    // the step length, so it is summed in pendingForce_ instead.
    if (mode == ForceMode2D::Impulse) {
        if (body_)
            body_->ApplyLinearImpulseToCenter(ToB2(force), true);
        else
            def_.velocity += force / SafeMass(def_.mass);
        return;
    }
    if (body_)
        body_->ApplyForceToCenter(ToB2(force), true);
    else
        pendingForce_ += force;
}

void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 point, ForceMode2D mode) {
    if (!body_) {
        // Without a body the point is ignored, so the force adds no turning; AddForce also does
        // the body type check.
        AddForce(force, mode);
        return;
    }
    if (def_.bodyType != RigidbodyType2D::Dynamic)
        return;
    if (mode == ForceMode2D::Impulse)
        body_->ApplyLinearImpulse(ToB2(force), ToB2(point), true);
    else
        body_->ApplyForce(ToB2(force), ToB2(point), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (def_.bodyType != RigidbodyType2D::Dynamic)
        return;
    if (!body_) {
        // Only a torque can wait for the body; an angular impulse given before then has no effect.
        if (mode == ForceMode2D::Force)
            pendingTorque_ += torque;
        return;
    }
    if (mode == ForceMode2D::Impulse)
        body_->ApplyAngularImpulse(torque, true);
    else
        body_->ApplyTorque(torque, true);
}

// Only records the target, so position() reports the old place until a step has run.
void Rigidbody2D::MovePosition(Vector2 position) {
    hasMoveTarget_ = true;
    moveTarget_ = position;
}

void Rigidbody2D::MoveRotation(float degrees) {
    hasRotationTarget_ = true;
    rotationTarget_ = degrees;
}

// False without a body, so IsSleeping() is true then.
bool Rigidbody2D::IsAwake() const {
    return body_ && body_->IsAwake();
}

void Rigidbody2D::WakeUp() {
    if (body_)
        body_->SetAwake(true);
}

// Box2D zeroes a body's velocities and pending forces when it is put to sleep, so WakeUp does not
// resume the earlier motion.
void Rigidbody2D::Sleep() {
    if (body_)
        body_->SetAwake(false);
}

}  // namespace engine

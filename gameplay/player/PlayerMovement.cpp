/*
 * Steers the bird by writing force, velocity, gravity scale and drag to its rigid body. Taps enter
 * through FlapNormal and pass through ApplyFlap, which picks one of the configured flap methods;
 * all of them end in AddFlapForce, which marks the force as pending. FixedUpdate clears that mark,
 * and only then may Update begin a held glide. EndGlide has to follow a glide, since it is what
 * brings gravity and drag back. Operations on the body do nothing to it when it is missing.
 */
#include "gameplay/player/PlayerMovement.h"

namespace tovrin {

float PlayerMovement::GravityScale() const {
    const engine::Rigidbody2D* body = Body.Get();
    return body ? body->gravityScale() : 4.5f;
}

void PlayerMovement::SetGravityScale(float value) {
    if (engine::Rigidbody2D* body = Body.Get())
        body->SetGravityScale(value);
}

float PlayerMovement::Drag() const {
    const engine::Rigidbody2D* body = Body.Get();
    return body ? body->drag() : 1.0f;
}

void PlayerMovement::SetDrag(float value) {
    if (engine::Rigidbody2D* body = Body.Get())
        body->SetDrag(value);
}

bool PlayerMovement::FreezeRotation() const {
    const engine::Rigidbody2D* body = Body.Get();
    return body && body->freezeRotation();
}

void PlayerMovement::SetFreezeRotation(bool value) {
    if (engine::Rigidbody2D* body = Body.Get())
        body->SetFreezeRotation(value);
}

// CurrentFlapForce records the force chosen for this tap; FlapUp applies its force without
// touching it.
void PlayerMovement::FlapNormal(bool isGrounded) {
    engine::Rigidbody2D* body = Body.Get();
    if (!body)
        return;
    float xValue;
    if (isGrounded) {
        xValue = MovementConfiguration.MovementSpeed;
        CurrentFlapForce = MovementConfiguration.LaunchForce;
    } else {
        CurrentFlapForce = MovementConfiguration.FlapForce;
        xValue = MovementConfiguration.FlapMovementSpeed;
    }
    // A frozen body (the glide tutorial holds the bird still) is released by the tap.
    body->SetConstraints(engine::RigidbodyConstraints2D::FreezeRotation);
    DidFreeze = false;
    ApplyFlap(CurrentFlapForce, xValue);
}

void PlayerMovement::FlapUp() {
    ApplyFlap(MovementConfiguration.LaunchForce, 0.0f);
}

void PlayerMovement::ApplyFlap(float force, float xValue) {
    switch (MovementConfiguration.UsedFlapMethod) {
        case FlapMethod::KillForce:
            KilledForceFlap(force, xValue);
            break;
        case FlapMethod::AddedVelocityX:
            Flap(force, xValue, true);
            break;
        case FlapMethod::Default:
        default:
            Flap(force, xValue);
            break;
    }
}

void PlayerMovement::AddFlapForce(float force) {
    engine::Rigidbody2D* body = Body.Get();
    if (!body)
        return;
    body->AddForce({0.0f, force}, engine::ForceMode2D::Force);
    // Blocks TryToGlide until the next FixedUpdate, because the velocity still reads as falling
    // although an upward force is waiting.
    flapPending_ = true;
}

void PlayerMovement::Flap(float force, float xVelocity) {
    Flap(force, xVelocity, false);
}

void PlayerMovement::Flap(float force, float xVelocity, bool addVelocity) {
    engine::Rigidbody2D* body = Body.Get();
    if (!body)
        return;
    AddFlapForce(force);
    // The added force does not show in the velocity yet, so writing it back changes only x. With x
    // at 2 and xVelocity at 3, the result is 5 when adding and 3 otherwise.
    engine::Vector2 velocity = body->velocity();
    velocity.x = addVelocity ? velocity.x + xVelocity : xVelocity;
    body->SetVelocity(velocity);
}

void PlayerMovement::KilledForceFlap(float force, float xVelocity) {
    engine::Rigidbody2D* body = Body.Get();
    if (!body)
        return;
    // Removing the vertical speed first keeps a fast fall from eating into the flap: a body at y
    // -6 starts from 0, just as a resting one does.
    KillForce();
    AddFlapForce(force);
    engine::Vector2 velocity = body->velocity();
    velocity.x += xVelocity;
    body->SetVelocity(velocity);
}

void PlayerMovement::KillForce() {
    if (engine::Rigidbody2D* body = Body.Get())
        body->SetVelocity({body->velocity().x, 0.0f});
}

void PlayerMovement::EndGlide() {
    IsGliding = false;
    // Cleared so that the next glide can set its velocity again; TryToGlide otherwise treats the
    // speed as already applied.
    HasSetGlidingSpeed = false;
    SetGravityScale(PhysicsConfiguration.GravityScale);
    SetDrag(PhysicsConfiguration.Drag);
}

void PlayerMovement::Freeze() {
    if (engine::Rigidbody2D* body = Body.Get())
        body->SetConstraints(engine::RigidbodyConstraints2D::FreezeAll);
    DidFreeze = true;
}

void PlayerMovement::Unfreeze() {
    if (engine::Rigidbody2D* body = Body.Get())
        body->SetConstraints(engine::RigidbodyConstraints2D::FreezeRotation);
    DidFreeze = false;
}

void PlayerMovement::Land(engine::GameObject& source) {
    if (engine::Rigidbody2D* body = Body.Get()) {
        body->SetVelocity({0.0f, 0.0f});
        body->SetAngularVelocity(0.0f);
    }
    // Only the height comes from the platform, so the bird stays at the x where it touched down.
    engine::Vector3 position = transform().position();
    position.y = source.transform().position().y;
    transform().SetPosition(position);
    // Raised last, so listeners see the bird stopped and at its final height.
    Landed.Emit();
}

void PlayerMovement::Reset() {
    if (engine::Rigidbody2D* body = Body.Get()) {
        body->SetAngularVelocity(0.0f);
        body->SetRotation(0.0f);
        body->SetVelocity({0.0f, 0.0f});
    }
    engine::Vector3 euler = transform().localEulerAngles();
    euler.z = 0.0f;
    transform().SetLocalEulerAngles(euler);
}

void PlayerMovement::EnablePhysicsSimulation() {
    SetPhysicsSimulation(true);
}

void PlayerMovement::DisablePhysicsSimulation() {
    SetPhysicsSimulation(false);
}

// Collider and body switch together or not at all, so a missing one never leaves the other half
// switched.
void PlayerMovement::SetPhysicsSimulation(bool enabled) {
    engine::Rigidbody2D* body = Body.Get();
    engine::Collider* collider = BodyCollider.Get();
    if (!body || !collider)
        return;
    collider->SetEnabled(enabled);
    body->SetSimulated(enabled);
}

void PlayerMovement::StopMoving() {
    if (engine::Rigidbody2D* body = Body.Get())
        body->SetVelocity({0.0f, 0.0f});
}

void PlayerMovement::Awake() {
    if (!Body)
        Body = GetComponent<engine::Rigidbody2D>();
    if (!BodyCollider)
        BodyCollider = GetComponent<engine::Collider>();
}

// Relies on Awake having filled Body; without a body the two setters have no effect.
void PlayerMovement::Start() {
    CurrentFlapForce = MovementConfiguration.FlapForce;
    SetGravityScale(PhysicsConfiguration.GravityScale);
    SetDrag(PhysicsConfiguration.Drag);
}

void PlayerMovement::FixedUpdate() {
    // The physics step right after this FixedUpdate applies the pending flap force.
    flapPending_ = false;
}

void PlayerMovement::Update() {
    TryToGlide();
}

void PlayerMovement::TryToGlide() {
    engine::Rigidbody2D* body = Body.Get();
    if (!body || !IsGliding || flapPending_)
        return;
    // True only for the first falling frame of a glide. With gravity and drag at 0 the velocity
    // then holds by itself, so it need not be written every frame.
    const bool falling = body->velocity().y < 0.0f && !HasSetGlidingSpeed;
    // After the tutorial's unfreeze a glide starts even at a vertical velocity of 0 or above,
    // where the falling test alone would refuse it.
    if (!falling && !DidUnfreezeFromGlideTutorial)
        return;
    SetGravityScale(0.0f);
    SetDrag(0.0f);
    body->SetVelocity(
        {MovementConfiguration.GlidingVelocityX, MovementConfiguration.GlidingVelocityY});
    HasSetGlidingSpeed = true;
    // Used up by this one start, so later glides need a falling bird again.
    DidUnfreezeFromGlideTutorial = false;
}

}  // namespace tovrin

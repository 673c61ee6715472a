#pragma once
// PlayerMovement: the bird's flight on its 2D rigid body. A tap launches the bird from a
// platform or flaps it in the air (an upward force over one physics step plus a horizontal
// speed); while a glide is held and the bird falls, it glides at a constant velocity with
// gravity and drag switched off.
//
// A flap's force reaches the body in the next physics step. Until that step has run the
// body's vertical velocity does not show the flap yet, so a glide never starts in that
// window (it would otherwise lock the rising impulse in with gravity off).

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody2D.h"
#include "frame/BehaviorBase.h"
#include "gameplay/player/PlayerMovementConfiguration.h"

namespace tovrin {

class PlayerMovement : public BehaviorBase {
  public:
    using FlapMethod = PlayerMovementConfiguration::FlapMethod;

    engine::Ref<engine::Rigidbody2D> Body;
    engine::Ref<engine::Collider> BodyCollider;
    PlayerPhysicsConfiguration PhysicsConfiguration{};
    PlayerMovementConfiguration MovementConfiguration{};
    /// Not read by any operation.
    float StopOnLandDelay = 0.5f;
    bool DidFreeze = false;
    /// Set by the glide tutorial: the next frame glides whatever the vertical velocity.
    bool DidUnfreezeFromGlideTutorial = false;
    float CurrentFlapForce = 0.0f;
    bool IsGliding = false;
    bool HasSetGlidingSpeed = false;
    /// Raised by Land().
    engine::Signal<> Landed;

    /// The body's gravity scale and linear drag (4.5 and 1 without a body).
    float GravityScale() const;
    void SetGravityScale(float value);
    float Drag() const;
    void SetDrag(float value);
    /// The body's rotation lock (false without a body).
    bool FreezeRotation() const;
    void SetFreezeRotation(bool value);

    /// One tap: a launch when grounded, a flap in the air. Nothing without a body.
    void FlapNormal(bool isGrounded);
    /// LaunchForce upwards with horizontal value 0, through the flap method.
    void FlapUp();
    /// Default method: force added, horizontal velocity set to `xVelocity`.
    void Flap(float force, float xVelocity);
    /// With `addVelocity`, `xVelocity` is added to the horizontal velocity instead.
    void Flap(float force, float xVelocity, bool addVelocity);
    /// Vertical velocity zeroed, then force added and `xVelocity` added to the horizontal one.
    void KilledForceFlap(float force, float xVelocity);
    /// Vertical velocity to 0, horizontal kept.
    void KillForce();

    void StartGlide() { IsGliding = true; }
    /// Ends a glide and restores gravity scale and drag from PhysicsConfiguration.
    void EndGlide();
    /// Locks position and rotation.
    void Freeze();
    /// Locks only the rotation.
    void Unfreeze();
    /// Stops the bird on `source`: velocities zeroed, height set to `source`'s, Landed raised.
    void Land(engine::GameObject& source);
    /// Velocities and rotation back to zero.
    void Reset();
    /// Collider and body simulation on / off (nothing when either is missing).
    void EnablePhysicsSimulation();
    void DisablePhysicsSimulation();
    /// Velocity zero.
    void StopMoving();

    // Tuning setters of the debug panel.
    void ChangeFlapMethod(FlapMethod method) { MovementConfiguration.UsedFlapMethod = method; }
    void ChangeMovementSpeed(float value) { MovementConfiguration.MovementSpeed = value; }
    void ChangeLaunchForce(float value) { MovementConfiguration.LaunchForce = value; }
    void ChangeFlapForce(float value) { MovementConfiguration.FlapForce = value; }
    void ChangeGlidingVelocityX(float value) { MovementConfiguration.GlidingVelocityX = value; }
    void ChangeGlidingVelocityY(float value) { MovementConfiguration.GlidingVelocityY = value; }

    /// True between a flap and the physics step that applies its force.
    bool HasPendingFlap() const { return flapPending_; }

    /// Takes the body and collider of the object when unset.
    void Awake() override;
    /// Start values: CurrentFlapForce, gravity scale and drag.
    void Start() override;
    void FixedUpdate() override;
    /// Runs TryToGlide.
    void Update() override;

  private:
    /// Applies (0, force) and the horizontal value through the configured method.
    void ApplyFlap(float force, float xValue);
    void AddFlapForce(float force);
    void TryToGlide();
    void SetPhysicsSimulation(bool enabled);

    bool flapPending_ = false;
};

}  // namespace tovrin

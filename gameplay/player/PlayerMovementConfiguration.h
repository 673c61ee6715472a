#pragma once
// The bird's flight tuning: the values given to a launch, a flap and a glide. A force is
// applied over one 0.02 s physics step: 800 N is an impulse of 16 N s, which starts the bird
// of the shipped template (0.8 kg, see scenes/gameplay/BirdTemplate.h) upwards at 20 m/s.

namespace tovrin {

struct PlayerMovementConfiguration {
    /// How a tap's force and horizontal value reach the body.
    enum class FlapMethod {
        /// Force added, horizontal velocity set to the value.
        Default = 0,
        /// Vertical velocity zeroed, force added, value added to the horizontal velocity.
        KillForce = 1,
        /// Force added, value added to the horizontal velocity.
        AddedVelocityX = 2,
    };

    /// Horizontal velocity (m/s) given by a launch from a platform.
    float MovementSpeed = 5.0f;
    /// Horizontal velocity (m/s) given by a flap in the air.
    float FlapMovementSpeed = 5.0f;
    /// Upward force (N) of a launch, applied over one physics step.
    float LaunchForce = 800.0f;
    /// Upward force (N) of a flap in the air, applied over one physics step.
    float FlapForce = 800.0f;
    /// Without effect on flight; only the debug panel reads and writes it.
    float Torque = -10.0f;
    /// The constant velocity (m/s) while gliding.
    float GlidingVelocityX = 5.0f;
    float GlidingVelocityY = -1.5f;
    FlapMethod UsedFlapMethod = FlapMethod::Default;
};

struct PlayerPhysicsConfiguration {
    /// Linear drag of the body.
    float Drag = 1.0f;
    float GravityScale = 4.5f;
    bool FreezeRotation = false;
    /// The skin plays a small bounce on landing.
    bool IsBouncy = true;
};

}  // namespace tovrin

#pragma once
// Rigidbody2D: puts its object under the physics engine (Box2D). Units: metres, seconds,
// kilograms, degrees.
//
//   Dynamic    moved by gravity, forces and contacts; the Transform follows the body after
//              every step. Moving the Transform yourself teleports the body (velocity kept).
//   Kinematic  moved by its velocity or MovePosition, or by its Transform: a Transform moved
//              by less than Physics2D::kinematicTeleportDistance between two steps is swept
//              there during the step (so what stands on it is carried), a farther move teleports.
//   Static     never moves by itself; follows its Transform by teleporting.
//
// Settings can be given before the body exists (in a template build): they apply when it is
// made (Awake). Disabling the component, deactivating the object or SetSimulated(false)
// takes the body out of the world (no contacts) and keeps its velocity for later.
// Not to be called during a physics step (no user code runs inside one).

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;

namespace engine {

namespace detail {
class PhysicsWorld;
}

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

/// Bit flags; combine with |.
enum class RigidbodyConstraints2D : std::uint32_t {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezeRotation = 4,
    FreezePosition = 3,
    FreezeAll = 7,
};
constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return static_cast<RigidbodyConstraints2D>(static_cast<std::uint32_t>(a) |
                                               static_cast<std::uint32_t>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints2D set, RigidbodyConstraints2D flag) {
    return (static_cast<std::uint32_t>(set) & static_cast<std::uint32_t>(flag)) ==
           static_cast<std::uint32_t>(flag);
}

enum class ForceMode2D {
    Force = 0,    ///< spread over the next step: velocity changes by force * step / mass
    Impulse = 1,  ///< at once: velocity changes by impulse / mass
};

enum class CollisionDetectionMode2D {
    Discrete = 0,    ///< swept against static and kinematic shapes only
    Continuous = 1,  ///< also swept against dynamic bodies and triggers (fast bodies)
};

struct Rigidbody2DDef {
    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    /// Kilograms; values <= 0 count as 0.0001. The centre of mass comes from the shapes.
    float mass = 1.0f;
    float gravityScale = 1.0f;
    /// Linear drag ("damping"): velocity *= 1 / (1 + step * drag) every step.
    float linearDrag = 0.0f;
    float angularDrag = 0.05f;
    Vector2 velocity{};
    /// Degrees per second, counter-clockwise.
    float angularVelocity = 0.0f;
    RigidbodyConstraints2D constraints = RigidbodyConstraints2D::None;
    bool simulated = true;
    CollisionDetectionMode2D collisionDetectionMode = CollisionDetectionMode2D::Discrete;
};

class Rigidbody2D final : public Component {
  public:
    explicit Rigidbody2D(const Rigidbody2DDef& def = {}) : def_(def) {}
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return def_.bodyType; }
    /// Changing the type keeps touching contacts going (no Exit/Enter for the switch).
    void SetBodyType(RigidbodyType2D type);

    float mass() const { return def_.mass; }
    void SetMass(float mass);
    float gravityScale() const { return def_.gravityScale; }
    void SetGravityScale(float scale);
    /// Linear drag (Box2D's linear damping).
    float drag() const { return def_.linearDrag; }
    void SetDrag(float drag);
    float angularDrag() const { return def_.angularDrag; }
    void SetAngularDrag(float drag);

    /// Metres per second.
    Vector2 velocity() const;
    void SetVelocity(Vector2 velocity);
    /// Degrees per second.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    RigidbodyConstraints2D constraints() const { return def_.constraints; }
    void SetConstraints(RigidbodyConstraints2D constraints);
    bool freezeRotation() const {
        return HasConstraint(def_.constraints, RigidbodyConstraints2D::FreezeRotation);
    }
    void SetFreezeRotation(bool freeze);

    bool simulated() const { return def_.simulated; }
    void SetSimulated(bool simulated);
    CollisionDetectionMode2D collisionDetectionMode() const { return def_.collisionDetectionMode; }
    void SetCollisionDetectionMode(CollisionDetectionMode2D mode);

    /// World position of the body (the Transform's before the body exists).
    Vector2 position() const;
    /// Moves body and Transform at once (a teleport; velocity kept).
    void SetPosition(Vector2 position);
    /// Degrees about z.
    float rotation() const;
    void SetRotation(float degrees);

    /// Dynamic bodies only; ignored for the other types.
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    /// Force at a world point (also turns the body unless rotation is frozen).
    void AddForceAtPosition(Vector2 force, Vector2 point, ForceMode2D mode = ForceMode2D::Force);
    /// Torque in newton-metres (Force) or angular impulse (Impulse).
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    /// Moves the body to `position` during the next step, sweeping (it pushes and carries what
    /// it meets). Meant for kinematic bodies; the last call before a step wins.
    void MovePosition(Vector2 position);
    /// Turns the body to `degrees` during the next step.
    void MoveRotation(float degrees);

    bool IsAwake() const;
    bool IsSleeping() const { return !IsAwake(); }
    void WakeUp();
    void Sleep();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class detail::PhysicsWorld;

    void UpdateEnabledState();
    void WakeIfDynamic();

    Rigidbody2DDef def_;
    b2Body* body_ = nullptr;

    // Step bookkeeping, owned by the physics world.
    Vector2 pendingForce_{};  ///< forces added before the body existed
    float pendingTorque_ = 0.0f;
    bool hasMoveTarget_ = false;
    Vector2 moveTarget_{};
    bool hasRotationTarget_ = false;
    float rotationTarget_ = 0.0f;
    bool teleportNext_ = true;   ///< the next Transform change is a teleport (just enabled)
    Vector2 writtenPosition_{};  ///< Transform pose after the last sync, to notice moves
    float writtenRotation_ = 0.0f;
    bool hasWrittenPose_ = false;
    bool driving_ = false;  ///< swept to driveTarget_ during this step
    Vector2 driveTarget_{};
    Vector2 velocityBeforeDrive_{};
    bool turning_ = false;
    float turnTarget_ = 0.0f;  ///< radians
    float angularVelocityBeforeTurn_ = 0.0f;
    Vector2 positionBeforeStep_{};
    float angleBeforeStep_ = 0.0f;
    bool registered_ = false;
};

}  // namespace engine

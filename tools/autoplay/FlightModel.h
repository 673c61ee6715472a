#pragma once
// The bird as the autoplay bot predicts it: the tuning read from the live bird, the state the
// prediction steps, and the input rules of the bird (a press launches or flaps and starts a
// glide, a release ends it) including the first level's two lessons, which freeze the bird
// in the air.
//
// The physics step copies the physics engine's integration of a free body, in the same float
// order: velocity += step / mass * (gravity scale * mass * gravity + force), then velocity *=
// 1 / (1 + step * drag), then position += step * velocity. A flight without contacts is
// therefore predicted to rounding.

#include <cstdint>

#include "engine/core/Math.h"
#include "gameplay/player/PlayerMovementConfiguration.h"

namespace tovrin::autoplay {

/// The numbers the bird flies by (read from the live bird, see GameStateReader).
struct FlightTuning {
    /// Seconds of one physics step.
    float FixedStep = 0.02f;
    engine::Vector2 Gravity{0.0f, -9.81f};
    float Mass = 0.8f;
    /// The gravity scale and drag the bird returns to after a glide.
    float GravityScale = 4.5f;
    float Drag = 1.0f;
    float LaunchForce = 800.0f;
    float LaunchSpeed = 5.0f;
    float FlapForce = 800.0f;
    float FlapSpeed = 5.0f;
    PlayerMovementConfiguration::FlapMethod Method =
        PlayerMovementConfiguration::FlapMethod::Default;
    engine::Vector2 GlideVelocity{5.0f, -1.5f};
    /// The remote switch "GlideMechanic".
    bool GlideEnabled = false;
    /// The bird's circle; its centre stands Radius above the feet (the bird's origin).
    float Radius = 0.35f;
};

/// The first level's lessons as far as they change what a press does.
struct LessonState {
    /// The flap lesson: a tap starts (or restarts) a 0.5 s timer that freezes the bird.
    bool FlapLesson = false;
    int BounceCounter = 0;
    int BounceLimit = 5;
    bool TimerRunning = false;
    /// Game seconds (relative to now) at which the running timer freezes the bird.
    float TimerEnd = 0.0f;
    float TimerSeconds = 0.5f;
    bool FrozenForLesson = false;
    /// The glide lesson's tap hook is set: the next normal tap makes the lesson active.
    bool GlideTapHook = false;
    /// The glide lesson's release hook is set: a release outside the drop range freezes.
    bool GlideReleaseHook = false;
    /// The player's IsGlideTutorialActive: a press only glides from where the bird is.
    bool GlideLessonActive = false;
    float DropRangeMin = 15.0f;
    float DropRangeMax = 17.0f;
};

/// What the prediction steps: the bird's body and the input state that changes its flight.
struct BirdState {
    /// The feet (the bird's origin), world units.
    engine::Vector2 Position{};
    engine::Vector2 Velocity{};
    /// The force the next physics step applies (a flap).
    engine::Vector2 PendingForce{};
    /// The body's current gravity scale and drag (a glide sets both to 0).
    float GravityScale = 4.5f;
    float Drag = 1.0f;
    bool Grounded = false;
    /// Obstacle (see WorldModel) the bird stands on while grounded, or -1; the bird stands
    /// GroundOffset.y above its origin.
    int GroundObstacle = -1;
    engine::Vector2 GroundOffset{};
    /// A flap's force is still to reach the body (no glide starts before it has).
    bool FlapPending = false;
    /// The bot holds the flap control down.
    bool Held = false;
    bool Gliding = false;
    bool HasSetGlidingSpeed = false;
    bool GlideForced = false;
    /// Locked in place (a lesson's freeze): no motion until the next press.
    bool Frozen = false;
    LessonState Lesson;
    /// One bit per obstacle (the first 64) the bird touches now: touching an obstacle again
    /// counts only after the bird has left it.
    std::uint64_t Touching = 0;
};

/// The bird's reaction to the flap control, as the input controller, the player controller
/// and the movement give it. `now` is the game time of the frame (seconds from now).
class BirdInput {
  public:
    /// The control goes down: a launch, a flap or (in the glide lesson) a glide from here.
    static void Press(BirdState& state, const FlightTuning& tuning, float now);
    /// The control comes up: the glide ends (the glide lesson may freeze the bird).
    static void Release(BirdState& state, const FlightTuning& tuning);

    /// One physics step of a free body (see the top of this file).
    static void Integrate(BirdState& state, const FlightTuning& tuning);
    /// The per-frame glide rule, after the frame's physics steps.
    static void ApplyGlideRule(BirdState& state, const FlightTuning& tuning);
    /// The flap lesson's timer, after the frame's update.
    static void ApplyLessonTimer(BirdState& state, float now);

  private:
    static void Flap(BirdState& state, const FlightTuning& tuning, float now);
    static void CountLessonTap(BirdState& state, float now);
};

}  // namespace tovrin::autoplay

/*
 * Steps a predicted bird in place through the effects of the flap control, a physics step, the
 * glide rule and the lesson timer, keeping no state beyond the BirdState it is given. A press
 * stores the flap's upward push in PendingForce; Integrate later spends it and clears FlapPending,
 * which until then keeps the glide rule from acting. Frozen ties the lessons in: a release or the
 * timer sets it, Integrate then holds the bird still, and the next press clears it.
 */
#include "tools/autoplay/FlightModel.h"

namespace tovrin::autoplay {

void BirdInput::Press(BirdState& state, const FlightTuning& tuning, float now) {
    if (state.Held)
        return;  // the control is down already: no new edge
    state.Held = true;
    if (tuning.GlideEnabled)
        state.Gliding = true;
    if (state.Lesson.GlideLessonActive) {
        // The glide lesson's tap: no flap; the bird is released and glides from where it is.
        state.Frozen = false;
        state.Lesson.FrozenForLesson = false;
        state.GlideForced = true;
        state.Gliding = true;
        return;
    }
    Flap(state, tuning, now);
    if (state.Lesson.FlapLesson)
        CountLessonTap(state, now);
    // Tested after the flap, so the tap that finds the hook set is still a normal one; the press
    // after it glides.
    if (state.Lesson.GlideTapHook)
        state.Lesson.GlideLessonActive = true;
}

void BirdInput::Flap(BirdState& state, const FlightTuning& tuning, float /*now*/) {
    using FlapMethod = PlayerMovementConfiguration::FlapMethod;
    const float speed = state.Grounded ? tuning.LaunchSpeed : tuning.FlapSpeed;
    const float force = state.Grounded ? tuning.LaunchForce : tuning.FlapForce;
    state.Frozen = false;
    switch (tuning.Method) {
        case FlapMethod::KillForce:
            // Otherwise a falling bird would lose part of the flap to its downward speed.
            state.Velocity.y = 0.0f;
            state.PendingForce.y += force;
            state.Velocity.x += speed;
            break;
        case FlapMethod::AddedVelocityX:
            state.PendingForce.y += force;
            state.Velocity.x += speed;
            break;
        case FlapMethod::Default:
        default:
            state.PendingForce.y += force;
            state.Velocity.x = speed;
            break;
    }
    state.FlapPending = true;
    state.Grounded = false;
    state.GroundObstacle = -1;
}

void BirdInput::CountLessonTap(BirdState& state, float now) {
    LessonState& lesson = state.Lesson;
    // The bounce limit is not tested here; it only decides whether a tap with no timer running
    // starts one.
    if (!lesson.FrozenForLesson && lesson.TimerRunning) {
        lesson.TimerEnd = now + lesson.TimerSeconds;
        ++lesson.BounceCounter;
        return;
    }
    lesson.FrozenForLesson = false;
    if (lesson.BounceCounter >= lesson.BounceLimit)
        return;
    ++lesson.BounceCounter;
    lesson.TimerRunning = true;
    lesson.TimerEnd = now + lesson.TimerSeconds;
}

void BirdInput::Release(BirdState& state, const FlightTuning& tuning) {
    if (!state.Held)
        return;
    state.Held = false;
    // The glide lesson sets Gliding even with the switch off, so both are tested before the reset
    // is skipped.
    if (!tuning.GlideEnabled && !state.Gliding)
        return;
    if (state.Lesson.GlideReleaseHook && (state.Position.x < state.Lesson.DropRangeMin ||
                                          state.Position.x > state.Lesson.DropRangeMax)) {
        state.Frozen = true;
        state.Lesson.FrozenForLesson = true;
    }
    state.Gliding = false;
    state.HasSetGlidingSpeed = false;
    state.GravityScale = tuning.GravityScale;
    state.Drag = tuning.Drag;
}

void BirdInput::Integrate(BirdState& state, const FlightTuning& tuning) {
    state.FlapPending = false;
    if (state.Frozen) {
        // A frozen body keeps its place; the step's motion is undone and its velocity cleared.
        state.Velocity = {0.0f, 0.0f};
        state.PendingForce = {};
        return;
    }
    const float step = tuning.FixedStep;
    const float stepOverMass = step * (1.0f / tuning.Mass);
    const engine::Vector2 force =
        (state.GravityScale * tuning.Mass) * tuning.Gravity + state.PendingForce;
    // From rest, a Default flap with the default tuning gives 0.025 * (800 - 35.316) = 19.12
    // upward, 18.74 after drag, and so a first step of 0.37 units.
    state.Velocity += stepOverMass * force;
    state.Velocity *= 1.0f / (1.0f + step * state.Drag);
    state.Position += step * state.Velocity;
    state.PendingForce = {};
}

void BirdInput::ApplyGlideRule(BirdState& state, const FlightTuning& tuning) {
    if (!state.Gliding || state.FlapPending || state.Frozen)
        return;
    // A rising bird climbs on until it falls, then takes the glide velocity once; GlideForced
    // skips that wait.
    const bool falling = state.Velocity.y < 0.0f && !state.HasSetGlidingSpeed;
    if (!falling && !state.GlideForced)
        return;
    state.GravityScale = 0.0f;
    state.Drag = 0.0f;
    state.Velocity = tuning.GlideVelocity;
    state.HasSetGlidingSpeed = true;
    state.GlideForced = false;
}

void BirdInput::ApplyLessonTimer(BirdState& state, float now) {
    LessonState& lesson = state.Lesson;
    // The margin keeps float rounding from delaying the freeze by a frame: an end of 0.5 already
    // fires at 0.49995.
    if (!lesson.TimerRunning || now + 1e-4f < lesson.TimerEnd)
        return;
    lesson.TimerRunning = false;
    lesson.FrozenForLesson = true;
    state.Frozen = true;
}

}  // namespace tovrin::autoplay

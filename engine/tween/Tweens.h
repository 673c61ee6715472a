#pragma once
// Tweens: the factories and the kill switch of the tween engine (the static front over the
// current Engine's tween runner).
//
// Tweens advance once a frame in the PreLateUpdate stage (after Update and the routines,
// before LateUpdate), by the frame's game time (Time::deltaTime; see Tween::SetUnscaledTime).
// A tween made during a frame gets its first update in that frame's pass when it was made
// before the pass, otherwise in the next frame's; either way by a whole frame's time. Runs are
// deterministic: the same frames give the same values to the bit.
//
// Every tween has a target (a Transform, a component, any object, or none). Kill(target)
// ends its tweens; a tween whose target object is destroyed ends at its next update without
// calling any more of its callbacks. Requires a live Engine (throws std::logic_error without).

#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {

class Transform;

/// What a tween belongs to: an identity for Kill/IsTweening, and the object whose
/// destruction ends the tween.
struct TweenTarget {
    const void* id = nullptr;
    Ref<Object> life;

    TweenTarget() = default;
    TweenTarget(std::nullptr_t) {}  // NOLINT: "no target"
    /// A transform: identity is the transform, life is its scene object.
    TweenTarget(Transform& transform);  // NOLINT: implicit on purpose
    /// An engine object (component, scene object).
    TweenTarget(Object& object) : id(&object), life(&object) {}  // NOLINT
    /// Any identity (a material, a plain object), optionally tied to an engine object's life.
    TweenTarget(const void* identity, Ref<Object> lifeObject = {})
        : id(identity), life(std::move(lifeObject)) {}
};

class Tweens {
  public:
    // Transform tweens; the target is the transform. Durations in seconds of game time.
    /// World position to `to`.
    static Tween Move(Transform& transform, Vector3 to, float duration);
    /// Local position to `to`.
    static Tween LocalMove(Transform& transform, Vector3 to, float duration);
    /// World position to `to` along `jumps` hops of height `jumpPower` above the straight line
    /// (x and z move straight, y adds the hops; the tween's ease applies to the whole path).
    static Tween Jump(Transform& transform, Vector3 to, float jumpPower, int jumps, float duration);
    /// The same in local position.
    static Tween LocalJump(Transform& transform, Vector3 to, float jumpPower, int jumps,
                           float duration);
    /// Local scale to `to`.
    static Tween Scale(Transform& transform, Vector3 to, float duration);
    /// Local rotation (degrees about z) to `to`.
    static Tween Rotate(Transform& transform, float to, float duration);

    // Value tweens over a getter and setter (colour of a sprite, alpha of a group, a material
    // value, a camera boundary...). The getter is read once, when the tween starts.
    static Tween ToColor(TweenTarget target, std::function<Color()> getter,
                         std::function<void(Color)> setter, Color to, float duration);
    static Tween ToFloat(TweenTarget target, std::function<float()> getter,
                         std::function<void(float)> setter, float to, float duration);
    static Tween ToVector3(TweenTarget target, std::function<Vector3()> getter,
                           std::function<void(Vector3)> setter, Vector3 to, float duration);
    /// A number from `from` to `to`, handed to `onValue` on every update.
    static Tween Value(TweenTarget target, float from, float to, float duration,
                       std::function<void(float)> onValue);
    /// Calls `callback` once after `seconds` (a tween without value: its OnComplete).
    static Tween DelayedCall(TweenTarget target, float seconds, std::function<void()> callback);

    /// Ends every tween of `target` (Kill(complete) on each); returns how many.
    static int Kill(TweenTarget target, bool complete = false);
    static int KillAll(bool complete = false);
    /// Whether `target` has a tween that is active (playing or paused).
    static bool IsTweening(TweenTarget target);
    /// Number of active tweens.
    static int ActiveCount();
};

}  // namespace engine

/*
 * Builds tweens from a target, a duration and two closures: begin reads the start value, apply
 * writes the value for a given progress. The factories fill a TweenState and hand it to the
 * current engine's runner, which later calls the closures; nothing is read or written at creation.
 * Tweens are found again by the target's id, so Kill and IsTweening cover whatever kind of tween
 * runs on that target. Killing collects the matches first and then ends them through
 * TweenRunner::Finish.
 */
#include "engine/tween/Tweens.h"

#include <cmath>
#include <memory>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenRunnerInternal.h"
#include "engine/tween/TweenStateInternal.h"

namespace engine {
namespace {

using detail::TweenRunner;
using detail::TweenState;

// t is not clamped on purpose of its callers: overshooting eases and Incremental loops pass values
// above 1. From 0 to 10, t = 1.2 gives 12.
float Interpolate(float a, float b, float t) {
    return a + (b - a) * t;
}
Vector3 Interpolate(Vector3 a, Vector3 b, float t) {
    return a + (b - a) * t;
}
// Blends alpha like the other channels; with an overshooting ease a channel can leave the range
// between a and b.
Color Interpolate(Color a, Color b, float t) {
    return {Interpolate(a.r, b.r, t), Interpolate(a.g, b.g, t), Interpolate(a.b, b.b, t),
            Interpolate(a.a, b.a, t)};
}

std::shared_ptr<TweenState> NewState(const TweenTarget& target, float duration) {
    auto state = std::make_shared<TweenState>();
    state->targetId = target.id;
    state->targetLife = target.life;
    // Remembered apart from the reference, because an empty reference alone could mean either "no
    // object given" or "object destroyed". Only the second may end the tween.
    state->hasTargetLife = static_cast<bool>(target.life);
    // A negative duration becomes 0, which the runner treats as finished on the first advance
    // after the delay.
    state->duration = duration > 0.0f ? duration : 0.0f;
    return state;
}

/// A tween from the getter's value (read at start) to `to`; Incremental loops add the whole
/// change once per finished loop.
template <class T>
Tween MakeValueTween(const TweenTarget& target, std::function<T()> getter,
                     std::function<void(T)> setter, T to, float duration) {
    auto state = NewState(target, duration);
    // Shared by both closures: begin fills it once the delay has passed, apply reads it on later
    // frames. Without a getter it keeps T's initial value, 0 for a float.
    auto from = std::make_shared<T>();
    state->begin = [from, getter = std::move(getter)] {
        if (getter)
            *from = getter();
    };
    state->apply = [from, to, setter = std::move(setter)](float t, int increments) {
        if (setter)
            setter(Interpolate(*from, to, t + static_cast<float>(increments)));
    };
    return Tween(TweenRunner::Current().Add(std::move(state)));
}

/// Height of the hops at eased progress t: `jumps` arcs that rise with OutQuad and fall back.
float HopHeight(float t, int jumps) {
    // With 2 jumps, t = 0.25 is the middle of the first arc (height 1) and t = 0.5 the landing
    // between the arcs (height 0).
    float phase = t * static_cast<float>(jumps);
    float within = phase - std::floor(phase);
    // Eases that overshoot pass t above 1; without this they would begin another hop past the
    // landing.
    if (t >= 1.0f)
        within = 0.0f;
    // Rises from 0 to 1 and falls back over one arc; the next line rounds it, so a quarter of the
    // way (up = 0.5) is already at height 0.75.
    float up = 1.0f - std::fabs(1.0f - 2.0f * within);
    return up * (2.0f - up);
}

Tween MakeJump(Transform& transform, Vector3 to, float power, int jumps, float duration,
               bool local) {
    jumps = jumps > 0 ? jumps : 1;
    auto state = NewState(TweenTarget(transform), duration);
    auto from = std::make_shared<Vector3>();
    // A bare pointer, usable only while the game object lives. The runner tests the target before
    // begin and again before apply, so new calls to these closures need the same test.
    Transform* t = &transform;
    state->begin = [from, t, local] { *from = local ? t->localPosition() : t->position(); };
    state->apply = [from, t, to, power, jumps, local](float progress, int increments) {
        Vector3 at = Interpolate(*from, to, progress + static_cast<float>(increments));
        // Uses the progress within the loop, without the increments, so every Incremental loop
        // repeats the same hops. Between two points at y = 0, power 3 and one jump reach y = 3 at
        // progress 0.5.
        at.y += power * HopHeight(progress, jumps);
        if (local)
            t->SetLocalPosition(at);
        else
            t->SetPosition(at);
    };
    return Tween(TweenRunner::Current().Add(std::move(state)));
}

}  // namespace

// The id is the transform's address, while the lifetime is that of its game object.
TweenTarget::TweenTarget(Transform& transform) : id(&transform), life(&transform.gameObject()) {}

Tween Tweens::Move(Transform& transform, Vector3 to, float duration) {
    Transform* t = &transform;
    return MakeValueTween<Vector3>(
        transform, [t] { return t->position(); }, [t](Vector3 v) { t->SetPosition(v); }, to,
        duration);
}

Tween Tweens::LocalMove(Transform& transform, Vector3 to, float duration) {
    Transform* t = &transform;
    return MakeValueTween<Vector3>(
        transform, [t] { return t->localPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); },
        to, duration);
}

Tween Tweens::Jump(Transform& transform, Vector3 to, float jumpPower, int jumps, float duration) {
    return MakeJump(transform, to, jumpPower, jumps, duration, false);
}

Tween Tweens::LocalJump(Transform& transform, Vector3 to, float jumpPower, int jumps,
                        float duration) {
    return MakeJump(transform, to, jumpPower, jumps, duration, true);
}

Tween Tweens::Scale(Transform& transform, Vector3 to, float duration) {
    Transform* t = &transform;
    return MakeValueTween<Vector3>(
        transform, [t] { return t->localScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, to,
        duration);
}

// Interpolates the plain number without wrapping: from 350 to 10 the halfway value is 180, not
// 360.
Tween Tweens::Rotate(Transform& transform, float to, float duration) {
    Transform* t = &transform;
    return MakeValueTween<float>(
        transform, [t] { return t->localRotation(); }, [t](float v) { t->SetLocalRotation(v); }, to,
        duration);
}

// The target serves only for identity and lifetime; whatever the getter and setter capture must
// live as long as the tween can call them.
Tween Tweens::ToColor(TweenTarget target, std::function<Color()> getter,
                      std::function<void(Color)> setter, Color to, float duration) {
    return MakeValueTween<Color>(target, std::move(getter), std::move(setter), to, duration);
}

Tween Tweens::ToFloat(TweenTarget target, std::function<float()> getter,
                      std::function<void(float)> setter, float to, float duration) {
    return MakeValueTween<float>(target, std::move(getter), std::move(setter), to, duration);
}

Tween Tweens::ToVector3(TweenTarget target, std::function<Vector3()> getter,
                        std::function<void(Vector3)> setter, Vector3 to, float duration) {
    return MakeValueTween<Vector3>(target, std::move(getter), std::move(setter), to, duration);
}

Tween Tweens::Value(TweenTarget target, float from, float to, float duration,
                    std::function<void(float)> onValue) {
    // The getter returns the fixed number, so unlike the other factories the start does not depend
    // on when the delay ends.
    return MakeValueTween<float>(
        target, [from] { return from; }, std::move(onValue), to, duration);
}

Tween Tweens::DelayedCall(TweenTarget target, float seconds, std::function<void()> callback) {
    // With duration 0 the runner finishes the tween in the first pass after the delay, and that
    // runs the callback. Killing it with complete set runs the callback early; killing it without
    // drops the call.
    auto state = NewState(target, 0.0f);
    state->delay = seconds > 0.0f ? seconds : 0.0f;
    state->ease = Ease::Linear;
    // Held in the ordinary OnComplete slot, so setting OnComplete on the returned handle replaces
    // the callback.
    state->onComplete = std::move(callback);
    return Tween(TweenRunner::Current().Add(std::move(state)));
}

int Tweens::Kill(TweenTarget target, bool complete) {
    // Tweens without a target also have a null id, so going on would match all of them.
    if (!target.id)
        return 0;
    // Plain pointers are enough, as Finish only flags a state; the runner releases it in Update.
    std::vector<TweenState*> matching;
    TweenRunner::Current().ForEachActive([&](TweenState& t) {
        if (t.targetId == target.id && !t.TargetDestroyed())
            matching.push_back(&t);
    });
    // Finish after collecting: OnKill callbacks may start new tweens on the same target.
    for (TweenState* t : matching) TweenRunner::Finish(*t, complete);
    // Counts the matches, including one that an earlier callback in this loop had already ended.
    return static_cast<int>(matching.size());
}

int Tweens::KillAll(bool complete) {
    std::vector<TweenState*> all;
    TweenRunner::Current().ForEachActive([&](TweenState& t) { all.push_back(&t); });
    // Finish ends tweens whose target is gone without running their callbacks.
    for (TweenState* t : all) TweenRunner::Finish(*t, complete);
    return static_cast<int>(all.size());
}

bool Tweens::IsTweening(TweenTarget target) {
    bool found = false;
    if (!target.id)
        return false;
    // The visit cannot stop early, so found keeps the first hit through the remaining tweens.
    TweenRunner::Current().ForEachActive(
        [&](TweenState& t) { found = found || (t.targetId == target.id && !t.TargetDestroyed()); });
    return found;
}

int Tweens::ActiveCount() {
    int count = 0;
    TweenRunner::Current().ForEachActive([&](TweenState& t) {
        // A tween whose target is gone stays listed until the runner's next pass, so it is left
        // out here. Paused and still pending tweens do count.
        if (!t.TargetDestroyed())
            ++count;
    });
    return count;
}

}  // namespace engine

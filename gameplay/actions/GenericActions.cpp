/*
 * Runs small reusable steps as coroutines: a wait, a return to the pool, an animator parameter, a
 * falling body. InitImpl fills references left empty from the owner, so it has to run before
 * ExecuteAction. The animator and fall actions start their delayed part as a separate routine on
 * the animator or the platform, so ExecuteAction ends without waiting for the effect.
 */
#include "gameplay/actions/GenericActions.h"

#include "engine/core/GameObject.h"
#include "gameplay/platforms/Platform.h"

namespace tovrin {

engine::Routine WaitForSecondsAction::ExecuteAction(engine::Ref<engine::GameObject> /*other*/) {
    if (WaitInSeconds > 0.0f)
        co_await engine::WaitForSeconds{WaitInSeconds};
}

void DespawnPoolableAction::InitImpl() {
    // A reference set beforehand is kept; the owner is searched only for an empty one.
    if (!Poolable)
        Poolable = OwnerComponent<tovrin::Poolable>();
}

engine::Routine DespawnPoolableAction::ExecuteAction(engine::Ref<engine::GameObject> /*other*/) {
    tovrin::Poolable* poolable = Poolable.Get();
    SetResult(poolable != nullptr);
    // Despawn comes last, so when the poolable is the owner's own, no member of the action is used
    // after the owner has gone back to its pool.
    if (poolable)
        poolable->Despawn();
    co_return;
}

void SetPlayAnimationAction::InitImpl() {
    if (!Animator)
        Animator = OwnerComponent<engine::Animator>();
    // Tested after the lookup, so a missing animator counts only when neither the field nor the
    // owner supplies one.
    if (!Animator || StateName.empty())
        Execute = false;
}

SetPlayAnimationAction::ParameterKind SetPlayAnimationAction::Kind() const {
    // The order decides when several flags are set: IsFloat with IsTrigger gives Float, and
    // AnimationValue is then used. With no flag set, Apply changes nothing.
    if (IsBool)
        return ParameterKind::Bool;
    if (IsFloat)
        return ParameterKind::Float;
    if (IsInteger)
        return ParameterKind::Integer;
    if (IsTrigger)
        return ParameterKind::Trigger;
    return ParameterKind::None;
}

engine::Routine SetPlayAnimationAction::ExecuteAction(engine::Ref<engine::GameObject> /*other*/) {
    SetResult(true);
    engine::Animator* animator = Animator.Get();
    if (!animator)
        co_return;
    const int hash = engine::Animator::StringToHash(StateName);
    // The delayed routine needs an active, enabled animator to run on. Without one the parameter
    // is set at once, even with a Delay of 2 seconds.
    if (Delay <= 0.0f || !animator->isActiveAndEnabled()) {
        Apply(*animator, hash, Kind(), AnimationValue);
        co_return;
    }
    animator->StartRoutine(ApplyAfter(Delay, Animator, hash, Kind(), AnimationValue));
}

engine::Routine SetPlayAnimationAction::ApplyAfter(float delay,
                                                   engine::Ref<engine::Animator> animator, int hash,
                                                   ParameterKind kind, float value) {
    co_await engine::WaitForSeconds{delay};
    // The animator can be destroyed during the wait, so the reference is resolved again. Hash,
    // kind and value were fixed at the start, and later changes to the action's fields don't reach
    // this call.
    if (engine::Animator* live = animator.Get())
        Apply(*live, hash, kind, value);
}

void SetPlayAnimationAction::Apply() {
    if (engine::Animator* animator = Animator.Get())
        Apply(*animator, engine::Animator::StringToHash(StateName), Kind(), AnimationValue);
}

void SetPlayAnimationAction::Apply(engine::Animator& animator, int hash, ParameterKind kind,
                                   float value) {
    if (!animator.HasParameter(hash))
        return;
    switch (kind) {
        case ParameterKind::Bool:
            animator.SetBool(hash, value != 0.0f);
            break;
        case ParameterKind::Float:
            animator.SetFloat(hash, value);
            break;
        case ParameterKind::Integer:
            // The cast drops the fraction toward zero: 2.9 gives 2 and -2.9 gives -2.
            animator.SetInteger(hash, static_cast<int>(value));
            break;
        case ParameterKind::Trigger:
            animator.SetTrigger(hash);
            break;
        case ParameterKind::None:
            break;
    }
}

void SetFallStateAction::InitImpl() {
    if (!Body)
        Body = OwnerComponent<engine::Rigidbody2D>();
}

engine::Routine SetFallStateAction::ExecuteAction(engine::Ref<engine::GameObject> /*other*/) {
    SetResult(true);
    Platform* host = OwnerComponent<Platform>();
    // The result is already true here, so it doesn't tell whether a fall was started.
    if (Body && host && host->isActiveAndEnabled())
        host->StartRoutine(FallAfter(FallDelay, Body));
    co_return;
}

engine::Routine SetFallStateAction::FallAfter(float delay, engine::Ref<engine::Rigidbody2D> body) {
    co_await engine::WaitForSeconds{delay};
    if (body)
        body->SetBodyType(engine::RigidbodyType2D::Dynamic);
}

}  // namespace tovrin

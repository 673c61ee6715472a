#pragma once
// Actions of general use: wait, give an object back to its pool, set an animator parameter,
// and let a falling platform drop.

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"
#include "frame/Pool.h"
#include "frame/actions/ActionBase.h"

namespace tovrin {

/// Waits WaitInSeconds of game time (not at all for 0 or less). Result unchanged.
class WaitForSecondsAction : public ActionBase {
  public:
    float WaitInSeconds = 0.0f;
    engine::Routine ExecuteAction(engine::Ref<engine::GameObject> other) override;
};

/// Gives Poolable back to its pool (the owner's own when unset). Result false without one.
class DespawnPoolableAction : public ActionBase {
  public:
    engine::Ref<tovrin::Poolable> Poolable;
    engine::Routine ExecuteAction(engine::Ref<engine::GameObject> other) override;

  protected:
    void InitImpl() override;
};

/// After Delay seconds sets the animator parameter StateName: as a bool (AnimationValue != 0),
/// float, integer (truncated) or trigger, the first of IsBool, IsFloat, IsInteger, IsTrigger
/// that is set; nothing when the animator has no such parameter. A missing animator or an
/// empty name switches the action off at initialisation. Result true.
class SetPlayAnimationAction : public ActionBase {
  public:
    engine::Ref<engine::Animator> Animator;
    std::string StateName = "StateName";
    float Delay = 0.0f;
    bool IsBool = false;
    bool IsFloat = false;
    bool IsInteger = false;
    bool IsTrigger = false;
    float AnimationValue = 0.0f;

    engine::Routine ExecuteAction(engine::Ref<engine::GameObject> other) override;
    /// Sets the parameter now (what the delayed routine does).
    void Apply();

  protected:
    void InitImpl() override;

  private:
    enum class ParameterKind { None, Bool, Float, Integer, Trigger };
    ParameterKind Kind() const;
    static void Apply(engine::Animator& animator, int hash, ParameterKind kind, float value);
    /// Takes its inputs by value: the action may be gone when the wait ends.
    static engine::Routine ApplyAfter(float delay, engine::Ref<engine::Animator> animator, int hash,
                                      ParameterKind kind, float value);
};

/// On a falling platform: after FallDelay seconds its body becomes dynamic and it falls.
/// The wait runs on the platform, so a platform given back to its pool first never falls.
/// Result true.
class SetFallStateAction : public ActionBase {
  public:
    engine::Ref<engine::Rigidbody2D> Body;
    float FallDelay = 1.0f;
    engine::Routine ExecuteAction(engine::Ref<engine::GameObject> other) override;

  protected:
    void InitImpl() override;

  private:
    static engine::Routine FallAfter(float delay, engine::Ref<engine::Rigidbody2D> body);
};

}  // namespace tovrin

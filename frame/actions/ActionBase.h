#pragma once
// ActionBase: one step of a condition's action list. A condition (ConditionBase) runs its
// actions one after another when a contact fires it; each action's ExecuteAction is a routine
// that may wait over several frames, and reports its outcome in Result().
//
// Actions are plain objects owned by their condition (held by unique_ptr in its list); they
// are initialised once, on their first execution, with the condition's scene object as Owner.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace tovrin {

class ActionBase {
  public:
    static constexpr const char* FullTypeName = "QuenloGames.Conditions.ActionBase";

    virtual ~ActionBase() = default;
    ActionBase(const ActionBase&) = delete;
    ActionBase& operator=(const ActionBase&) = delete;

    /// The scene object of the condition that runs this action (set by Init).
    engine::Ref<engine::GameObject> Owner;
    /// Whether the condition runs this action.
    bool Execute = true;

    bool IsInitialized() const { return IsInitialized_; }
    /// The outcome of the last execution; an action sets it false to report failure.
    bool Result() const { return Result_; }

    /// Sets Owner and runs InitImpl, once; later calls do nothing.
    void Init(engine::GameObject& owner);

    /// Runs the action against `other`, the object that made the condition fire (may be
    /// null or destroyed by the time the action looks at it). The base sets Result to true
    /// and ends at once.
    virtual engine::Routine ExecuteAction(engine::Ref<engine::GameObject> other);

  protected:
    ActionBase() = default;
    /// Runs once, before the first execution, with Owner set. Nothing in the base.
    virtual void InitImpl() {}
    void SetResult(bool result) { Result_ = result; }
    /// Owner's component of type T, or nullptr without an owner.
    template <class T>
    T* OwnerComponent() const {
        engine::GameObject* owner = Owner.Get();
        return owner ? owner->GetComponent<T>() : nullptr;
    }

  private:
    bool IsInitialized_ = false;
    bool Result_ = true;
};

}  // namespace tovrin

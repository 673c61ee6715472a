#pragma once
// ConditionBase: a component that runs an ordered list of actions when something fires it
// (a physics contact, in the subclasses). One chain runs at a time: a call that arrives while
// a chain runs is dropped. Disabling the component stops the running chain and, with
// ResetStateOnDisable_, re-arms a one-shot condition (pooled objects are disabled when they
// go back to their pool).

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Signal.h"
#include "frame/BehaviorBase.h"
#include "frame/actions/ActionBase.h"

namespace tovrin {

/// The kind of contact a condition reacts to.
enum class CollisionEventType { Enter = 1, Exit = 2, StayInside = 3 };
using ColliderEventType = CollisionEventType;

class ConditionBase : public SerializedBehaviorBase {
  public:
    static constexpr const char* FullTypeName = "QuenloGames.Conditions.ConditionBase";
    static constexpr const char* INTERRUPTED_WARNING =
        "An action failed and interrupted the chain of Actions.";

    bool ResetStateOnDisable_ = true;
    bool HappenOnlyOnce_ = false;
    bool InterruptOnError_ = false;
    bool FilterByTag_ = false;
    /// The tag the firing object must carry when FilterByTag_ is set.
    std::string FilterTag_ = "Player";
    /// Run in order; null entries are skipped.
    std::vector<std::unique_ptr<ActionBase>> Actions_;
    bool UseCustomActions_ = false;
    /// Invoked after the last action of a complete chain when UseCustomActions_ is set.
    engine::Signal<> CustomActions_;

    /// Appends an action and returns it (scene data builds lists with it).
    template <class T, class... Args>
    T& AddAction(Args&&... args) {
        auto action = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *action;
        Actions_.push_back(std::move(action));
        return added;
    }

    /// Starts the chain for `dataObject` unless one is running (or the component is not
    /// active and enabled, when no routine could run).
    void ExecuteAllActions(engine::GameObject* dataObject);
    /// Clears AlreadyHappened, so a one-shot condition fires again.
    void ResetState() { AlreadyHappened_ = false; }

    bool AlreadyHappened() const { return AlreadyHappened_; }
    bool IsExecuting() const { return IsExecuting_; }

    void OnDisable() override;

  protected:
    ConditionBase() = default;

  private:
    engine::Routine RunAllActions(engine::Ref<engine::GameObject> dataObject);
    bool PassesFilter(const engine::GameObject* dataObject) const;
    void OnAllActionsExecuted() { IsExecuting_ = false; }

    bool AlreadyHappened_ = false;
    bool IsExecuting_ = false;
    /// Counts disables: a chain whose condition was disabled by one of its own actions (a
    /// coin giving itself back to its pool) ends without touching the re-armed state.
    unsigned DisableCount_ = 0;
    engine::RoutineHandle AllActionExecution_;
};

}  // namespace tovrin

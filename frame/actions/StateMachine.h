#pragma once
// StateMachine: a small generic state machine. The owner calls SetState for the first state
// and Tick() once a frame; Tick takes the first transition whose condition holds (transitions
// from any state before those of the current state) and then ticks the current state.
// Transitions are keyed by the run-time class of their source state, so two state objects of
// one class share their outgoing transitions. States are shared with the owner.

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace tovrin {

class IStateMachineState {
  public:
    virtual ~IStateMachineState() = default;
    virtual void Tick() = 0;
    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;
};

struct StateMachineTransition {
    std::shared_ptr<IStateMachineState> To;
    std::function<bool()> Condition;
};

class StateMachine {
  public:
    using Transitions = std::vector<StateMachineTransition>;
    static const Transitions EmptyTransitions;

    /// Takes a due transition, then ticks the current state (if any).
    void Tick();
    /// Exits the current state and enters `state`; nothing when it is the current one.
    void SetState(std::shared_ptr<IStateMachineState> state);
    /// Adds a transition from every state of `from`'s class to `to`.
    void AddTransition(const IStateMachineState& from, std::shared_ptr<IStateMachineState> to,
                       std::function<bool()> predicate);
    /// Adds a transition that applies from every state (checked first, in insertion order).
    void AddAnyTransition(std::shared_ptr<IStateMachineState> state,
                          std::function<bool()> predicate);
    /// The first any-transition whose condition holds, else the first of the current state's;
    /// nullptr when none holds.
    const StateMachineTransition* GetTransition() const;

    IStateMachineState* CurrentState() const { return CurrentState_.get(); }

  private:
    static const StateMachineTransition* FirstDue(const Transitions& transitions);

    std::shared_ptr<IStateMachineState> CurrentState_;
    std::unordered_map<std::type_index, Transitions> Transitions_;
    const Transitions* CurrentTransitions_ = &EmptyTransitions;
    Transitions AnyTransitions_;
};

}  // namespace tovrin

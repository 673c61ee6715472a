#include "frame/actions/StateMachine.h"

namespace tovrin {

const StateMachine::Transitions StateMachine::EmptyTransitions;

void StateMachine::Tick() {
    if (const StateMachineTransition* transition = GetTransition()) {
        // A copy: entering the state may add transitions and move the list.
        std::shared_ptr<IStateMachineState> to = transition->To;
        SetState(std::move(to));
    }
    if (CurrentState_)
        CurrentState_->Tick();
}

void StateMachine::SetState(std::shared_ptr<IStateMachineState> state) {
    if (state == CurrentState_)
        return;
    if (CurrentState_)
        CurrentState_->OnExit();
    CurrentState_ = std::move(state);
    CurrentTransitions_ = &EmptyTransitions;
    if (!CurrentState_)
        return;
    const IStateMachineState& entered = *CurrentState_;
    auto found = Transitions_.find(std::type_index(typeid(entered)));
    if (found != Transitions_.end())
        CurrentTransitions_ = &found->second;
    CurrentState_->OnEnter();
}

void StateMachine::AddTransition(const IStateMachineState& from,
                                 std::shared_ptr<IStateMachineState> to,
                                 std::function<bool()> predicate) {
    const std::type_index key(typeid(from));
    Transitions& list = Transitions_[key];
    list.push_back({std::move(to), std::move(predicate)});
    // Unordered-map nodes are stable, but a list made now for the current class must be seen.
    if (const IStateMachineState* current = CurrentState_.get()) {
        if (std::type_index(typeid(*current)) == key)
            CurrentTransitions_ = &list;
    }
}

void StateMachine::AddAnyTransition(std::shared_ptr<IStateMachineState> state,
                                    std::function<bool()> predicate) {
    AnyTransitions_.push_back({std::move(state), std::move(predicate)});
}

const StateMachineTransition* StateMachine::FirstDue(const Transitions& transitions) {
    for (const StateMachineTransition& transition : transitions) {
        if (transition.Condition && transition.Condition())
            return &transition;
    }
    return nullptr;
}

const StateMachineTransition* StateMachine::GetTransition() const {
    if (const StateMachineTransition* any = FirstDue(AnyTransitions_))
        return any;
    return FirstDue(*CurrentTransitions_);
}

}  // namespace tovrin

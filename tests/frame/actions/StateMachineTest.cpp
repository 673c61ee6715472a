/*
 * Records what StateMachine calls on its states and checks the order. The fixture hands one shared
 * journal to all three of its states, so a single list shows how calls on different states
 * interleave. The tests register transitions, set a state, tick, and then compare the journal, the
 * current state or the transition that is due.
 */
#include "frame/actions/StateMachine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tovrin::test {
namespace {

using Journal = std::vector<std::string>;

class NamedState : public IStateMachineState {
  public:
    NamedState(std::shared_ptr<Journal> journal, std::string name)
        : journal_(std::move(journal)), name_(std::move(name)) {}
    void Tick() override { journal_->push_back(name_ + ".Tick"); }
    void OnEnter() override { journal_->push_back(name_ + ".Enter"); }
    void OnExit() override { journal_->push_back(name_ + ".Exit"); }

  private:
    std::shared_ptr<Journal> journal_;
    std::string name_;
};
// A subclass adds only a type of its own. Transitions are looked up by the state's class, so plain
// NamedState objects would all share one set.
class Idle : public NamedState {
    using NamedState::NamedState;
};
class Running : public NamedState {
    using NamedState::NamedState;
};
class Fall : public NamedState {
    using NamedState::NamedState;
};

class StateMachineTest : public ::testing::Test {
  protected:
    // Must stay ahead of the states: members are initialised in declaration order, and each state
    // copies this pointer.
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    std::shared_ptr<Idle> idle = std::make_shared<Idle>(journal, "idle");
    std::shared_ptr<Running> run = std::make_shared<Running>(journal, "run");
    std::shared_ptr<Fall> fall = std::make_shared<Fall>(journal, "fall");
    StateMachine machine;
};

TEST_F(StateMachineTest, StartsWithoutAStateAndTicksNothing) {
    machine.Tick();
    EXPECT_EQ(machine.CurrentState(), nullptr);
    EXPECT_TRUE(journal->empty());
}

TEST_F(StateMachineTest, ATransitionExitsEntersAndThenTicksTheNewState) {
    bool moving = false;
    // The lambda holds a reference to the flag, so setting it later makes the second Tick leave
    // idle, enter run and tick run in that same call.
    machine.AddTransition(*idle, run, [&moving] { return moving; });
    machine.SetState(idle);
    machine.Tick();
    moving = true;
    machine.Tick();
    EXPECT_EQ(*journal, (Journal{"idle.Enter", "idle.Tick", "idle.Exit", "run.Enter", "run.Tick"}));
    EXPECT_EQ(machine.CurrentState(), run.get());
}

TEST_F(StateMachineTest, ATransitionToTheCurrentStateCausesNoExitOrEnter) {
    machine.AddAnyTransition(idle, [] { return true; });
    machine.SetState(idle);
    machine.Tick();
    machine.SetState(idle);
    EXPECT_EQ(*journal, (Journal{"idle.Enter", "idle.Tick"}));
}

TEST_F(StateMachineTest, AnyTransitionsComeBeforeTheCurrentStatesOwnInInsertionOrder) {
    machine.AddTransition(*idle, run, [] { return true; });
    machine.AddAnyTransition(fall, [] { return true; });
    // All three transitions are due. Idle's own was registered first and still loses, and fall
    // beats run because it was added earlier.
    machine.AddAnyTransition(run, [] { return true; });
    machine.SetState(idle);
    ASSERT_NE(machine.GetTransition(), nullptr);
    EXPECT_EQ(machine.GetTransition()->To, fall);
}

TEST_F(StateMachineTest, TransitionsAreSharedByStatesOfOneClass) {
    auto otherIdle = std::make_shared<Idle>(journal, "idle2");
    machine.AddTransition(*idle, run, [] { return true; });
    machine.SetState(otherIdle);
    machine.Tick();
    EXPECT_EQ(machine.CurrentState(), run.get());
}

TEST_F(StateMachineTest, AStateWithoutTransitionsStaysAndFirstDueTransitionWins) {
    machine.SetState(fall);
    EXPECT_EQ(machine.GetTransition(), nullptr);
    // Added while fall is already current, and found without setting the state again.
    machine.AddTransition(*fall, idle, [] { return false; });
    machine.AddTransition(*fall, run, [] { return true; });
    ASSERT_NE(machine.GetTransition(), nullptr);
    EXPECT_EQ(machine.GetTransition()->To, run);
}

}  // namespace
}  // namespace tovrin::test

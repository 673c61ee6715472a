/*
 * Drives an int signal and the subscription handle that ties a listener to its owner. The usual
 * course is to register listeners that append to a local list, emit, let go of a listener in some
 * way, emit again and compare the list, which shows who was called and in what order. Subscribe
 * registers a listener without a handle, while Connect returns one whose end removes the listener.
 * The later tests change the listeners, or destroy the signal, while an emission is still running.
 */
#include "engine/core/Signal.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine::test {
namespace {

using Heard = std::vector<std::string>;

/// A listener that notes its name and the value it heard.
Signal<int>::Callback Note(Heard& heard, std::string name) {
    // The list is captured by reference and must outlive each emission that reaches the callback;
    // the name is copied. A listener named "a" that hears 1 appends "a1".
    return [&heard, name](int value) { heard.push_back(name + std::to_string(value)); };
}

TEST(SignalTest, ListenersHearEachEmissionInSubscriptionOrder) {
    Signal<int> signal;
    Heard heard;
    signal.Subscribe(Note(heard, "a"));
    // The handle has to be kept in a variable: a discarded one would be destroyed at the end of
    // this statement and take "b" with it before the first emission.
    const Subscription b = signal.Connect(Note(heard, "b"));
    signal.Subscribe(Note(heard, "c"));
    signal.Emit(1);
    signal.Emit(2);
    EXPECT_EQ(heard, (Heard{"a1", "b1", "c1", "a2", "b2", "c2"}));
    EXPECT_EQ(signal.size(), 3u);
}

TEST(SignalTest, AListenerAddedDuringAnEmissionIsFirstCalledOnTheNext) {
    Signal<int> signal;
    Heard heard;
    Subscription late;
    signal.Subscribe([&](int value) {
        heard.push_back("first" + std::to_string(value));
        // Without this guard each emission would replace the late listener with a fresh one before
        // its turn came, and "late" would never be heard.
        if (!late.Connected())
            late = signal.Connect(Note(heard, "late"));
    });
    signal.Emit(1);
    signal.Emit(2);
    EXPECT_EQ(heard, (Heard{"first1", "first2", "late2"}));
}

// The ways a subscription lets go of its listener, each checked by an emission after it.
TEST(SubscriptionTest, TheListenerGoesWhenItsSubscriptionLetsGo) {
    struct Case {
        const char* how;
        // A plain function pointer, so the lambdas in the table can't capture; whatever they act
        // on comes in through the parameters.
        void (*letGo)(std::optional<Subscription>& held, Signal<int>& signal);
    };
    const Case cases[] = {
        {"destroyed", [](std::optional<Subscription>& held, Signal<int>&) { held.reset(); }},
        {"reset", [](std::optional<Subscription>& held, Signal<int>&) { held->Reset(); }},
        {"assigned another", [](std::optional<Subscription>& held,
                                Signal<int>& signal) { *held = signal.Connect([](int) {}); }},
        {"assigned an empty one",
         [](std::optional<Subscription>& held, Signal<int>&) { *held = Subscription(); }},
        {"moved out and the new owner destroyed",
         [](std::optional<Subscription>& held, Signal<int>&) {
             // `taken` dies when the lambda returns, and the listener goes with it. The optional
             // still contains a Subscription, but an emptied one.
             Subscription taken = std::move(*held);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        Signal<int> signal;
        Heard heard;
        // The optional lets a case destroy the handle in the middle of the test, not just at the
        // end of the scope.
        std::optional<Subscription> held = signal.Connect(Note(heard, "held"));
        signal.Emit(1);
        // The emission before this proves the listener was connected; if it survived this call,
        // "held2" would follow "held1".
        c.letGo(held, signal);
        signal.Emit(2);
        EXPECT_EQ(heard, (Heard{"held1"}));
    }
}

TEST(SubscriptionTest, AMovedSubscriptionKeepsTheListenerAndTheOldOneHoldsNothing) {
    Signal<int> signal;
    Heard heard;
    Subscription first = signal.Connect(Note(heard, "a"));
    Subscription second = std::move(first);
    // Reading `first` after the move is intended: a moved-from subscription is defined to be empty
    // and can still be asked or reset.
    EXPECT_FALSE(first.Connected());
    EXPECT_TRUE(second.Connected());
    first.Reset();  // an emptied subscription removes nothing
    signal.Emit(1);
    EXPECT_EQ(heard, (Heard{"a1"}));
}

TEST(SubscriptionTest, MoveAssigningKeepsTheIncomingListenerAndDropsTheOldOne) {
    Signal<int> signal;
    Heard heard;
    Subscription kept = signal.Connect(Note(heard, "old"));
    // The temporary on the right is destroyed at the end of the statement. If the move left it
    // attached, "new" would be removed here and nothing would be heard.
    kept = signal.Connect(Note(heard, "new"));
    signal.Emit(1);
    EXPECT_EQ(heard, (Heard{"new1"}));
    EXPECT_EQ(signal.size(), 1u);
}

TEST(SubscriptionTest, OnlyItsOwnListenerGoes) {
    Signal<int> signal;
    Heard heard;
    Subscription a = signal.Connect(Note(heard, "a"));
    const Subscription b = signal.Connect(Note(heard, "b"));
    a.Reset();
    // A second Reset has nothing left to remove and must not touch "b".
    a.Reset();
    signal.Emit(1);
    EXPECT_EQ(heard, (Heard{"b1"}));
}

TEST(SubscriptionTest, OutlivingItsSignalIsSafe) {
    Heard heard;
    // Both handles are declared outside the block so that they outlive the signal declared in it.
    Subscription reset;
    Subscription destroyed;
    {
        Signal<int> signal;
        reset = signal.Connect(Note(heard, "a"));
        destroyed = signal.Connect(Note(heard, "b"));
        EXPECT_TRUE(reset.Connected());
    }
    EXPECT_FALSE(reset.Connected());
    reset.Reset();
    // `destroyed` lets go at the end of the test, after the signal.
}

TEST(SubscriptionTest, ClearingTheSignalDisconnectsIt) {
    Signal<int> signal;
    Heard heard;
    const Subscription held = signal.Connect(Note(heard, "a"));
    signal.Clear();
    signal.Emit(1);
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(held.Connected());
}

TEST(SubscriptionTest, DroppingItInsideItsOwnCallbackStopsLaterCalls) {
    Signal<int> signal;
    Heard heard;
    auto held = std::make_unique<Subscription>();
    *held = signal.Connect([&](int value) {
        heard.push_back("self" + std::to_string(value));
        // Removes the callback that is running at this moment. The emission still goes on to the
        // next listener, hence "after1".
        held.reset();
    });
    signal.Subscribe(Note(heard, "after"));
    signal.Emit(1);
    signal.Emit(2);
    EXPECT_EQ(heard, (Heard{"self1", "after1", "after2"}));
}

TEST(SubscriptionTest, AListenerDroppedByAnEarlierOneInTheSameEmissionIsNotCalled) {
    Signal<int> signal;
    Heard heard;
    Subscription later;
    // `later` is still empty here and is filled by the next statement; captured by reference, it
    // is the connected handle by the time Emit runs. It is reset before its listener's turn, so
    // that listener is skipped.
    signal.Subscribe([&](int) { later.Reset(); });
    later = signal.Connect(Note(heard, "later"));
    signal.Emit(1);
    EXPECT_TRUE(heard.empty());
}

TEST(SubscriptionTest, TheSignalMayDieInsideItsOwnCallback) {
    auto signal = std::make_unique<Signal<int>>();
    Heard heard;
    // Destroys the signal while its Emit is still on the call stack. `after` keeps its
    // subscription, so its listener is still called in this emission.
    Subscription killer = signal->Connect([&](int) { signal.reset(); });
    const Subscription after = signal->Connect(Note(heard, "after"));
    signal->Emit(1);
    EXPECT_EQ(signal, nullptr);
    EXPECT_EQ(heard, (Heard{"after1"})) << "the emission in progress finishes";
    EXPECT_FALSE(killer.Connected());
}

TEST(SubscriptionTest, ACallbackWhoseCapturesDropAnotherSubscriptionMayBeRemoved) {
    // Removing the first listener destroys its callback, and with it the second subscription.
    Signal<int> signal;
    Heard heard;
    auto second = std::make_shared<Subscription>(signal.Connect(Note(heard, "second")));
    // After the move the lambda is the sole owner of the second subscription. The shared_ptr keeps
    // the lambda copyable.
    Subscription first = signal.Connect([owned = std::move(second)](int) {});
    signal.Subscribe(Note(heard, "third"));
    // Removal is nested here: destroying the first callback makes the second subscription remove
    // its listener before this call is over. Of three listeners one is left.
    first.Reset();
    signal.Emit(1);
    EXPECT_EQ(heard, (Heard{"third1"}));
    EXPECT_EQ(signal.size(), 1u);
}

}  // namespace
}  // namespace engine::test

/*
 * Pins down when two callbacks count as equal and what calling one does. Equality rests on the
 * target object and on the operation, named either by a method or by an explicit token, and not on
 * the closure's body. An anonymous closure has no such name, so it equals only its own copies.
 * Calls are checked through counters in Listener and in the free functions.
 */
#include "frame/Callback.h"

#include <gtest/gtest.h>

#include <string>

namespace tovrin::test {
namespace {

// OnValue adds its argument instead of 1, so the total also shows which value arrived.
struct Listener {
    int calls = 0;
    void OnEvent() { ++calls; }
    void OnOther() { ++calls; }
    void OnValue(const int& value) { calls += value; }
    virtual void OnVirtual() { ++calls; }
    virtual ~Listener() = default;
};

int freeCalls = 0;
void FreeFunction() {
    ++freeCalls;
}
void OtherFreeFunction() {
    ++freeCalls;
}

// Names an operation when the callback is a closure, which cannot be compared by itself.
enum class Token { A, B };

TEST(CallbackTest, EqualityIsTargetAndOperation) {
    Listener a;
    Listener b;
    struct Case {
        const char* name;
        Callback<> left;
        Callback<> right;
        bool equal;
    };
    // The token rows build a new closure on each side, so the first of them is equal by target and
    // token alone. The two anonymous closures have the same body and still differ.
    const Case cases[] = {
        {"same object, same method, made twice",
         {&a, &Listener::OnEvent},
         {&a, &Listener::OnEvent},
         true},
        {"same object, other method", {&a, &Listener::OnEvent}, {&a, &Listener::OnOther}, false},
        {"other object, same method", {&a, &Listener::OnEvent}, {&b, &Listener::OnEvent}, false},
        {"virtual method made twice", {&a, &Listener::OnVirtual}, {&a, &Listener::OnVirtual}, true},
        {"same free function", {&FreeFunction}, {&FreeFunction}, true},
        {"other free function", {&FreeFunction}, {&OtherFreeFunction}, false},
        {"explicit token, same", {&a, Token::A, [] {}}, {&a, Token::A, [] {}}, true},
        {"explicit token, other token", {&a, Token::A, [] {}}, {&a, Token::B, [] {}}, false},
        {"explicit token, other target", {&a, Token::A, [] {}}, {&b, Token::A, [] {}}, false},
        {"anonymous closures", Callback<>([] {}), Callback<>([] {}), false},
        {"empty callbacks", {}, {}, true},
        {"empty and bound", {}, {&a, &Listener::OnEvent}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.left == c.right, c.equal);
    }
}

TEST(CallbackTest, CopiesOfAnAnonymousClosureAreEqual) {
    const Callback<> original([] {});
    const Callback<> copy = original;
    EXPECT_EQ(original, copy);
}

TEST(CallbackTest, CallsReachTheTarget) {
    Listener listener;
    Callback<>(&listener, &Listener::OnEvent)();
    Callback<const int&>(&listener, &Listener::OnValue)(5);
    // The counter is global and keeps its value between tests, so it is reset before the call that
    // is counted.
    freeCalls = 0;
    const Callback<> free(&FreeFunction);
    free();
    // OnEvent adds 1 and OnValue adds its argument 5, which makes 6.
    EXPECT_EQ(listener.calls, 6);
    EXPECT_EQ(freeCalls, 1);
    Callback<>()();  // an empty callback does nothing
}

TEST(CallbackTest, AMemberTakingConstRefServesACallbackOfMutableRef) {
    Listener listener;
    int value = 4;
    // The signatures differ, but an int& can be bound to the method's const int&, so no adapter is
    // needed.
    Callback<int&> callback(&listener, &Listener::OnValue);
    callback(value);
    EXPECT_EQ(listener.calls, 4);
}

}  // namespace
}  // namespace tovrin::test

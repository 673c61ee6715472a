#pragma once
// Callback<Args...>: a callable with an identity, so that a subscriber can be removed by
// building an equal callback again, as bound member functions in the engine's event lists are.
//
// Identity is (target, operation):
//   Callback(&object, &Type::Method)     target = &object, operation = the member function
//   Callback(&FreeFunction)              no target, operation = the function
//   Callback(target, token, closure)     explicit identity: equal for equal target and token
//   Callback(closure)                    identity of its own; copies of it are equal, a second
//                                        Callback made from the same closure is not
// Two callbacks made separately from the same target and operation compare equal.

#include <array>
#include <atomic>
#include <cstring>
#include <functional>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace tovrin {

/// The "operation" half of a callback's identity: the bytes of a member or function pointer
/// (or of an explicit token) together with their type.
class CallbackOperation {
  public:
    static constexpr size_t kMaxBytes = 2 * sizeof(void*);

    /// What the bytes are: a function (member or free), an explicit token, or a serial number
    /// of an anonymous closure.
    enum class Kind { None, Function, Token, Serial };

    CallbackOperation() = default;

    template <class Value>
    static CallbackOperation Of(Kind kind, const Value& value) {
        static_assert(std::is_trivially_copyable_v<Value> && sizeof(Value) <= kMaxBytes,
                      "callback identities are pointers or small trivially copyable tokens");
        CallbackOperation operation;
        operation.kind_ = kind;
        operation.type_ = &typeid(Value);
        std::memcpy(operation.bytes_.data(), &value, sizeof(Value));
        return operation;
    }

    bool operator==(const CallbackOperation& other) const {
        const bool sameType =
            type_ == other.type_ || (type_ && other.type_ && *type_ == *other.type_);
        return kind_ == other.kind_ && sameType && bytes_ == other.bytes_;
    }

  private:
    Kind kind_ = Kind::None;
    const std::type_info* type_ = nullptr;
    std::array<unsigned char, kMaxBytes> bytes_{};
};

template <class... Args>
class Callback {
  public:
    /// An empty callback: calling it does nothing; it equals only other empty callbacks.
    Callback() = default;

    /// A bound member function (any member callable with Args, e.g. taking const T& for T&).
    template <class Target, class Method>
    requires std::is_member_function_pointer_v<Method> &&
        std::is_invocable_v<Method, Target*, Args...>
        Callback(Target* target, Method method)
        : invoke_([target, method](Args... args) {
              std::invoke(method, target, std::forward<Args>(args)...);
          }),
          target_(target),
          operation_(CallbackOperation::Of(CallbackOperation::Kind::Function, method)) {}

    /// A free or static function.
    template <class Result, class... Params>
    requires std::is_invocable_v<Result (*)(Params...), Args...> Callback(
        Result (*function)(Params...))
        : invoke_([function](Args... args) { function(std::forward<Args>(args)...); }),
          operation_(CallbackOperation::Of(CallbackOperation::Kind::Function, function)) {}

    /// A closure whose identity is (target, token); token is a small trivially copyable value
    /// (an enumerator, an integer, the address of a static).
    template <class Token, class Closure>
    requires std::is_invocable_v<Closure&, Args...> Callback(const void* target, Token token,
                                                             Closure&& closure)
        : invoke_(std::forward<Closure>(closure)),
          target_(target),
          operation_(CallbackOperation::Of(CallbackOperation::Kind::Token, token)) {}

    /// A closure with an identity of its own (remove it with a copy of this callback).
    template <class Closure>
    requires(!std::is_same_v<std::remove_cvref_t<Closure>, Callback> &&
             !std::is_pointer_v<std::remove_cvref_t<Closure>> &&
             std::is_invocable_v<Closure&, Args...>) explicit Callback(Closure&& closure)
        : invoke_(std::forward<Closure>(closure)),
          operation_(CallbackOperation::Of(CallbackOperation::Kind::Serial, NextSerial())) {}

    /// Calls the operation (nothing for an empty callback). Failures propagate.
    void operator()(Args... args) const {
        if (invoke_)
            invoke_(std::forward<Args>(args)...);
    }

    explicit operator bool() const { return static_cast<bool>(invoke_); }
    const void* Target() const { return target_; }

    bool operator==(const Callback& other) const {
        return target_ == other.target_ && operation_ == other.operation_ &&
               static_cast<bool>(invoke_) == static_cast<bool>(other.invoke_);
    }

  private:
    static unsigned long long NextSerial() {
        // Only makes identities unique across the process; nothing reads it back.
        static std::atomic<unsigned long long> serial{0};
        return ++serial;
    }

    std::function<void(Args...)> invoke_;
    const void* target_ = nullptr;
    CallbackOperation operation_;
};

}  // namespace tovrin

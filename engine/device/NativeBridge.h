#pragma once
// The bridge to the phone's native classes. Game code calls a static method of a native
// class by the class's full name; the desktop build has no such classes, so the platform's
// stand-ins register an implementation per class name here. A call to a class nobody
// registered fails with "missing class" (as on a phone without that plugin), a call to a
// method the class does not have with "missing method"; both are logged and returned to the
// caller, never thrown.
//
// Native replies travel back as engine messages to a named scene object. The bridge queues
// them (PostMessage) and hands them to the sender once a frame, so a reply never runs inside
// the native call that caused it. While an Engine is alive the sender is engine::SendMessage
// and delivery runs in its EarlyUpdate stage; the Engine's end drops undelivered messages.
// Without an Engine, tests install their own sender and call DeliverMessages.
//
// Main thread only.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/NativeValue.h"

namespace engine {

enum class NativeCallStatus {
    Success = 0,
    MissingClass = 1,
    MissingMethod = 2,
    /// The method ran and reported a failure of its own.
    Failed = 3,
    /// The method answered with a value of another type than the caller asked for.
    WrongResultType = 4,
};

/// What a native call gave: its result (empty for void methods) or why it failed.
struct NativeCallResult {
    NativeCallStatus status = NativeCallStatus::Success;
    NativeValue value;
    std::string error;  ///< empty on success

    bool ok() const { return status == NativeCallStatus::Success; }
    explicit operator bool() const { return ok(); }

    static NativeCallResult Success(NativeValue value = {}) {
        return {NativeCallStatus::Success, std::move(value), {}};
    }
    /// What a class handler answers for a method it does not have; the bridge fills in the
    /// message.
    static NativeCallResult NoSuchMethod() { return {NativeCallStatus::MissingMethod, {}, {}}; }
    static NativeCallResult Failure(std::string error) {
        return {NativeCallStatus::Failed, {}, std::move(error)};
    }
};

/// A call's result as T.
template <class T>
struct NativeTypedResult {
    NativeCallStatus status = NativeCallStatus::Success;
    std::optional<T> value;
    std::string error;

    bool ok() const { return status == NativeCallStatus::Success; }
    explicit operator bool() const { return ok(); }
    /// The value, or `fallback` when the call failed.
    T value_or(T fallback) const { return value ? *value : std::move(fallback); }
};

/// A native class's implementation: gets the static method's name and arguments.
using NativeClassHandler =
    std::function<NativeCallResult(std::string_view method, const NativeArgs& args)>;

/// Builds a handler from one function per method; other methods answer NoSuchMethod.
class NativeMethodTable {
  public:
    using Method = std::function<NativeCallResult(const NativeArgs& args)>;

    NativeMethodTable& Add(std::string name, Method method);
    /// The handler to register; it shares the table's methods as they are now.
    NativeClassHandler Handler() const;

  private:
    std::vector<std::pair<std::string, Method>> methods_;
};

/// Delivers an engine message: scene object name, method name, argument text.
using NativeMessageSender = std::function<void(std::string_view objectName, std::string_view method,
                                               std::string_view argument)>;

class NativeBridge {
  public:
    /// Makes `className` callable; replaces an earlier handler of the same name.
    static void RegisterClass(std::string className, NativeClassHandler handler);
    static void UnregisterClass(std::string_view className);
    static bool HasClass(std::string_view className);

    /// Calls a static method. A handler may register or unregister classes and call the
    /// bridge again while it runs.
    static NativeCallResult CallStatic(std::string_view className, std::string_view method,
                                       const NativeArgs& args = {});

    /// Calls a static method that answers a T (bool, int, std::int64_t, float, double,
    /// std::string); a result of another type gives WrongResultType (logged).
    template <class T>
    static NativeTypedResult<T> CallStatic(std::string_view className, std::string_view method,
                                           const NativeArgs& args = {});

    /// Replaces what delivers messages (engine::SendMessage while an Engine is alive).
    static void SetMessageSender(NativeMessageSender sender);

    /// Queues an engine message from the native side; delivered by DeliverMessages.
    static void PostMessage(std::string objectName, std::string method, std::string argument = {});

    /// Hands every message queued so far to the sender, in order; messages posted meanwhile
    /// wait for the next call. Without a sender they are dropped with a warning. Called once
    /// a frame by the engine. Returns how many were delivered.
    static int DeliverMessages();

    static std::size_t PendingMessageCount();

  private:
    static void LogWrongType(std::string_view className, std::string_view method,
                             const NativeValue& value);
};

template <class T>
NativeTypedResult<T> NativeBridge::CallStatic(std::string_view className, std::string_view method,
                                              const NativeArgs& args) {
    NativeCallResult result = CallStatic(className, method, args);
    if (!result) {
        return {result.status, std::nullopt, std::move(result.error)};
    }
    std::optional<T> value = result.value.template As<T>();
    if (!value) {
        LogWrongType(className, method, result.value);
        return {NativeCallStatus::WrongResultType, std::nullopt,
                std::string(className) + "." + std::string(method) + " answered " +
                    result.value.ToString()};
    }
    return {NativeCallStatus::Success, std::move(value), {}};
}

}  // namespace engine

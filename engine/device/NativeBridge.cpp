/*
 * Routes calls to handlers registered by class name and carries replies back as queued messages;
 * handlers, queue and sender share one BridgeState. CallStatic runs the handler at once and
 * reports a missing class or method in its result. PostMessage only queues, and DeliverMessages
 * later empties the queue through the sender. EngineMessageLink supplies both the sender and the
 * per-frame delivery for an Engine.
 */
#include "engine/device/NativeBridge.h"

#include <deque>
#include <map>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

struct Message {
    std::string objectName;
    std::string method;
    std::string argument;
};

struct BridgeState {
    // The transparent comparator lets find take a string_view without building a std::string for
    // each lookup.
    std::map<std::string, NativeClassHandler, std::less<>> classes;
    std::deque<Message> messages;
    NativeMessageSender sender;
};

BridgeState& State() {
    return CurrentExtension<BridgeState>();
}

std::string CallName(std::string_view className, std::string_view method) {
    return std::string(className) + "." + std::string(method);
}

/// Ties the bridge to a live Engine: messages go to its scene objects and are delivered in
/// its EarlyUpdate; when the Engine goes, undelivered messages and the sender go with it.
struct EngineMessageLink {
    explicit EngineMessageLink(Engine& engine) {
        // Replaces whatever sender was set before, so a custom one has to be installed after this
        // link is built.
        NativeBridge::SetMessageSender(
            [](std::string_view object, std::string_view method, std::string_view argument) {
                SendMessage(object, method, argument);
            });
        engine.AddFrameHook(FrameStage::EarlyUpdate, [] { NativeBridge::DeliverMessages(); });
    }
    ~EngineMessageLink() {
        State().messages.clear();
        State().sender = nullptr;
    }
    EngineMessageLink(const EngineMessageLink&) = delete;
    EngineMessageLink& operator=(const EngineMessageLink&) = delete;
};

// Linked in with the first use of the bridge.
const EngineModuleRegistration linkToEngine{
    [](Engine& engine) { engine.Extension<EngineMessageLink>(); }};

}  // namespace

NativeMethodTable& NativeMethodTable::Add(std::string name, Method method) {
    methods_.emplace_back(std::move(name), std::move(method));
    return *this;
}

NativeClassHandler NativeMethodTable::Handler() const {
    // Copies the table into one immutable vector. Later Add calls do not change this handler, and
    // copying the handler, as CallStatic does on each call, copies a pointer instead of all the
    // methods.
    auto methods = std::make_shared<const std::vector<std::pair<std::string, Method>>>(methods_);
    return [methods](std::string_view name, const NativeArgs& args) {
        // The first match wins, so a name added twice keeps answering with its earlier function.
        for (const auto& [methodName, method] : *methods) {
            if (methodName == name) {
                // A name added with an empty function acts as a stub: the call succeeds with an
                // empty value.
                return method ? method(args) : NativeCallResult::Success();
            }
        }
        return NativeCallResult::NoSuchMethod();
    };
}

void NativeBridge::RegisterClass(std::string className, NativeClassHandler handler) {
    State().classes.insert_or_assign(std::move(className), std::move(handler));
}

void NativeBridge::UnregisterClass(std::string_view className) {
    // Found by view and erased by iterator, which avoids building a std::string key for the erase.
    if (auto found = State().classes.find(className); found != State().classes.end()) {
        State().classes.erase(found);
    }
}

bool NativeBridge::HasClass(std::string_view className) {
    return State().classes.find(className) != State().classes.end();
}

NativeCallResult NativeBridge::CallStatic(std::string_view className, std::string_view method,
                                          const NativeArgs& args) {
    auto found = State().classes.find(className);
    // An empty handler counts as a missing class, because calling an empty std::function would
    // throw.
    if (found == State().classes.end() || !found->second) {
        std::string error = "missing class " + std::string(className);
        Log::Warning("Native call " + CallName(className, method) + ": " + error);
        return {NativeCallStatus::MissingClass, {}, std::move(error)};
    }
    // A copy: the handler may unregister its own class while it runs.
    NativeClassHandler handler = found->second;
    NativeCallResult result = handler(method, args);
    // A handler sees only the method name, so the full text is made here and replaces any error it
    // set: method "Show" of class "Alert" gives "missing method Alert.Show".
    if (result.status == NativeCallStatus::MissingMethod) {
        result.error = "missing method " + CallName(className, method);
        Log::Warning("Native call " + CallName(className, method) + ": " + result.error);
    } else if (result.status == NativeCallStatus::Failed && result.error.empty()) {
        // Only a blank error is filled in; a handler's own text is kept. Unlike the missing cases,
        // a failure is not logged here, so reporting it is up to the caller.
        result.error = CallName(className, method) + " failed";
    }
    return result;
}

void NativeBridge::LogWrongType(std::string_view className, std::string_view method,
                                const NativeValue& value) {
    Log::Warning("Native call " + CallName(className, method) + ": unexpected result " +
                 value.ToString());
}

void NativeBridge::SetMessageSender(NativeMessageSender sender) {
    State().sender = std::move(sender);
}

void NativeBridge::PostMessage(std::string objectName, std::string method, std::string argument) {
    State().messages.push_back({std::move(objectName), std::move(method), std::move(argument)});
}

int NativeBridge::DeliverMessages() {
    std::deque<Message> batch;
    // Receivers may post while the loop runs. Those messages land in the emptied queue, so they
    // neither invalidate this loop's iterators nor keep it running forever when each message posts
    // another.
    batch.swap(State().messages);
    int delivered = 0;
    for (const Message& message : batch) {
        // Looked up per message: a receiver may install another sender.
        NativeMessageSender sender = State().sender;
        if (!sender) {
            Log::Warning("Native message " + message.objectName + "." + message.method +
                         " dropped: no message sender");
            // A dropped message is not queued again and does not count. With three messages and a
            // receiver that clears the sender during the second, the result is 2.
            continue;
        }
        sender(message.objectName, message.method, message.argument);
        ++delivered;
    }
    return delivered;
}

std::size_t NativeBridge::PendingMessageCount() {
    return State().messages.size();
}

}  // namespace engine

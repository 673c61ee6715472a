#pragma once
// CommandBase: one step of an ordered set-up list run by CommandProcessor. A command may
// complete inside its ExecuteImpl or later (after a scene load, a delay, an animation); it
// completes at most once, and no phase hook runs after completion.
//
// Commands are held by shared_ptr (the processor keeps the running one); Complete() keeps the
// command alive until its callbacks have returned, so a callback may drop the last owner.

#include <functional>
#include <memory>

#include "frame/Callback.h"
#include "frame/SubscriberList.h"

namespace tovrin {

class CommandBase : public std::enable_shared_from_this<CommandBase> {
  public:
    using CompletedCallback = Callback<CommandBase&>;

    virtual ~CommandBase() = default;
    CommandBase(const CommandBase&) = delete;
    CommandBase& operator=(const CommandBase&) = delete;

    /// Drops all completion callbacks.
    virtual void Dispose() { Completed_ = {}; }

    bool IsCompleted() const { return IsCompleted_; }

    /// The completion callbacks, called in order with this command.
    const SubscriberList<CommandBase&>& Completed() const { return Completed_; }
    void AddCompleted(const CompletedCallback& callback) {
        Completed_ = Completed_.Added(callback);
    }
    void RemoveCompleted(const CompletedCallback& callback) {
        Completed_ = Completed_.WithoutLast(callback);
    }

    // Each phase runs its hook only while the command is not completed.
    void PreExecute() {
        if (!IsCompleted_)
            PreExecuteImpl();
    }
    void Execute() {
        if (!IsCompleted_)
            ExecuteImpl();
    }
    void PostExecute() {
        if (!IsCompleted_)
            PostExecuteImpl();
    }

    /// Marks the command completed and calls the completion callbacks (once; later calls do
    /// nothing). A failure raised by a callback propagates.
    void Complete() {
        if (IsCompleted_)
            return;
        IsCompleted_ = true;
        const std::shared_ptr<CommandBase> keepAlive = weak_from_this().lock();
        const SubscriberList<CommandBase&> callbacks = Completed_;
        callbacks.Invoke(*this);
    }

    /// Calls `action` if it is set and the command has not completed.
    void Invoke(const std::function<void()>& action) const {
        if (action && !IsCompleted_)
            action();
    }

  protected:
    CommandBase() = default;

    virtual void PreExecuteImpl() {}
    virtual void ExecuteImpl() {}
    virtual void PostExecuteImpl() {}

  private:
    bool IsCompleted_ = false;
    SubscriberList<CommandBase&> Completed_;
};

}  // namespace tovrin

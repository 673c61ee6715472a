#pragma once
// CommandProcessor: runs a first-in first-out queue of commands strictly one after another.
// The next command starts when the previous one completes; a list of commands that complete
// inside ExecuteImpl runs to its end (and the complete callback runs) before the first
// Process() returns. A command that never completes stops the list there.
//
// Owners dispose the processor from its complete callback and keep the object itself until
// they go (never destroy it from inside one of its callbacks). Destroying a processor detaches
// it from the command it is waiting for. Nothing is caught: a failure inside a hook or a
// callback propagates to whoever called Process() or Complete().

#include <deque>
#include <memory>
#include <optional>

#include "frame/Callback.h"
#include "frame/CommandBase.h"

namespace tovrin {

class CommandProcessor {
  public:
    using CompleteCallback = Callback<CommandProcessor&>;

    CommandProcessor();
    ~CommandProcessor();
    CommandProcessor(const CommandProcessor&) = delete;
    CommandProcessor& operator=(const CommandProcessor&) = delete;

    /// Queues `command`; `callback` (may be empty) receives it when it completes, before the
    /// next command starts. Do not queue a command that is already completed: the processor
    /// would wait forever for it.
    CommandProcessor& Add(std::shared_ptr<CommandBase> command,
                          const CommandBase::CompletedCallback& callback = {});
    /// Sets (replaces) the callback called when the queue has run empty.
    CommandProcessor& SetCompleteCallback(const CompleteCallback& callback);
    /// Starts or continues the queue: runs the next command, or calls the complete callback
    /// when there is none (also after Dispose()).
    void Process();
    /// Detaches the remaining commands (drops their completion callbacks) and the queue.
    void Dispose();

    /// Commands waiting in the queue (not counting the running one).
    size_t PendingCount() const { return Commands_ ? Commands_->size() : 0; }

  private:
    void OnCommandCompleted(CommandBase& command);
    CommandBase::CompletedCallback Handler() {
        return {this, &CommandProcessor::OnCommandCompleted};
    }

    std::optional<std::deque<std::shared_ptr<CommandBase>>> Commands_;
    CompleteCallback Complete_;
    std::shared_ptr<CommandBase> running_;
};

}  // namespace tovrin

/*
 * Runs queued commands one at a time: Process starts the front one, and its completion leads
 * through OnCommandCompleted back to Process until the list is empty, when the final callback
 * fires.
 */
#include "frame/CommandProcessor.h"

namespace tovrin {

CommandProcessor::CommandProcessor() : Commands_(std::in_place) {}

CommandProcessor::~CommandProcessor() {
    // The running command may have other owners and outlive this processor, so the handler is
    // detached.
    if (running_)
        running_->RemoveCompleted(Handler());
    Dispose();
}

CommandProcessor& CommandProcessor::Add(std::shared_ptr<CommandBase> command,
                                        const CommandBase::CompletedCallback& callback) {
    if (!command)
        return *this;
    if (callback)
        command->AddCompleted(callback);
    if (!Commands_)
        Commands_.emplace();
    Commands_->push_back(std::move(command));
    return *this;
}

CommandProcessor& CommandProcessor::SetCompleteCallback(const CompleteCallback& callback) {
    Complete_ = callback;
    return *this;
}

void CommandProcessor::Process() {
    if (Commands_ && !Commands_->empty()) {
        // Taken off the list before it runs, because a command completing inside Execute re-enters
        // Process at once.
        std::shared_ptr<CommandBase> next = std::move(Commands_->front());
        Commands_->pop_front();
        running_ = next;
        next->AddCompleted(Handler());
        next->PreExecute();
        next->Execute();
        return;
    }
    running_.reset();
    // A copy: the owner may dispose or reassign the callback from inside it.
    const CompleteCallback complete = Complete_;
    complete(*this);
}

void CommandProcessor::Dispose() {
    if (Commands_) {
        // Reaches only waiting commands; the running one has already left the list.
        for (const std::shared_ptr<CommandBase>& command : *Commands_) command->Dispose();
    }
    Commands_.reset();
}

void CommandProcessor::OnCommandCompleted(CommandBase& command) {
    command.PostExecute();
    Process();
}

}  // namespace tovrin

/*
 * Builds a new processor for each list and moves the previous one to a short retirement queue
 * instead of destroying it. A completion callback can thus start the next list while its own
 * processor is still on the call stack.
 */
#include "gameplay/flow/CommandListRunner.h"

#include <utility>

namespace tovrin {

std::unique_ptr<CommandProcessor> CommandListRunner::MakeProcessor(
    std::vector<std::shared_ptr<CommandBase>> commands) {
    if (current_)
        retired_.push_back(std::move(current_));
    // Lists started from inside another list's callbacks keep that list's processor alive;
    // processors retired longer ago can no longer be inside one of their callbacks.
    constexpr std::size_t kKept = 2;
    // Drops the oldest first: when list 4 is made, lists 1, 2 and 3 are retired, and 1 is erased.
    if (retired_.size() > kKept)
        retired_.erase(retired_.begin(), retired_.end() - kKept);
    auto processor = std::make_unique<CommandProcessor>();
    for (std::shared_ptr<CommandBase>& command : commands) processor->Add(std::move(command));
    return processor;
}

void CommandListRunner::Run(std::vector<std::shared_ptr<CommandBase>> commands,
                            std::function<void()> onComplete) {
    current_ = MakeProcessor(std::move(commands));
    CommandProcessor* processor = current_.get();
    // Set before Process(), because a list that completes inside that call must be able to clear
    // it.
    running_ = true;
    processor->SetCompleteCallback(
        CommandProcessor::CompleteCallback([this, processor, onComplete](CommandProcessor&) {
            // A list that has been replaced must not clear the flag of its successor.
            if (current_.get() == processor)
                running_ = false;
            processor->Dispose();
            if (onComplete)
                onComplete();
        }));
    processor->Process();
}

void CommandListRunner::Prepare(std::vector<std::shared_ptr<CommandBase>> commands) {
    current_ = MakeProcessor(std::move(commands));
    running_ = false;
}

}  // namespace tovrin

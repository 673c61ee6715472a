#pragma once
// CommandListRunner: runs one command list at a time for a handler (its Processor) and keeps
// each finished processor alive until the next list starts or the runner goes, so a list's own
// complete callback never destroys the processor that is calling it.

#include <functional>
#include <memory>
#include <vector>

#include "frame/CommandProcessor.h"

namespace tovrin {

class CommandListRunner {
  public:
    /// Starts `commands` in order on a new processor (processed at once); `onComplete` runs
    /// when all have completed, after which the list is disposed.
    void Run(std::vector<std::shared_ptr<CommandBase>> commands,
             std::function<void()> onComplete = {});
    /// Prepares a list without running it (kept as the Processor).
    void Prepare(std::vector<std::shared_ptr<CommandBase>> commands);
    /// The processor of the latest list, or nullptr.
    CommandProcessor* Processor() const { return current_.get(); }
    /// True while the latest list has commands that did not complete.
    bool IsRunning() const { return running_; }

  private:
    std::unique_ptr<CommandProcessor> MakeProcessor(
        std::vector<std::shared_ptr<CommandBase>> commands);

    std::unique_ptr<CommandProcessor> current_;
    std::vector<std::unique_ptr<CommandProcessor>> retired_;
    bool running_ = false;
};

}  // namespace tovrin

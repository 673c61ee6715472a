#include "frame/WaitForSecondsCommand.h"

#include <memory>

#include "engine/core/Routine.h"
#include "frame/AsyncOperationSystem.h"

namespace tovrin {
namespace {

/// Holds the command, so it stays alive until the wait is over.
engine::Routine CompleteAfter(std::shared_ptr<CommandBase> command, float seconds) {
    co_await engine::WaitForSeconds{seconds};
    command->Complete();
}

}  // namespace

void WaitForSecondsCommand::ExecuteImpl() {
    std::shared_ptr<CommandBase> self = weak_from_this().lock();
    if (!self)
        return;  // only commands owned by shared_ptr can wait
    EagerAsyncOperationSystem::PerformAsync(CompleteAfter(std::move(self), Wait));
}

}  // namespace tovrin

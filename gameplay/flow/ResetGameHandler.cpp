#include "gameplay/flow/ResetGameHandler.h"

#include <memory>

#include "frame/Singleton.h"
#include "gameplay/flow/UISwapCommand.h"
#include "gameplay/level/LevelCommands.h"

namespace tovrin {
namespace {

std::vector<std::shared_ptr<CommandBase>> SwapAndReset(UIState fromState, UIState toState) {
    return {std::make_shared<UISwapCommand>(fromState, toState),
            std::make_shared<ResetObjectCommand>()};
}

}  // namespace

ResetGameHandler* ResetGameHandler::Instance() {
    return Singleton::GetInstance<ResetGameHandler>();
}

void ResetGameHandler::ResetLevel() {
    if (ResetGameHandler* handler = Instance())
        handler->runner_.Run({std::make_shared<ResetObjectCommand>()});
}

void ResetGameHandler::ResetWithScreenSwap(UIState fromState, UIState toState) {
    if (ResetGameHandler* handler = Instance())
        handler->runner_.Run(SwapAndReset(fromState, toState));
}

void ResetLevelHandler::ResetLevel() {
    runner_.Run(SwapAndReset(UIState::GameOver, UIState::Game));
}

void CloseLevelHandler::CloseLevel() {
    runner_.Prepare(SwapAndReset(UIState::GameOver, UIState::Main));
}

}  // namespace tovrin

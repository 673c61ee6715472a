#include "gameplay/flow/LevelCompleteHandler.h"

#include <memory>

#include "frame/Singleton.h"
#include "gameplay/flow/GameplayManager.h"
#include "gameplay/level/LevelWinCommand.h"

namespace tovrin {

void LevelCompleteHandler::LevelComplete() {
    LevelCompleteHandler* handler = Singleton::GetInstance<LevelCompleteHandler>();
    if (!handler)
        return;
    if (GameplayManager* gameplay = Singleton::GetInstance<GameplayManager>())
        gameplay->ParkLevelCompletion();
    handler->runner_.Run({std::make_shared<LevelWinCommand>()});
}

}  // namespace tovrin

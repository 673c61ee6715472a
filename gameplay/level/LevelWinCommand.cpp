/*
 * Completes the level before raising LevelCompleteEvent, so observers run after
 * CompleteCurrentLevel has returned.
 */
#include "gameplay/level/LevelWinCommand.h"

#include "frame/Singleton.h"
#include "gameplay/flow/LevelCompleteEvent.h"
#include "gameplay/level/LevelManager.h"

namespace tovrin {

void LevelWinCommand::ExecuteImpl() {
    if (LevelManager* level = Singleton::GetInstance<LevelManager>()) {
        level->CompleteCurrentLevel();
        if (level->CurrentLevel())
            LevelCompleteEvent::NotifyObservers(*level->CurrentLevel());
    }
    // Reached without a LevelManager too, so the command still finishes.
    Complete();
}

}  // namespace tovrin

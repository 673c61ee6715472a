#include "gameplay/flow/InitializeLevelProgress.h"

#include "gameplay/flow/GameplayContentSources.h"
#include "progress/levelprogress/LevelProgressManager.h"
#include "progress/user/UserManager.h"

namespace tovrin {

void InitializeLevelProgress::Init(GameplayEnvironment& environment) {
    GameplaySystem::Init(environment);
    GameplayContentSources::Install();
    LevelProgressManager::Init(Path_);
    LevelProgressManager::LoadData();
    if (UserData* user = UserManager::Data())
        LevelProgressManager::CatchUpWithUserData(*user);
    DoneInitialization();
}

}  // namespace tovrin

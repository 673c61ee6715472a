#include "gameplay/flow/InitializeUser.h"

#include "frame/QoDebug.h"
#include "gameplay/flow/GameplayContentSources.h"
#include "progress/user/UserManager.h"

namespace tovrin {

void InitializeUser::Init(GameplayEnvironment& environment) {
    GameplaySystem::Init(environment);
    GameplayContentSources::Install();
    UserManager::Init(Path_);
    UserData& user = UserManager::LoadData();
    if (const std::int64_t credited = user.ConsumePendingCoins(); credited > 0) {
        QoDebug::Log(UserManager::TAG,
                     "Credited " + std::to_string(credited) + " coins parked by an earlier run");
    }
    DoneInitialization();
}

}  // namespace tovrin

#include "gameplay/level/LevelCommands.h"

#include "frame/Singleton.h"
#include "gameplay/camera/CameraHelper.h"
#include "gameplay/environment/GameplayEnvironment.h"
#include "gameplay/level/LevelBounds.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/player/PlayerController.h"

namespace tovrin {

void ResetObjectCommand::ExecuteImpl() {
    if (LevelManager* level = Singleton::GetInstance<LevelManager>())
        level->ResetLevel();
    const GameplayEnvironment* environment = Singleton::GetInstance<GameplayEnvironment>();
    if (environment) {
        if (PlayerController* player = environment->Player.Get())
            player->ResetObject(true);
        if (LevelBounds* bounds = environment->LevelBounds.Get())
            bounds->MoveToLevelPreview();
    }
    CameraHelper::FollowLevelBounds();
    Complete();
}

EnablePlayerInputCommand::EnablePlayerInputCommand(PlayerController& player, float delay) {
    if (player.isActiveAndEnabled())
        player.StartRoutine(EnableAfter(engine::Ref<PlayerController>(player), delay));
}

engine::Routine EnablePlayerInputCommand::EnableAfter(engine::Ref<PlayerController> player,
                                                      float delay) {
    co_await engine::WaitForSeconds{delay};
    if (PlayerController* live = player.Get())
        live->EnableInput();
}

}  // namespace tovrin

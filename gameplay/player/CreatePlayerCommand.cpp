#include "gameplay/player/CreatePlayerCommand.h"

#include <memory>

#include "gameplay/environment/EntityIdentity.h"
#include "gameplay/environment/GameConfiguration.h"
#include "gameplay/player/PlayerController.h"
#include "progress/skins/SkinManager.h"
#include "progress/user/UserManager.h"

namespace tovrin {

std::string CreatePlayerCommand::SkinIDToLoad() const {
    if (!Options_.UsePersistentSkinID)
        return Options_.SkinID;
    const UserData* user = UserManager::Data();
    if (!user || user->CurrentPlayerSkin().empty())
        return std::string(SkinManager::DEFAULT_SKIN_ID);
    return user->CurrentPlayerSkin();
}

void CreatePlayerCommand::ExecuteImpl() {
    if (!Options_.PlayerPrefab.valid()) {
        Complete();
        return;
    }
    const GameplayConfigurationData& tuning = GameConfiguration::Gameplay();
    engine::GameObject& bird = engine::Instantiate(
        Options_.PlayerPrefab,
        engine::Vector3{tuning.LevelPreviewPositionX, tuning.LevelPreviewPositionY, 0.0f}, 0.0f);
    PlayerController* player = bird.GetComponent<PlayerController>();
    CreatedPlayer_ = player;
    if (!player) {
        Complete();
        return;
    }
    player->DisablePhysicsSimulation();
    const std::string skinID = SkinIDToLoad();
    if (auto* identity = bird.GetComponent<EntityIdentity>())
        identity->EntityID = skinID;
    std::weak_ptr<CommandBase> self = weak_from_this();
    player->LoadSkin(skinID, [self](engine::GameObject*) {
        if (std::shared_ptr<CommandBase> command = self.lock())
            command->Complete();
    });
}

}  // namespace tovrin

#include "gameplay/actions/GameplayLinks.h"

#include "engine/haptics/Haptics.h"
#include "gameplay/level/LevelBounds.h"
#include "remote/config/EnableFeatureConfigValue.h"

namespace tovrin {

bool GameplayLinks::GiveCoins(std::int32_t /*amount*/, std::string_view /*rewardSource*/,
                              bool /*writeToDisk*/) {
    return false;
}

void GameplayLinks::AddStarCollected(std::int32_t /*amount*/) {}

bool GameplayLinks::OnPlayerDeath(engine::GameObject& /*player*/,
                                  engine::Vector3 /*deathFxPosition*/) {
    return false;
}

bool GameplayLinks::OnPlayerWon(engine::GameObject& /*player*/) {
    return false;
}

void GameplayLinks::LevelComplete() {}

bool GameplayLinks::ShowGameWinScreen() {
    return false;
}

void GameplayLinks::SwitchToWinScreen() {}

void GameplayLinks::UpdateCompleteLevelSkinProgress() {}

void GameplayLinks::PlayAudio(std::string_view /*audioName*/) {}

void GameplayLinks::Vibrate(std::int64_t milliseconds) {
    if (EnableFeatureConfigValue::IsVibrationEnabled())
        engine::Haptics::Vibrate(milliseconds);
}

bool GameplayLinks::IsPlayer(const engine::GameObject* object) {
    return object && object->CompareTag("Player");
}

engine::GameObject* GameplayLinks::TrackedPlayer() {
    return engine::GameObject::FindWithTag("Player");
}

bool GameplayLinks::DisablePlayerInputAndPhysics(engine::GameObject& /*player*/) {
    return false;
}

LevelBounds* GameplayLinks::FindLevelBounds() {
    return engine::FindObjectOfType<LevelBounds>();
}

}  // namespace tovrin

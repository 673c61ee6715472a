/*
 * Forwards the gameplay actions' requests to static entry points of the surrounding systems and
 * turns the answers into plain bools and pointers. The class holds no state of its own. Calls that
 * take the bird as a game object resolve its PlayerController here, and having that component is
 * also the test for being the bird.
 */
#include "gameplay/actions/GameplayLinksInternal.h"

#include "audio/AudioSystem.h"
#include "frame/Singleton.h"
#include "gameplay/camera/VibrationSystem.h"
#include "gameplay/environment/GameplayEnvironment.h"
#include "gameplay/flow/GameScreens.h"
#include "gameplay/flow/GameSession.h"
#include "gameplay/flow/GameplayUtility.h"
#include "gameplay/flow/LevelCompleteHandler.h"
#include "gameplay/level/LevelBounds.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/player/PlayerPositionTracker.h"
#include "progress/levelprogress/LevelProgressListener.h"
#include "progress/rewards/RewardSystem.h"

namespace tovrin {

bool GameplayLinks::GiveCoins(std::int32_t amount, std::string_view rewardSource,
                              bool writeToDisk) {
    // Tested first because nothing is read back from the payment below. True tells the caller that
    // a reward system was there to take the request, not what it did with it.
    if (!RewardManager::CurrentRewardSystem())
        return false;
    RewardManager::GiveCoins(amount, rewardSource, writeToDisk);
    return true;
}

bool GameplayLinks::CollectCoinOnce(const engine::GameObject& coin) {
    // A coin is known by its world x and y, not by its object, so a coin placed again at the same
    // spot after a restart counts as the same one. Moving a coin before this call would make it
    // count as another.
    const engine::Vector3 place = coin.transform().position();
    return GameSessionManager::CollectCoinAt(place.x, place.y);
}

void GameplayLinks::AddStarCollected(std::int32_t amount) {
    LevelProgressListener::AddStarCollected(amount);
}

bool GameplayLinks::OnPlayerDeath(engine::GameObject& player, engine::Vector3 deathFxPosition) {
    return GameplayUtility::OnPlayerDeath(player.GetComponent<PlayerController>(), deathFxPosition);
}

bool GameplayLinks::OnPlayerWon(engine::GameObject& player) {
    return GameplayUtility::OnPlayerWon(player.GetComponent<PlayerController>());
}

void GameplayLinks::LevelComplete() {
    LevelCompleteHandler::LevelComplete();
}

bool GameplayLinks::ShowGameWinScreen() {
    return GameScreens::Show(UIState::Win);
}

void GameplayLinks::SwitchToWinScreen() {
    GameScreens::Show(UIState::Win);
}

// The skin-unlock rules keep no progress state in this build (no unlock-state system): the
// step is skipped.
void GameplayLinks::UpdateCompleteLevelSkinProgress() {}

void GameplayLinks::PlayAudio(std::string_view audioName) {
    // An empty name means no sound, so callers can pass an unset name without a check.
    if (!audioName.empty())
        AudioSystem::Play(audioName);
}

void GameplayLinks::Vibrate(std::int64_t milliseconds) {
    VibrationSystem::VibrateWithDuration(milliseconds);
}

LevelBounds* GameplayLinks::FindLevelBounds() {
    // The bounds held by the environment win. The scene search is the fallback for a missing
    // environment or an empty reference, and it can find nothing too, so callers test the result.
    if (const GameplayEnvironment* environment = Singleton::GetInstance<GameplayEnvironment>()) {
        if (LevelBounds* bounds = environment->LevelBounds.Get())
            return bounds;
    }
    return engine::FindObjectOfType<LevelBounds>();
}

bool GameplayLinks::IsPlayer(const engine::GameObject* object) {
    return object && object->GetComponent<PlayerController>();
}

engine::GameObject* GameplayLinks::TrackedPlayer() {
    const PlayerPositionTracker* tracker = PlayerPositionTracker::CurrentOrNull();
    return tracker ? tracker->Player() : nullptr;
}

bool GameplayLinks::DisablePlayerInputAndPhysics(engine::GameObject& player) {
    PlayerController* controller = player.GetComponent<PlayerController>();
    // Input and physics go off together or not at all. SetWinStateAction relies on the false to
    // keep the win screen away.
    if (!controller)
        return false;
    controller->DisableInput();
    controller->DisablePhysicsSimulation();
    return true;
}

}  // namespace tovrin

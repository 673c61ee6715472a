#include "gameplay/flow/GameplayUtility.h"

#include "frame/Singleton.h"
#include "gameplay/camera/CameraHelper.h"
#include "gameplay/flow/GameScreens.h"
#include "gameplay/flow/GameSession.h"
#include "gameplay/flow/GameStartHandler.h"
#include "gameplay/flow/RunStatistics.h"
#include "gameplay/player/PlayerController.h"
#include "progress/levelprogress/LevelProgressListener.h"
#include "progress/levelprogress/LevelProgressManager.h"

namespace tovrin {
namespace {

/// The restart routine's host: the game-start handler of the scene.
void StartRestartRoutine() {
    GameStartHandler* host = Singleton::GetInstance<GameStartHandler>();
    if (host && host->isActiveAndEnabled()) {
        host->StartRoutine(GameplayUtility::Revive(GameplayUtility::UTILITY_REVIVE_DELAY));
    } else {
        GameplayUtility::RestartFromLastPlatform();
    }
}

}  // namespace

bool GameplayUtility::OnPlayerDeath(PlayerController* player, engine::Vector3 deathFxPosition) {
    // Without a run (the main screen and the screens over it) there is no level to restart
    // and no life to lose: the bird goes back to its preview place and the camera stays.
    if (!GameSessionManager::IsRunning()) {
        if (player && !player->IsDead())
            player->ResetObject(true);
        return false;
    }
    CameraHelper::SetFollow(nullptr);
    CameraHelper::EnableHorizontalFollow(false);
    if (!player || player->IsDead())
        return false;
    RunStatistics::CountDeath();
    if (LevelProgressManager::IsFirstLevel() || player->IsInFirstPlatform()) {
        player->Die(deathFxPosition, true);
    } else {
        LevelProgressListener::DecreaseLife();
        player->Die(deathFxPosition, true);
        const LevelProgressDataPtr& attempt = LevelProgressListener::Data();
        if (!attempt || attempt->RemainingLife() <= 0) {
            // No ads system decides about an interstitial first: the screen comes at once.
            GameScreens::Show(UIState::GameOver);
            return true;
        }
    }
    StartRestartRoutine();
    return true;
}

bool GameplayUtility::OnPlayerWon(PlayerController* player) {
    if (!player)
        return false;
    player->DisableInput();
    player->DisablePhysicsSimulation();
    return true;
}

void GameplayUtility::Revive(std::int32_t lifeCount) {
    CameraHelper::EnableHorizontalFollow(true);
    LevelProgressListener::UpdateLife(lifeCount);
    const LevelProgressDataPtr attempt = LevelProgressListener::Data();
    if (!attempt)
        return;
    GameStartHandler::StartDefaultGame(attempt->WorldID(), attempt->LevelID(),
                                       GameSessionManager::LastPlatformIndex(), false, true);
}

engine::Routine GameplayUtility::Revive(float delay) {
    co_await engine::WaitForSeconds(delay);
    RestartFromLastPlatform();
}

void GameplayUtility::RestartFromLastPlatform() {
    CameraHelper::EnableHorizontalFollow(true);
    const LevelProgressDataPtr attempt = LevelProgressListener::Data();
    if (!attempt)
        return;
    GameStartHandler::StartDefaultGame(attempt->WorldID(), attempt->LevelID(),
                                       GameSessionManager::LastPlatformIndex(), false, true);
}

}  // namespace tovrin

/*
 * Turns the outcome screens' events into revives, pending coins and returns to the main screen.
 * Both handlers subscribe in OnEnable and have to unsubscribe with the same object and method in
 * OnDisable, because the channel finds a subscriber by an equal callback. Both ways back to the
 * main screen go through AfterTransitionCover as a closure, so the world changes behind the cover
 * when there is one. Those closures capture nothing, so they do not need the handler to be alive
 * when they run.
 */
#include "ui/flow/OutcomeUIEventHandlers.h"

#include <memory>

#include "frame/AppLaunchTransitionUIController.h"
#include "frame/Singleton.h"
#include "gameplay/camera/CameraHelper.h"
#include "gameplay/flow/GameStartHandler.h"
#include "gameplay/flow/GameplayUtility.h"
#include "gameplay/flow/ResetGameHandler.h"
#include "gameplay/flow/UISwapCommand.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/parallax/ParallaxManager.h"
#include "progress/rewards/RewardSystem.h"
#include "ui/flow/UIEvents.h"

namespace tovrin {
namespace {

/// The camera as a screen change back to the level wants it.
void ReadyCamera() {
    CameraHelper::SetSmoothness(0.0f);
    CameraHelper::EnableHorizontalFollow(true);
}

}  // namespace

void AfterTransitionCover(std::function<void()> covered) {
    if (auto* cover = Singleton::GetInstance<AppLaunchTransitionUIController>()) {
        cover->StartFadeForGameScreenTransition(std::move(covered));
        return;
    }
    // Calling an empty std::function throws, so an empty one is skipped here.
    if (covered)
        covered();
}

void GameOverUIEventHandler::OnEnable() {
    GameOverUIEvents::ReviveButtonClicked.Subscribe(
        {this, &GameOverUIEventHandler::OnReviveButtonClicked});
    GameOverUIEvents::ReviveAction.Subscribe({this, &GameOverUIEventHandler::OnReviveAction});
    GameOverUIEvents::NoButtonClicked.Subscribe({this, &GameOverUIEventHandler::OnNoButtonClicked});
}

void GameOverUIEventHandler::OnDisable() {
    GameOverUIEvents::ReviveButtonClicked.Unsubscribe(
        {this, &GameOverUIEventHandler::OnReviveButtonClicked});
    GameOverUIEvents::ReviveAction.Unsubscribe({this, &GameOverUIEventHandler::OnReviveAction});
    GameOverUIEvents::NoButtonClicked.Unsubscribe(
        {this, &GameOverUIEventHandler::OnNoButtonClicked});
}

// Prepares the camera only; the lives and the screen swap wait for OnReviveAction, which has its
// own event.
void GameOverUIEventHandler::OnReviveButtonClicked() {
    ReadyCamera();
}

void GameOverUIEventHandler::OnReviveAction() {
    GameplayUtility::Revive(RewardedReviveLife_);
    auto swap = std::make_shared<UISwapCommand>(UIState::GameOver, UIState::Game);
    swap->Execute();
}

// Makes no UpdateToNextLevel call, unlike WinToMain, and sets the main screen's background instead
// of a world's.
void GameOverUIEventHandler::OnNoButtonClicked() {
    AfterTransitionCover([] {
        ParallaxManager::HandleMainScreenActive();
        GameStartHandler::SetupMainScreenBackground();
        ReadyCamera();
        ResetGameHandler::GameOverToMain();
    });
}

void GameWonUIEventHandler::OnEnable() {
    GameWonUIEvents::NextLevelButtonClicked.Subscribe(
        {this, &GameWonUIEventHandler::OnNextLevelButtonClicked});
    GameWonUIEvents::BonusRewardEvent.Subscribe({this, &GameWonUIEventHandler::OnBonusReward});
}

void GameWonUIEventHandler::OnDisable() {
    GameWonUIEvents::NextLevelButtonClicked.Unsubscribe(
        {this, &GameWonUIEventHandler::OnNextLevelButtonClicked});
    GameWonUIEvents::BonusRewardEvent.Unsubscribe({this, &GameWonUIEventHandler::OnBonusReward});
}

void GameWonUIEventHandler::OnNextLevelButtonClicked() {
    WinToMain(false);
}

void GameWonUIEventHandler::OnBonusReward(int reward) {
    // The coins are added before the transition is requested, so they do not wait for the cover.
    RewardManager::AddPendingCoins(reward, BONUS_REWARD_SOURCE);
    WinToMain(true);
}

void GameWonUIEventHandler::WinToMain(bool /*didWatchRV*/) {
    AfterTransitionCover([] {
        ParallaxManager::HandleMainScreenActive();
        if (auto* levels = Singleton::GetInstance<LevelManager>()) {
            // Has to come before LevelData is read, so that the background is chosen from the
            // level just moved to. If the new level lies in another world, reading first would
            // give the old world's ID. Without level data no background is set, but the reset
            // below still runs.
            levels->UpdateToNextLevel();
            if (const LevelProgressDataPtr& next = levels->LevelData())
                GameStartHandler::SetupWorldBackground(next->WorldID());
        }
        ReadyCamera();
        // The pre-registration popup (shown only when no video was watched) is not part of
        // the game yet: always back to the main screen.
        ResetGameHandler::GameWonToMain();
    });
}

}  // namespace tovrin

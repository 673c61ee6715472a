/*
 * Passes requests and news between the game flow and the screens. Requests go to UIManager or to
 * the game screen found at that moment; news arrives through UIController's activation callbacks
 * and the quit channel and goes on to the GameplayManager singleton. OnDestroy has to remove what
 * Awake added, with equal callbacks. News is dropped while there is no GameplayManager.
 */
#include "ui/flow/UIScreenFlow.h"

#include "engine/core/GameObject.h"
#include "frame/SceneNames.h"
#include "frame/Singleton.h"
#include "gameplay/flow/GameplayManager.h"
#include "ui/core/UIController.h"
#include "ui/flow/UIManager.h"
#include "ui/screens/GameScreenUIController.h"
#include "ui/screens/PlainUIControllers.h"

namespace tovrin {
namespace {

GameplayManager* Gameplay() {
    return Singleton::GetInstance<GameplayManager>();
}

}  // namespace

void UIScreenFlow::ShowState(UIState state) {
    UIManager::SetState(state);
}

void UIScreenFlow::UnloadState(UIState state) {
    UIManager::UnloadState(state);
}

void UIScreenFlow::ShowCoinCounter() {
    UIManager::LoadCoinsUI();
}

// Without a game screen the call is dropped, not kept for one that appears later.
void UIScreenFlow::HandleTutorialStarted() {
    if (auto* screen = engine::FindObjectOfType<GameScreenUIController>())
        screen->HandleTutorialStarted();
}

void UIScreenFlow::Awake() {
    // Stands outside the listening_ guard, so a repeated Awake installs again but does not add the
    // listeners twice.
    GameScreens::Install(*this);
    if (listening_)
        return;
    listening_ = true;
    UIController::AddActivated({this, &UIScreenFlow::HandleControllerActivated});
    UIController::AddDeactivated({this, &UIScreenFlow::HandleControllerDeactivated});
    QuitLevelUIController::Quit.Subscribe({this, &UIScreenFlow::HandleLevelQuit});
}

void UIScreenFlow::OnDestroy() {
    GameScreens::Uninstall(*this);
    if (!listening_)
        return;
    listening_ = false;
    UIController::RemoveActivated({this, &UIScreenFlow::HandleControllerActivated});
    UIController::RemoveDeactivated({this, &UIScreenFlow::HandleControllerDeactivated});
    QuitLevelUIController::Quit.Unsubscribe({this, &UIScreenFlow::HandleLevelQuit});
}

// The listener is added for controllers in general, not for one screen, so the name has to pick
// out the main screen.
void UIScreenFlow::HandleControllerActivated(UIController& controller) {
    if (controller.ControllerName() != SceneNames::UI_MAIN)
        return;
    if (GameplayManager* gameplay = Gameplay())
        gameplay->HandleMainScreenShown();
}

void UIScreenFlow::HandleControllerDeactivated(UIController& controller) {
    GameplayManager* gameplay = Gameplay();
    if (!gameplay)
        return;
    if (controller.ControllerName() == SceneNames::UI_GAME_WON)
        gameplay->HandleWinScreenHidden();
    else if (controller.ControllerName() == SceneNames::UI_MAIN)
        gameplay->HandleMainScreenHidden();
}

void UIScreenFlow::HandleLevelQuit() {
    if (GameplayManager* gameplay = Gameplay())
        gameplay->HandleLevelQuit();
}

}  // namespace tovrin

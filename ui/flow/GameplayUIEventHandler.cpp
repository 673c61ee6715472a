#include "ui/flow/GameplayUIEventHandler.h"

#include "gameplay/camera/CameraHelper.h"
#include "gameplay/flow/GameStartHandler.h"
#include "ui/flow/UIEvents.h"
#include "ui/flow/UIManager.h"

namespace tovrin {

void GameplayUIEventHandler::OnEnable() {
    MainScreenUIEvents::TapToStartButtonClicked.Subscribe(
        {this, &GameplayUIEventHandler::HandleTapToStart});
    MainScreenUIEvents::SettingsButtonClicked.Subscribe(
        {this, &GameplayUIEventHandler::HandleSettings});
    MainScreenUIEvents::EndlessModeButtonClicked.Subscribe(
        {this, &GameplayUIEventHandler::HandleEndlessMode});
    MainScreenUIEvents::LevelSelectButtonClicked.Subscribe(
        {this, &GameplayUIEventHandler::HandleLevelSelect});
    MainScreenUIEvents::CustomizeButtonClicked.Subscribe(
        {this, &GameplayUIEventHandler::HandleCustomize});
}

void GameplayUIEventHandler::OnDisable() {
    MainScreenUIEvents::TapToStartButtonClicked.Unsubscribe(
        {this, &GameplayUIEventHandler::HandleTapToStart});
    MainScreenUIEvents::SettingsButtonClicked.Unsubscribe(
        {this, &GameplayUIEventHandler::HandleSettings});
    MainScreenUIEvents::EndlessModeButtonClicked.Unsubscribe(
        {this, &GameplayUIEventHandler::HandleEndlessMode});
    MainScreenUIEvents::LevelSelectButtonClicked.Unsubscribe(
        {this, &GameplayUIEventHandler::HandleLevelSelect});
    MainScreenUIEvents::CustomizeButtonClicked.Unsubscribe(
        {this, &GameplayUIEventHandler::HandleCustomize});
}

void GameplayUIEventHandler::HandleTapToStart() {
    GameStartHandler::StartDefaultGame();
}

void GameplayUIEventHandler::HandleSettings() {
    UIManager::SetState(UIState::Settings);
}

void GameplayUIEventHandler::HandleEndlessMode() {
    GameStartHandler::StartRandomModeGame();
}

void GameplayUIEventHandler::HandleLevelSelect() {
    UIManager::SetState(UIState::LevelSelect);
    CameraHelper::DisableWorldCamera();
}

void GameplayUIEventHandler::HandleCustomize() {
    UIManager::SetState(UIState::Custom);
    CameraHelper::DisableWorldCamera();
}

}  // namespace tovrin

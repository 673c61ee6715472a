/*
 * Carries out the choices made on the level-select screen: closing swaps screens through the
 * handler's own command runner, while a pressed level starts the game and then removes the screen.
 * OnDisable has to pass the same callbacks as OnEnable to end the subscriptions.
 */
#include "ui/levelselect/LevelSelectUIEventHandler.h"

#include <memory>

#include "gameplay/camera/CameraHelper.h"
#include "gameplay/flow/GameStartHandler.h"
#include "gameplay/flow/UISwapCommand.h"
#include "ui/flow/UIEvents.h"
#include "ui/flow/UIManager.h"

namespace tovrin {

void LevelSelectUIEventHandler::OnEnable() {
    LevelSelectUIEvents::CloseButtonClicked.Subscribe(
        {this, &LevelSelectUIEventHandler::HandleClose});
    LevelSelectUIEvents::LevelButtonPressed.Subscribe(
        {this, &LevelSelectUIEventHandler::HandleLevelButton});
}

void LevelSelectUIEventHandler::OnDisable() {
    LevelSelectUIEvents::CloseButtonClicked.Unsubscribe(
        {this, &LevelSelectUIEventHandler::HandleClose});
    LevelSelectUIEvents::LevelButtonPressed.Unsubscribe(
        {this, &LevelSelectUIEventHandler::HandleLevelButton});
}

void LevelSelectUIEventHandler::HandleClose() {
    swapRunner_.Run({std::make_shared<UISwapCommand>(UIState::LevelSelect, UIState::Main)},
                    [] { CameraHelper::EnableWorldCamera(); });
}

void LevelSelectUIEventHandler::HandleLevelButton(std::int32_t worldID, std::int32_t levelID) {
    // A starter that is set replaces the default start only; the unload and camera steps run
    // either way.
    if (StartLevel_)
        StartLevel_(worldID, levelID);
    else
        GameStartHandler::StartDefaultGame(worldID, levelID, 0, true, false);
    // The Game state's unit changes do not include LevelSelect, so it is taken down here.
    UIManager::UnloadState(UIState::LevelSelect);
    CameraHelper::EnableWorldCamera();
}

}  // namespace tovrin

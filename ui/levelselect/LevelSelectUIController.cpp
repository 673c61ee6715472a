/*
 * Refreshes the world panels on enabling and turns both ways of leaving the screen into one event,
 * whose subscribers do the actual closing.
 */
#include "ui/levelselect/LevelSelectUIController.h"

#include "ui/flow/UIEvents.h"
#include "ui/levelselect/WorldUIHelper.h"

namespace tovrin {

void LevelSelectUIController::UpdateUI() {
    for (const engine::Ref<WorldUI>& panel : WorldUIs_) {
        if (WorldUI* world = panel.Get())
            world->UpdateUI(WorldUIHelper::WorldUIData(world->WorldID_));
    }
}

bool LevelSelectUIController::OnBackButton() {
    LevelSelectUIEvents::CloseButtonClicked.Invoke();
    return true;
}

void LevelSelectUIController::OnEnable() {
    // The flag is set only when a button was found, so a later enable tries again and a repeated
    // one adds no second click handler.
    if (!subscribed_) {
        if (UIButton* close = CloseButton_.Get()) {
            close->AddClicked({this, &LevelSelectUIController::OnCloseClicked});
            subscribed_ = true;
        }
    }
    UpdateUI();
}

void LevelSelectUIController::OnDisable() {
    if (!subscribed_)
        return;
    if (UIButton* close = CloseButton_.Get())
        close->RemoveClicked({this, &LevelSelectUIController::OnCloseClicked});
    // Cleared even if the button is gone, so the next enable can bind again.
    subscribed_ = false;
}

void LevelSelectUIController::OnCloseClicked(UIButton& /*button*/) {
    LevelSelectUIEvents::CloseButtonClicked.Invoke();
}

}  // namespace tovrin

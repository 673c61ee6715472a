/*
 * Shows and hides a popup in one of two ways chosen by CloseBehavior_, and connects its close
 * button in Start. SetActive and IsShown branch on the same setting and have to agree, since
 * IsShown reads back the state that SetActive changes.
 */
#include "ui/popups/UIPopupController.h"

namespace tovrin {

void UIPopupController::SetActive(bool isActive) {
    if (CloseBehavior_ == UIPopupCloseBehavior::DisableCanvas) {
        if (engine::Canvas* canvas = MainCanvas_.Get())
            canvas->SetEnabled(isActive);
        return;
    }
    gameObject().SetActive(isActive);
}

bool UIPopupController::IsShown() const {
    // Checked for both behaviours: an enabled canvas does not count while its object is inactive
    // in the hierarchy.
    if (!gameObject().activeInHierarchy())
        return false;
    if (CloseBehavior_ == UIPopupCloseBehavior::DisableCanvas) {
        const engine::Canvas* canvas = MainCanvas_.Get();
        return canvas && canvas->enabled();
    }
    return true;
}

void UIPopupController::SetTitle(const std::string& title) {
    if (UILabel* label = TitleText_.Get())
        label->SetText(title);
}

void UIPopupController::Start() {
    if (UIButton* button = CloseButton_.Get()) {
        button->AddClicked({this, &UIPopupController::HandleCloseClicked});
        subscribed_ = true;
    }
}

void UIPopupController::OnDestroy() {
    // Start may not have run, or may have found no button; then there is nothing to undo.
    if (!subscribed_)
        return;
    if (UIButton* button = CloseButton_.Get())
        button->RemoveClicked({this, &UIPopupController::HandleCloseClicked});
    subscribed_ = false;
}

}  // namespace tovrin

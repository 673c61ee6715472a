/*
 * Answers a back press by closing the popup on top, else the first screen of BackScreens_ that can
 * be closed, else by passing the press to the action after its own. Awake registers OnBackPressed
 * with BackButtonService and OnDestroy takes it out again; entry_ identifies that registration for
 * both the removal and the passing on.
 */
#include "ui/popups/UIBackNavigator.h"

#include "engine/core/Ref.h"
#include "frame/Singleton.h"
#include "ui/core/UICloseButtonHandler.h"
#include "ui/core/UIController.h"
#include "ui/core/UISystem.h"
#include "ui/popups/UIPopupManager.h"

namespace tovrin {

bool UIBackNavigator::GoBack() {
    return CloseTopPopup() || CloseTopScreen();
}

bool UIBackNavigator::CloseTopPopup() {
    UIPopupManager* popups = Singleton::GetInstance<UIPopupManager>();
    UIPopupController* top = popups ? popups->TopShownPopup() : nullptr;
    if (!top)
        return false;
    // The press counts as used whatever the popup's override does with it, so the screens are not
    // tried.
    top->OnBackButton();
    return true;
}

bool UIBackNavigator::CloseTopScreen() {
    UISystem* system = Singleton::GetInstance<UISystem>();
    if (!system)
        return false;
    for (const std::string& name : BackScreens_) {
        if (!system->IsShown(name))
            continue;
        const UIScene* unit = system->FindLoadedUi(name);
        UIController* controller = unit ? unit->Controller.Get() : nullptr;
        if (!controller)
            continue;
        if (auto* handler = dynamic_cast<IBackButtonHandler*>(controller)) {
            if (handler->OnBackButton())
                return true;
            // A handler that declines sends the search to the next name; a close button on the
            // same screen is not tried.
            continue;
        }
        auto* close = controller->GetComponent<UICloseButtonHandler>();
        if (close && close->CloseButton()) {
            close->TrigeerCloseButton();
            return true;
        }
    }
    return false;
}

void UIBackNavigator::OnBackPressed() {
    // A disabled navigator keeps its place in the list and passes every press on.
    if (!isActiveAndEnabled() || !GoBack())
        BackButtonService::ExecuteBackButtonActionAfter(entry_);
}

void UIBackNavigator::Awake() {
    // The lambda holds a reference it can check, so a call after the navigator is gone does
    // nothing.
    engine::Ref<UIBackNavigator> self = this;
    entry_ = BackButtonService::AddBackButtonAction(
        [self] {
            if (self)
                self->OnBackPressed();
        },
        /*onlyOnce=*/false);
}

void UIBackNavigator::OnDestroy() {
    BackButtonService::RemoveBackButtonAction(entry_);
    entry_.reset();
}

}  // namespace tovrin

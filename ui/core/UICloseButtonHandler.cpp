/*
 * Moves one click listener from button to button and runs the stored callback on a click or a
 * direct trigger. Passing a null button unbinds the old one.
 */
#include "ui/core/UICloseButtonHandler.h"

#include "ui/core/UIButton.h"

namespace tovrin {

void UICloseButtonHandler::SetCloseButton(UIButton* closeButton, std::function<void()> callback) {
    if (closeButton && CloseButton_.Get() == closeButton)
        return;
    if (UIButton* old = CloseButton_.Get())
        old->RemoveClicked({this, &UICloseButtonHandler::OnCloseClicked});
    CloseButton_ = closeButton;
    if (closeButton)
        closeButton->AddClicked({this, &UICloseButtonHandler::OnCloseClicked});
    Callback_ = std::move(callback);
}

void UICloseButtonHandler::TrigeerCloseButton() {
    if (CloseButton_ && Callback_)
        Callback_();
}

void UICloseButtonHandler::OnCloseClicked(UIButton& /*button*/) {
    if (Callback_) {
        // Runs a copy, because the callback may call SetCloseButton, which replaces Callback_
        // while it is still executing.
        const std::function<void()> callback = Callback_;
        callback();
    }
}

void UICloseButtonHandler::OnDestroy() {
    if (UIButton* button = CloseButton_.Get())
        button->RemoveClicked({this, &UICloseButtonHandler::OnCloseClicked});
}

}  // namespace tovrin

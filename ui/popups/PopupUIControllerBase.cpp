/*
 * Connects the two buttons to the subclass's click methods on enable and disconnects them on
 * disable, with subscribed_ keeping repeated calls from adding a handler twice.
 */
#include "ui/popups/PopupUIControllerBase.h"

namespace tovrin {

void PopupUIControllerBase::OnEnable() {
    if (subscribed_)
        return;
    // Set even when a button is missing, so a button assigned later is connected only by the next
    // disable and enable.
    subscribed_ = true;
    if (UIButton* left = LeftButton_.Get())
        left->AddClicked({this, &PopupUIControllerBase::HandleLeft});
    if (UIButton* right = RightButton_.Get())
        right->AddClicked({this, &PopupUIControllerBase::HandleRight});
}

void PopupUIControllerBase::OnDisable() {
    if (!subscribed_)
        return;
    subscribed_ = false;
    if (UIButton* left = LeftButton_.Get())
        left->RemoveClicked({this, &PopupUIControllerBase::HandleLeft});
    if (UIButton* right = RightButton_.Get())
        right->RemoveClicked({this, &PopupUIControllerBase::HandleRight});
}

}  // namespace tovrin

/*
 * Builds popup copies from a template and answers their buttons: a callback set through InitAction
 * runs first, then the popup removes itself.
 */
#include "ui/popups/BasePopup.h"

#include "engine/core/GameObject.h"

namespace tovrin {
namespace {

void Run(const BasePopup::Action& action) {
    if (action)
        action();
}

}  // namespace

BasePopup* BasePopup::CreatePopup() {
    if (!Template_.valid())
        return nullptr;
    engine::GameObject& copy = engine::Instantiate(Template_, nullptr);
    copy.transform().SetParent(GetParentTransform(), /*worldPositionStays=*/false);
    copy.transform().SetLocalPosition({});
    copy.transform().SetLocalRotation(0.0f);
    return copy.GetComponent<BasePopup>();
}

void BasePopup::InitAction(Action accept, Action cancel, Action close) {
    acceptAction = std::move(accept);
    cancelAction = std::move(cancel);
    closeAction = std::move(close);
}

void BasePopup::OnClickAccept() {
    // The popup has not been deactivated or destroyed yet while the callback runs; with no
    // callback set, the click just closes it.
    Run(acceptAction);
    DestroyPopup();
}

void BasePopup::OnClickCancel() {
    Run(cancelAction);
    DestroyPopup();
}

void BasePopup::OnClickClose() {
    Run(closeAction);
    DestroyPopup();
}

void BasePopup::DestroyPopup() {
    // Deactivating first takes the popup down without depending on when Destroy takes effect.
    gameObject().SetActive(false);
    engine::Destroy(gameObject());
}

}  // namespace tovrin

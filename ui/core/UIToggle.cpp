#include "ui/core/UIToggle.h"

#include "engine/core/GameObject.h"

namespace tovrin {

engine::Toggle* UIToggle::Toggle() {
    if (!Toggle_)
        Toggle_ = GetComponent<engine::Toggle>();
    return Toggle_.Get();
}

bool UIToggle::IsOn() {
    engine::Toggle* t = Toggle();
    return t && t->isOn();
}

void UIToggle::SetOn(bool isOn) {
    if (engine::Toggle* t = Toggle())
        t->SetIsOn(isOn);
}

void UIToggle::Awake() {
    if (engine::Toggle* t = Toggle()) {
        valueChanged_ = t->onValueChanged.Connect([this](bool on) {
            const SubscriberList<UIToggle&, bool> listeners = ValueChanged_;
            listeners.Invoke(*this, on);
        });
    }
}

void UIToggle::OnDestroy() {
    valueChanged_.Reset();
}

void UIToggle::SetInteractableImpl(bool isInteractable) {
    if (engine::Toggle* t = Toggle())
        t->SetInteractable(isInteractable);
}

}  // namespace tovrin

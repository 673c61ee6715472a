#include "ui/settings/SettingsToggle.h"

namespace tovrin {

void SettingsToggle::ShowState(bool isOn) {
    UILabel* label = Label_.Get();
    if (!label)
        return;
    label->SetText(isOn ? TEXT_ON : TEXT_OFF);
    label->SetAlignment(isOn ? UILabelAlignment::MiddleLeft : UILabelAlignment::MiddleRight);
}

void SettingsToggle::OnEnable() {
    if (UIToggle* toggle = Toggle_.Get(); toggle && !subscribed_) {
        toggle->AddValueChanged({this, &SettingsToggle::OnToggleChanged});
        subscribed_ = true;
    }
}

void SettingsToggle::OnDisable() {
    if (!subscribed_)
        return;
    if (UIToggle* toggle = Toggle_.Get())
        toggle->RemoveValueChanged({this, &SettingsToggle::OnToggleChanged});
    subscribed_ = false;
}

void SettingsToggle::Start() {
    if (UIToggle* toggle = Toggle_.Get())
        ShowState(toggle->IsOn());
}

}  // namespace tovrin

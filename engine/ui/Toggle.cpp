/*
 * Switches a toggle and keeps its group informed. Set obeys the group only while the toggle is
 * active and enabled; ForceOff, which the group uses, skips the switch-off rule and does not call
 * the group back.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.Get())
        old->UnregisterToggle(*this);
    group_ = group;
    if (group && isActiveAndEnabled()) {
        group->RegisterToggle(*this);
        if (isOn_)
            group->NotifyToggleOn(*this);
    }
}

void Toggle::Set(bool on, bool notify) {
    if (isOn_ == on)
        return;
    ToggleGroup* group = isActiveAndEnabled() ? group_.Get() : nullptr;
    if (!on && group && !group->allowSwitchOff())
        return;  // the group keeps its one toggle on
    isOn_ = on;
    // The state is already stored here, and the other toggles go off first, so their listeners run
    // before this toggle's own.
    if (on && group)
        group->NotifyToggleOn(*this, notify);
    if (notify)
        onValueChanged.Emit(isOn_);
}

void Toggle::ForceOff(bool notify) {
    if (!isOn_)
        return;
    isOn_ = false;
    if (notify)
        onValueChanged.Emit(false);
}

void Toggle::OnPointerClick(const PointerEventData& /*data*/) {
    if (!isActiveAndEnabled() || !IsInteractable())
        return;
    SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    if (ToggleGroup* group = group_.Get()) {
        group->RegisterToggle(*this);
        // A toggle turned on while disabled bypassed the group, so the one-on rule is enforced
        // now.
        if (isOn_)
            group->NotifyToggleOn(*this);
    }
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* group = group_.Get())
        group->UnregisterToggle(*this);
}

}  // namespace engine

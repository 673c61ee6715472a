#pragma once
// Toggle: an on/off switch. A click flips it; onValueChanged runs with the new state whenever
// the state really changes (SetIsOn, a click, or its group switching it off). In a group only
// one toggle is on at a time, and unless the group allows switching off, clicking the toggle
// that is on leaves it on.

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
  public:
    Signal<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    /// Sets the state and notifies when it changes (with the group's rules).
    void SetIsOn(bool on) { Set(on, true); }
    /// Sets the state without running onValueChanged (the group's rules still apply).
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    ToggleGroup* group() const { return group_.Get(); }
    /// Joins `group` (nullptr: none). Joining while on turns the group's other toggles off.
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(const PointerEventData& data) override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    /// Off regardless of the group's rule (the group switching its members).
    void ForceOff(bool notify);

    Ref<ToggleGroup> group_;
    bool isOn_ = false;
};

}  // namespace engine

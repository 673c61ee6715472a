#pragma once
// ToggleGroup: keeps at most one of its toggles on. Toggles join it with Toggle::SetGroup and
// take part while they are active and enabled.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
  public:
    /// Whether the toggle that is on may be clicked off, leaving none on. Default false.
    bool allowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool value) { allowSwitchOff_ = value; }

    /// Turns every other member off (notifying them), because `toggle` has turned on.
    void NotifyToggleOn(Toggle& toggle, bool notify = true);
    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    bool AnyTogglesOn() const;
    /// The members that are on.
    std::vector<Toggle*> ActiveToggles() const;
    /// Turns every member off, switch-off rule or not.
    void SetAllTogglesOff(bool notify = true);

  private:
    std::vector<Ref<Toggle>> toggles_;
    bool allowSwitchOff_ = false;
};

}  // namespace engine

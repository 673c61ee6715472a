#pragma once
// SettingsToggle: the "ON" / "OFF" text beside a settings switch: "ON" on the left while the
// toggle is on, "OFF" on the right while it is off. Kept up to date on every change of the
// toggle, and set once on the first frame.

#include "engine/core/Ref.h"
#include "frame/BehaviorBase.h"
#include "ui/core/UILabel.h"
#include "ui/core/UIToggle.h"

namespace tovrin {

class SettingsToggle : public BehaviorBase {
  public:
    static constexpr const char* TEXT_ON = "ON";
    static constexpr const char* TEXT_OFF = "OFF";

    /// Shows the state `isOn` on the label.
    void ShowState(bool isOn);

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    engine::Ref<UIToggle> Toggle_;
    engine::Ref<UILabel> Label_;

  private:
    void OnToggleChanged(UIToggle& toggle, bool isOn) {
        (void)toggle;
        ShowState(isOn);
    }
    bool subscribed_ = false;
};

}  // namespace tovrin

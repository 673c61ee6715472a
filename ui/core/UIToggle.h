#pragma once
// UIToggle: an element over an engine Toggle on the same object. ValueChanged reports every
// real change of the toggle's state (a click or SetOn) with the element and the new state.

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/ui/Toggle.h"
#include "frame/SubscriberList.h"
#include "ui/core/UIElementBase.h"

namespace tovrin {

class UIToggle : public UIElementBase {
  public:
    using ValueChangedCallback = Callback<UIToggle&, bool>;

    const SubscriberList<UIToggle&, bool>& ValueChanged() const { return ValueChanged_; }
    void AddValueChanged(const ValueChangedCallback& callback) {
        ValueChanged_ = ValueChanged_.Added(callback);
    }
    void RemoveValueChanged(const ValueChangedCallback& callback) {
        ValueChanged_ = ValueChanged_.WithoutLast(callback);
    }

    engine::Toggle* Toggle();
    bool IsOn();
    /// Sets the toggle's state with notification.
    void SetOn(bool isOn);

    void Awake() override;
    void OnDestroy() override;

  protected:
    void SetInteractableImpl(bool isInteractable) override;

  private:
    SubscriberList<UIToggle&, bool> ValueChanged_;
    engine::Ref<engine::Toggle> Toggle_;
    engine::Subscription valueChanged_;
};

}  // namespace tovrin

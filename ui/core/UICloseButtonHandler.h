#pragma once
// UICloseButtonHandler: added at run time to a controller to bind its close button to a
// callback (the screen flow's close reactions).

#include <functional>

#include "engine/core/Ref.h"
#include "frame/BehaviorBase.h"

namespace tovrin {

class UIButton;

class UICloseButtonHandler : public BehaviorBase {
  public:
    /// Binds `closeButton` to `callback`; the button already bound keeps its first callback.
    void SetCloseButton(UIButton* closeButton, std::function<void()> callback);
    /// Runs the callback as a click would, while a button is bound.
    void TrigeerCloseButton();
    UIButton* CloseButton() const { return CloseButton_.Get(); }

    void OnDestroy() override;

  private:
    void OnCloseClicked(UIButton& button);

    engine::Ref<UIButton> CloseButton_;
    std::function<void()> Callback_;
};

}  // namespace tovrin

#pragma once
// PopupUIControllerBase: a screen with a left and a right button (yes / no dialogs). Its
// subclass answers the two clicks; the buttons are listened to while the screen is enabled.

#include "engine/core/Ref.h"
#include "ui/core/UIButton.h"
#include "ui/core/UIController.h"

namespace tovrin {

class PopupUIControllerBase : public UIController {
  public:
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<UIButton> LeftButton_;
    engine::Ref<UIButton> RightButton_;

  protected:
    virtual void OnLeftButtonClicked(UIButton& button) = 0;
    virtual void OnRightButtonClicked(UIButton& button) = 0;

  private:
    void HandleLeft(UIButton& button) { OnLeftButtonClicked(button); }
    void HandleRight(UIButton& button) { OnRightButtonClicked(button); }
    bool subscribed_ = false;
};

}  // namespace tovrin

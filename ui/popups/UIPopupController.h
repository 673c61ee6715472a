#pragma once
// UIPopupController: the base of the popups the popup manager shows by name. A popup hides by
// deactivating its scene object (DisableGameObject) or by disabling only its canvas
// (DisableCanvas, which keeps its components running). Its optional close button is wired on
// its first frame; the base reaction to a close click does nothing, subclasses give it
// meaning. Whether it is cached (reused on every show) is the controller's IsCached_.

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "ui/core/UIButton.h"
#include "ui/core/UIController.h"
#include "ui/core/UILabel.h"

namespace tovrin {

enum class UIPopupCloseBehavior { DisableGameObject = 0, DisableCanvas = 1 };

class UIPopupController : public UIController {
  public:
    const std::string& PopupName() const { return PopupName_; }

    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
    /// Shows or hides the popup by its close behaviour.
    void SetActive(bool isActive);
    /// Whether it is up now (its canvas enabled, or its object active, by its close behaviour).
    bool IsShown() const;
    /// Sets the title label when there is one.
    void SetTitle(const std::string& title);

    /// What the back key does while this popup is the top one: hides it.
    virtual void OnBackButton() { Hide(); }

    void Start() override;
    void OnDestroy() override;

    std::string PopupName_;
    UIPopupCloseBehavior CloseBehavior_ = UIPopupCloseBehavior::DisableGameObject;
    engine::Ref<engine::Canvas> MainCanvas_;
    engine::Ref<UILabel> TitleText_;
    engine::Ref<UIButton> CloseButton_;

  protected:
    /// A click of the close button; nothing in the base.
    virtual void OnCloseButtonClicked(UIButton& /*button*/) {}

  private:
    void HandleCloseClicked(UIButton& button) { OnCloseButtonClicked(button); }
    bool subscribed_ = false;
};

}  // namespace tovrin

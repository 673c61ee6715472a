#pragma once
// UIButton: the game's button element over an engine Button on the same object. It takes no
// click during its first ClickWaitTime_ seconds (0.3) and then at most one click per
// ClickWaitTime_: each accepted click makes it unclickable for that long. The wait runs on the
// unscaled clock and goes on while the button is hidden, so a button whose screen was
// dismissed right after a click is clickable again when the screen returns.

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "frame/SubscriberList.h"
#include "ui/core/UIElementBase.h"

namespace tovrin {

class UILabel;

class UIButton : public UIElementBase {
  public:
    using ClickedCallback = Callback<UIButton&>;

    const SubscriberList<UIButton&>& Clicked() const { return Clicked_; }
    void AddClicked(const ClickedCallback& callback) { Clicked_ = Clicked_.Added(callback); }
    void RemoveClicked(const ClickedCallback& callback) {
        Clicked_ = Clicked_.WithoutLast(callback);
    }

    /// Sets the text of the button's label, if it has one.
    void SetLabelText(const std::string& text);
    UILabel* Label() const { return Label_.Get(); }
    /// The engine button on this object (found on first use), or nullptr.
    engine::Button* Button();
    bool IsClickable() const { return IsClickable_; }
    /// Gives the button the engine's selection.
    void Activate() override;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    float ClickWaitTime_ = 0.3f;
    engine::Ref<UILabel> Label_;

  protected:
    void SetInteractableImpl(bool isInteractable) override;

  private:
    void OnEngineClick();
    void ScheduleBecomeClickable();
    void BecomeClickable() { IsClickable_ = true; }

    SubscriberList<UIButton&> Clicked_;
    engine::Ref<engine::Button> Button_;
    bool IsClickable_ = false;
    engine::Subscription click_;
    engine::Tween clickWait_;
};

/// Shows a default sprite on the button's image while it is interactable and a disabled
/// sprite while it is not. A sprite left empty is filled with the image's sprite on first use.
class UIButtonSpriteStateHandler : public BehaviorBase {
  public:
    void ApplyState(bool isInteractable);
    void Start() override { FillMissingSprites(); }

    std::string DefaultSprite_;
    std::string DisabledSprite_;
    /// The button's target image (found on first use: the engine button's target graphic,
    /// else the image on this object).
    engine::Ref<engine::Image> Image_;

  private:
    engine::Image* TargetImage();
    void FillMissingSprites();
};

}  // namespace tovrin

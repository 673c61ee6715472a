/*
 * Turns engine button clicks into Clicked notifications limited by a wait, and keeps the sprite in
 * step with the interactable state. Start begins the first wait; an accepted click closes the gate
 * and begins another, and the delayed call reopens it. Disabling drops the engine subscription but
 * leaves the wait running.
 */
#include "ui/core/UIButton.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "ui/core/UILabel.h"

namespace tovrin {

engine::Button* UIButton::Button() {
    if (!Button_)
        Button_ = GetComponent<engine::Button>();
    return Button_.Get();
}

void UIButton::SetLabelText(const std::string& text) {
    if (UILabel* label = Label_.Get())
        label->SetText(text);
}

void UIButton::Activate() {
    if (engine::Button* button = Button())
        button->Select();
}

void UIButton::Start() {
    UIElementBase::Start();
    ScheduleBecomeClickable();
}

void UIButton::OnEnable() {
    if (engine::Button* button = Button())
        click_ = button->onClick.Connect([this] { OnEngineClick(); });
}

void UIButton::OnDisable() {
    click_.Reset();
}

void UIButton::SetInteractableImpl(bool isInteractable) {
    if (engine::Button* button = Button())
        button->SetInteractable(isInteractable);
    if (auto* sprites = GetComponent<UIButtonSpriteStateHandler>())
        sprites->ApplyState(isInteractable);
}

void UIButton::OnEngineClick() {
    if (!IsClickable_)
        return;
    // With a wait of 0.3, a click 0.2 seconds after an accepted one is dropped; with 0 or less the
    // gate reopens before the listeners run.
    IsClickable_ = false;
    // Scheduled first, so a failing listener cannot leave the button unclickable for good.
    ScheduleBecomeClickable();
    // Invokes a copy, because a listener may add or remove callbacks and so replace Clicked_
    // during the call.
    const SubscriberList<UIButton&> listeners = Clicked_;
    listeners.Invoke(*this);
}

void UIButton::ScheduleBecomeClickable() {
    // An older wait left running would reopen the gate too early.
    clickWait_.Kill();
    if (ClickWaitTime_ <= 0.0f) {
        BecomeClickable();
        return;
    }
    clickWait_ = engine::Tweens::DelayedCall(*this, ClickWaitTime_, [this] {
                     BecomeClickable();
                 }).SetUnscaledTime();
}

engine::Image* UIButtonSpriteStateHandler::TargetImage() {
    if (!Image_) {
        auto* button = GetComponent<engine::Button>();
        // The cast gives null when the target graphic is not an Image, which leads to the fallback
        // below.
        Image_ = button ? dynamic_cast<engine::Image*>(button->targetGraphic()) : nullptr;
        if (!Image_)
            Image_ = GetComponent<engine::Image>();
    }
    return Image_.Get();
}

void UIButtonSpriteStateHandler::FillMissingSprites() {
    engine::Image* image = TargetImage();
    if (!image)
        return;
    if (DefaultSprite_.empty())
        DefaultSprite_ = image->sprite();
    if (DisabledSprite_.empty())
        DisabledSprite_ = image->sprite();
}

void UIButtonSpriteStateHandler::ApplyState(bool isInteractable) {
    // Filled before the swap; otherwise an empty default could pick up the disabled sprite already
    // on the image.
    FillMissingSprites();
    if (engine::Image* image = TargetImage())
        image->SetSprite(isInteractable ? DefaultSprite_ : DisabledSprite_);
}

}  // namespace tovrin

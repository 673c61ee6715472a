/*
 * Fills one level button and reports its presses. UpdateUI clears the stars, stores the IDs and
 * then takes the unlocked or the locked branch, which sets the colours. The stored IDs are what a
 * later press sends out, while OnEnable and OnDisable keep the press handler attached at most
 * once.
 */
#include "ui/levelselect/LevelUI.h"

#include "remote/config/EnableFeatureConfigValue.h"
#include "ui/flow/UIEvents.h"

namespace tovrin {

void LevelUI::UpdateUI(const LevelUIData& data) {
    // Must run before the branch below: LockLevelUI does not touch the stars and UnlockLevelUI
    // returns early when the star switch is off, so stars from earlier data would stay visible.
    HideStars();
    LevelID_ = data.LevelID;
    WorldID_ = data.WorldID;
    if (UILabel* label = LevelNumberLabel_.Get())
        label->SetText(data.LevelNumberString);
    if (UIButton* button = Button_.Get())
        button->SetInteractable(data.IsUnlocked);
    if (data.IsUnlocked)
        UnlockLevelUI(data.StarCount, data.LevelColor);
    else
        LockLevelUI();
}

void LevelUI::UnlockLevelUI(std::int32_t levelStarCount, engine::Color levelColor) {
    if (UIImage* image = ButtonImage_.Get())
        image->SetColor(levelColor);
    if (UILabel* label = LevelNumberLabel_.Get())
        label->SetColor(engine::Color::white());
    if (!EnableFeatureConfigValue::IsLevelStarsEnabled())
        return;
    for (std::size_t i = 0; i < Stars.size(); ++i) {
        UIImage* star = Stars[i].Get();
        if (!star)
            continue;
        star->gameObject().SetActive(true);
        // With a count of 2 and three stars, indexes 0 and 1 get the level colour and index 2 the
        // grey.
        star->SetColor(static_cast<std::int32_t>(i) < levelStarCount ? levelColor : LOCKED_GREY);
    }
}

void LevelUI::LockLevelUI() {
    if (UIImage* image = ButtonImage_.Get())
        image->SetColor(engine::Color::white());
    if (UILabel* label = LevelNumberLabel_.Get())
        label->SetColor(LOCKED_GREY);
}

void LevelUI::HideStars() {
    for (const engine::Ref<UIImage>& star : Stars) {
        if (UIImage* image = star.Get())
            image->gameObject().SetActive(false);
    }
}

void LevelUI::OnEnable() {
    if (subscribed_)
        return;
    if (UIButton* button = Button_.Get()) {
        button->AddClicked({this, &LevelUI::OnButtonPressed});
        // Set only when a button was found, so a later OnEnable can still attach the handler.
        subscribed_ = true;
    }
}

void LevelUI::OnDisable() {
    if (!subscribed_)
        return;
    if (UIButton* button = Button_.Get())
        button->RemoveClicked({this, &LevelUI::OnButtonPressed});
    subscribed_ = false;
}

void LevelUI::OnButtonPressed(UIButton& /*button*/) {
    LevelSelectUIEvents::LevelButtonPressed.Invoke(WorldID_, LevelID_);
}

}  // namespace tovrin

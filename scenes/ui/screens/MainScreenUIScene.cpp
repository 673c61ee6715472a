#include <string>

#include "ads/RVPlayerButton.h"
#include "art/SpriteIds.h"
#include "engine/ui/Text.h"
#include "scenes/ui/PanelBuild.h"
#include "scenes/ui/UIBuild.h"
#include "scenes/ui/UIScreenBuildersInternal.h"
#include "ui/localization/LocalizationController.h"
#include "ui/screens/MainScreenUIController.h"
#include "ui/screens/ScreenText.h"

namespace tovrin {
namespace {

using engine::RectTransformDef;
using Main = MainScreenUIController;

const std::string kButtonSprite(SpriteIds::kUiButton);

/// Feature buttons stand on one row above the bottom edge; the controller centres the
/// shown ones on it.
constexpr engine::Vector2 kFeatureButtonSize{220, 180};
constexpr float kFeatureRowY = 200.0f;
constexpr int kFeatureCaptionSize = 36;

RectTransformDef FeatureSlot() {
    return RectTransformDef::Point({0.5f, 0.0f}, kFeatureButtonSize, {0, kFeatureRowY});
}

UIButton& Captioned(UIButton& button) {
    if (UILabel* label = button.Label())
        label->GetComponent<engine::TextBase>()->SetFontSize(kFeatureCaptionSize);
    return button;
}

/// A feature button captioned with a term of the table (kept up to date by `texts`).
UIButton& FeatureButton(LocalizationController& texts, engine::Transform& parent, const char* tag,
                        const char* term) {
    return Captioned(uibuild::TermButton(texts, tag, parent, FeatureSlot(), tag, term));
}

/// A feature button with a fixed caption: the events, customize and endless-mode buttons,
/// which this game does not show yet (their features have no screen or no unlock), so the
/// table has no terms for them.
UIButton& FeatureButton(engine::Transform& parent, const char* tag, const char* caption) {
    return Captioned(uibuild::PlainButton(tag, parent, FeatureSlot(), tag, kButtonSprite, caption));
}

RewardedLifeButton& MakeRewardedLife(engine::Transform& parent) {
    engine::GameObject& holder =
        uibuild::Rect("RewardedLife", parent, RectTransformDef::Point({0.85f, 0.5f}, {200, 200}));
    auto& life = holder.AddComponent<RewardedLifeButton>();
    UIButton& offer =
        uibuild::Button("RewardedLifeButton", holder.transform(), RectTransformDef::Stretch(),
                        "BUTTON_REWARDED_LIFE", std::string(SpriteIds::kUiVideo), "+2");
    life.Button_ = &offer.gameObject().AddComponent<RVPlayerButton>();
    UIImage& indicator =
        uibuild::Image("ExtraLifeIndicator", holder.transform(), RectTransformDef::Stretch(),
                       std::string(SpriteIds::kUiHeart));
    life.ExtraLifeIndicator_ = &indicator.gameObject();
    return life;
}

}  // namespace

void BuildMainScreenUIScene(engine::Scene& /*scene*/) {
    engine::GameObject& root = uibuild::UnitRoot("MainScreenUI");
    auto& main = root.AddComponent<Main>();
    auto& texts = root.AddComponent<LocalizationController>();
    main.Localization_ = &texts;
    engine::Transform& at = root.transform();

    // Under the coin counter's row.
    main.UnsolveLevelLabel_ = &uibuild::ShadedLabel(
        "LevelLabel", at, {{0, 1}, {1, 1}, {0.5f, 1}, {0, -260}, {-120, 240}},
        Main::TAG_LEVEL_LABEL, ScreenText::Localize(Main::TERM_CURRENT_LEVEL, {1}), 88);
    // On the ground under the bird's platform.
    main.TapToStartButton_ = &uibuild::Button(
        "TapToStart", at, RectTransformDef::Point({0.5f, 0.3f}, {860, 240}), Main::TAG_TAP_TO_START,
        kButtonSprite, ScreenText::Localize(Main::TERM_TAP_TO_START));
    if (UILabel* caption = main.TapToStartButton_->Label())
        caption->GetComponent<engine::TextBase>()->SetFontSize(56);
    main.SettingsButton_ = &FeatureButton(texts, at, Main::TAG_SETTINGS, "settings_screen/title");
    main.EventsButton_ = &FeatureButton(at, Main::TAG_EVENTS, "Events");
    main.LevelSelectButton_ =
        &FeatureButton(texts, at, Main::TAG_LEVEL_SELECT, "level_select/title");
    main.CustomizeButton_ = &FeatureButton(at, Main::TAG_CUSTOMIZE, "Birds");
    main.EndlessModeButton_ = &FeatureButton(at, Main::TAG_ENDLESS_MODE, "Endless");
    main.RewardedLifeButton_ = &MakeRewardedLife(at);
    main.CollectElements();
}

}  // namespace tovrin

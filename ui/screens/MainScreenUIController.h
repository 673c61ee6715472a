#pragma once
// MainScreenUIController: the home screen over the live level ("MainScreenUIScene"): tap to
// start, the feature buttons, the current level label and the rewarded-life offer. Presses go
// out through MainScreenUIEvents; with every level complete, tap to start opens level select.
//
// Element tags: BUTTON_TAP_TO_START, BUTTON_SETTINGS, BUTTON_EVENTS, BUTTON_LEVELS,
// BUTTON_CUSTOM, BUTTON_ENDLESS, LABEL_LEVEL. A feature button is shown only while the
// onboarding progress reports the feature named by its tag unlocked and the game has the
// screen it opens; the shown ones stand side by side, centred on their row.

#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "ui/core/UIButton.h"
#include "ui/core/UIController.h"
#include "ui/core/UILabel.h"
#include "ui/localization/LocalizationController.h"
#include "ui/screens/RewardedLifeButton.h"

namespace tovrin {

class MainScreenUIController : public UIController {
  public:
    static constexpr const char* TAG_TAP_TO_START = "BUTTON_TAP_TO_START";
    static constexpr const char* TAG_SETTINGS = "BUTTON_SETTINGS";
    static constexpr const char* TAG_EVENTS = "BUTTON_EVENTS";
    static constexpr const char* TAG_LEVEL_SELECT = "BUTTON_LEVELS";
    static constexpr const char* TAG_CUSTOMIZE = "BUTTON_CUSTOM";
    static constexpr const char* TAG_ENDLESS_MODE = "BUTTON_ENDLESS";
    static constexpr const char* TAG_LEVEL_LABEL = "LABEL_LEVEL";

    static constexpr const char* TERM_CURRENT_LEVEL = "main_screen/current_level";
    static constexpr const char* TERM_NEW_LEVELS_COMING_SOON = "main_screen/new_levels_coming_soon";
    static constexpr const char* TERM_TAP_TO_START = "main_screen/tap_to_start";
    static constexpr const char* TERM_TAP_TO_LEVEL_SELECT = "main_screen/tap_to_level_select";

    /// Canvas units between the centres of neighbouring feature buttons.
    static constexpr float FEATURE_BUTTON_SPACING = 240.0f;

    void SetupUI();
    void SetupFeatureButtons();
    /// Whether the screen a feature button opens is one the UI system can load (true for a
    /// button that opens no screen of its own).
    static bool HasFeatureScreen(std::string_view featureTag);
    void UpdateLevelLabel();
    void UpdateTapToStartLabel();
    void SetupRewardedLifeButton();
    /// SetupUI, then ProceedToGameplayIfNeeded.
    void HandleGameLoaded();
    /// On the very first level the game starts at once, as if tap to start was pressed.
    void ProceedToGameplayIfNeeded();
    bool AreAllLevelsComplete() const;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnActivated() override;

    engine::Ref<UILabel> UnsolveLevelLabel_;
    engine::Ref<UIButton> TapToStartButton_;
    engine::Ref<UIButton> SettingsButton_;
    engine::Ref<UIButton> EventsButton_;
    engine::Ref<UIButton> CustomizeButton_;
    engine::Ref<UIButton> LevelSelectButton_;
    engine::Ref<UIButton> EndlessModeButton_;
    engine::Ref<RewardedLifeButton> RewardedLifeButton_;
    /// The screen's fixed captions by their terms, localized again whenever the screen comes
    /// back (the language may have changed in the settings meanwhile); optional.
    engine::Ref<LocalizationController> Localization_;

  private:
    const std::vector<engine::Ref<UIButton>>& FeatureButtonList();
    /// Centres the shown feature buttons on their row, FEATURE_BUTTON_SPACING apart.
    void ArrangeFeatureButtons();
    void Subscribe(bool subscribe);
    void OnTapToStart(UIButton& button);
    void OnSettings(UIButton& button);
    void OnEvents(UIButton& button);
    void OnLevelSelect(UIButton& button);
    void OnCustomize(UIButton& button);
    void OnEndlessMode(UIButton& button);

    std::vector<engine::Ref<UIButton>> FeatureButtonList_;
    bool subscribed_ = false;
};

}  // namespace tovrin

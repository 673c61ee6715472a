// The settings screen and the about screen.

#include <string>

#include "engine/render/SpriteIds.h"
#include "scenes/ui/UIBuild.h"
#include "scenes/ui/screens2/Screens2.h"
#include "scenes/ui/screens2/Screens2Build.h"
#include "ui/flow/UIManager.h"
#include "ui/settings/AboutUIController.h"
#include "ui/settings/SettingsUIController.h"

namespace tovrin {
namespace {

using engine::RectTransformDef;
using screens2::TermButton;
using screens2::TermLabel;

/// A row of the panel, `row` 0 at the top; `x` is the fraction of the panel's width.
RectTransformDef RowPoint(float x, int row, engine::Vector2 size) {
    return RectTransformDef::Point({x, 1.0f}, size,
                                   {0, -260.0f - 150.0f * static_cast<float>(row)});
}

UIButton& CloseButton(engine::Transform& panel) {
    return screens2::PanelCloseButton(panel, UIManager::CLOSE_BUTTON_ID);
}

/// A switch row: its label on the left, the switch on the right.
UIToggle& SwitchRow(LocalizationController& texts, engine::Transform& panel, int row,
                    const char* labelTag, const char* term, const char* toggleTag) {
    TermLabel(texts, labelTag, panel, RowPoint(0.3f, row, {480, 120}), labelTag, term, 52);
    return screens2::Switch(toggleTag, panel, RowPoint(0.75f, row, {260, 110}), toggleTag);
}

}  // namespace

void BuildSettingsUIScene(engine::Scene& /*scene*/) {
    engine::GameObject& root = uibuild::UnitRoot("SettingsUI");
    auto& settings = root.AddComponent<SettingsUIController>();
    auto& texts = root.AddComponent<LocalizationController>();
    settings.Localization_ = &texts;
    engine::GameObject& panel = screens2::DialogPanel(root.transform(), {960, 1620});
    engine::Transform& at = panel.transform();

    TermLabel(texts, "Title", at, RectTransformDef::Point({0.5f, 1}, {700, 140}, {0, -110}),
              "LABEL_TITLE", "settings_screen/title", 80);
    CloseButton(at);
    settings.MusicToggle_ =
        &SwitchRow(texts, at, 0, "LABEL_MUSIC", "settings_screen/music", "TOGGLE_MUSIC");
    settings.SoundToggle_ =
        &SwitchRow(texts, at, 1, "LABEL_SOUND", "settings_screen/sound", "TOGGLE_SOUND");
    settings.VibrationToggle_ =
        &SwitchRow(texts, at, 2, SettingsUIController::TAG_VIBRATION_LABEL,
                   "settings_screen/vibration", SettingsUIController::TAG_VIBRATION_TOGGLE);
    uibuild::Image("VibrationIcon", at, RowPoint(0.1f, 2, {64, 64}),
                   std::string(engine::SpriteIds::kUiRing), screens2::kPanelText)
        .Tag_ = SettingsUIController::TAG_VIBRATION_ICON;

    TermLabel(texts, "NameLabel", at, RowPoint(0.5f, 3, {800, 100}), "LABEL_PLAYER_NAME",
              "settings_screen/player_name", 44);
    settings.PlayerInputField_ =
        &screens2::TextField("PlayerName", at, RowPoint(0.5f, 4, {800, 120}), "INPUT_PLAYER_NAME",
                             "settings_screen/player_name_placeholder", 16);
    settings.LanguageButton_ = &TermButton(texts, "Language", at, RowPoint(0.5f, 5, {640, 120}),
                                           "BUTTON_LANGUAGE", "settings_screen/language");
    settings.AskUsButton_ = &TermButton(texts, "AskUs", at, RowPoint(0.5f, 6, {640, 120}),
                                        "BUTTON_ASK_US", "settings_screen/ask_us");
    settings.AboutButton_ = &TermButton(texts, "About", at, RowPoint(0.5f, 7, {640, 120}),
                                        "BUTTON_ABOUT", "settings_screen/about");
    settings.MoreGamesButton_ = &TermButton(texts, "MoreGames", at, RowPoint(0.5f, 8, {640, 120}),
                                            "BUTTON_MORE_GAMES", "settings_screen/more_games");
    settings.CollectElements();
}

void BuildAboutUIScene(engine::Scene& /*scene*/) {
    engine::GameObject& root = uibuild::UnitRoot("AboutUI");
    auto& about = root.AddComponent<AboutUIController>();
    auto& texts = root.AddComponent<LocalizationController>();
    engine::GameObject& panel = screens2::DialogPanel(root.transform(), {960, 1000});
    engine::Transform& at = panel.transform();

    TermLabel(texts, "Title", at, RectTransformDef::Point({0.5f, 1}, {700, 140}, {0, -110}),
              "LABEL_TITLE", "about_screen/title", 80);
    CloseButton(at);
    about.VersionLabel_ = &screens2::OnPanel(
        uibuild::Label("Version", at, RowPoint(0.5f, 0, {800, 110}), "LABEL_VERSION", "", 52));
    about.TermsOfUseButton_ = &TermButton(texts, "Terms", at, RowPoint(0.5f, 2, {640, 120}),
                                          "BUTTON_TERMS", "about_screen/terms_of_use");
    about.PrivacyPolicyButton_ = &TermButton(texts, "Privacy", at, RowPoint(0.5f, 3, {640, 120}),
                                             "BUTTON_PRIVACY", "about_screen/privacy_policy");
    about.CollectElements();
}

}  // namespace tovrin

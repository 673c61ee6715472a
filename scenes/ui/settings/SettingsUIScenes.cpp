// The settings screen and the about screen.

#include <string>

#include "art/SpriteIds.h"
#include "engine/render/BasicSprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "scenes/ui/PanelBuild.h"
#include "scenes/ui/UIBuild.h"
#include "scenes/ui/UIScreenBuildersInternal.h"
#include "scenes/ui/settings/SwitchLookInternal.h"
#include "ui/flow/UIManager.h"
#include "ui/settings/AboutUIController.h"
#include "ui/settings/SettingsToggle.h"
#include "ui/settings/SettingsUIController.h"

namespace tovrin {
namespace {

using engine::RectTransformDef;
using uibuild::TermButton;
using uibuild::TermLabel;

/// The switch rows' bands: the panel's cream, a shade darker.
constexpr engine::Color kBandColor{0.9f, 0.84f, 0.74f, 1.0f};

/// A row of the panel, `row` 0 at the top; `x` is the fraction of the panel's width.
RectTransformDef RowPoint(float x, int row, engine::Vector2 size) {
    return RectTransformDef::Point({x, 1.0f}, size,
                                   {0, -260.0f - 150.0f * static_cast<float>(row)});
}

/// A switch: a track image with the engine toggle, and an "ON"/"OFF" label kept by a
/// SettingsToggle.
UIToggle& Switch(const char* name, engine::Transform& parent, const RectTransformDef& def,
                 const std::string& tag) {
    engine::GameObject& object = uibuild::Rect(name, parent, def);
    auto& track = object.AddComponent<engine::Image>(engine::ImageDef{
        .sprite = std::string(SpriteIds::kUiButton), .type = engine::ImageType::Sliced});
    auto& widget = object.AddComponent<engine::Toggle>();
    widget.SetTargetGraphic(&track);
    widget.SetIsOnWithoutNotify(true);
    UIToggle& toggle = object.AddComponent<UIToggle>();
    toggle.Tag_ = tag;
    auto& state = object.AddComponent<SettingsToggle>();
    state.Toggle_ = &toggle;
    // The word keeps to the half the knob leaves free.
    state.Label_ = &uibuild::OnPanel(uibuild::Label(
        "State", object.transform(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-60, 0}},
        tag + "_STATE", SettingsToggle::TEXT_ON, 44));
    engine::GameObject& knob = uibuild::Rect("Knob", object.transform(),
                                             {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-10, 0}, {86, 86}});
    knob.AddComponent<engine::Image>(engine::ImageDef{
        .sprite = std::string(engine::BasicSprites::kCircle), .raycastTarget = false});
    auto& look = object.AddComponent<SwitchLook>();
    look.Track_ = &track;
    look.Knob_ = knob.GetComponent<engine::RectTransform>();
    look.State_ = state.Label_->GetComponent<engine::TextBase>();
    return toggle;
}

UIButton& CloseButton(engine::Transform& panel) {
    return uibuild::PanelCloseButton(panel, UIManager::CLOSE_BUTTON_ID);
}

/// A switch row: a band across the panel, its label on the left, the switch on the right.
/// Returns the band.
UIImage& SwitchRow(LocalizationController& texts, engine::Transform& panel, int row,
                   const char* labelTag, const char* term, const char* toggleTag,
                   engine::Ref<UIToggle>& toggle) {
    UIImage& band = uibuild::Image("Band", panel, RowPoint(0.5f, row, {840, 130}),
                                   std::string(SpriteIds::kUiPanel), kBandColor);
    band.GetComponent<engine::Image>()->SetType(engine::ImageType::Sliced);
    TermLabel(texts, labelTag, panel, RowPoint(0.34f, row, {480, 120}), labelTag, term, 52)
        .SetAlignment(UILabelAlignment::MiddleLeft);
    toggle = &Switch(toggleTag, panel, RowPoint(0.76f, row, {240, 106}), toggleTag);
    return band;
}

}  // namespace

void BuildSettingsUIScene(engine::Scene& /*scene*/) {
    engine::GameObject& root = uibuild::UnitRoot("SettingsUI");
    auto& settings = root.AddComponent<SettingsUIController>();
    auto& texts = root.AddComponent<LocalizationController>();
    settings.Localization_ = &texts;
    // Clear of the coin counter's row at the top.
    engine::GameObject& panel = uibuild::DialogPanel(root.transform(), {960, 1600});
    panel.GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, -50});
    engine::Transform& at = panel.transform();

    TermLabel(texts, "Title", at, RectTransformDef::Point({0.5f, 1}, {700, 140}, {0, -110}),
              "LABEL_TITLE", "settings_screen/title", 80);
    CloseButton(at);
    SwitchRow(texts, at, 0, "LABEL_MUSIC", "settings_screen/music", "TOGGLE_MUSIC",
              settings.MusicToggle_);
    SwitchRow(texts, at, 1, "LABEL_SOUND", "settings_screen/sound", "TOGGLE_SOUND",
              settings.SoundToggle_);
    // Without vibration the whole row goes: its band is the element the screen hides with it.
    SwitchRow(texts, at, 2, SettingsUIController::TAG_VIBRATION_LABEL, "settings_screen/vibration",
              SettingsUIController::TAG_VIBRATION_TOGGLE, settings.VibrationToggle_)
        .Tag_ = SettingsUIController::TAG_VIBRATION_ICON;

    TermLabel(texts, "NameLabel", at, RowPoint(0.5f, 3, {800, 100}), "LABEL_PLAYER_NAME",
              "settings_screen/player_name", 44);
    settings.PlayerInputField_ =
        &uibuild::TextField("PlayerName", at, RowPoint(0.5f, 4, {800, 120}), "INPUT_PLAYER_NAME",
                            "settings_screen/player_name_placeholder", 16);
    settings.LanguageButton_ = &TermButton(texts, "Language", at, RowPoint(0.5f, 5, {640, 130}),
                                           "BUTTON_LANGUAGE", "settings_screen/language");
    settings.AskUsButton_ = &TermButton(texts, "AskUs", at, RowPoint(0.5f, 6, {640, 130}),
                                        "BUTTON_ASK_US", "settings_screen/ask_us");
    settings.AboutButton_ = &TermButton(texts, "About", at, RowPoint(0.5f, 7, {640, 130}),
                                        "BUTTON_ABOUT", "settings_screen/about");
    settings.MoreGamesButton_ = &TermButton(texts, "MoreGames", at, RowPoint(0.5f, 8, {640, 130}),
                                            "BUTTON_MORE_GAMES", "settings_screen/more_games");
    settings.CollectElements();
}

void BuildAboutUIScene(engine::Scene& /*scene*/) {
    engine::GameObject& root = uibuild::UnitRoot("AboutUI");
    auto& about = root.AddComponent<AboutUIController>();
    auto& texts = root.AddComponent<LocalizationController>();
    engine::GameObject& panel = uibuild::DialogPanel(root.transform(), {960, 1000});
    engine::Transform& at = panel.transform();

    TermLabel(texts, "Title", at, RectTransformDef::Point({0.5f, 1}, {700, 140}, {0, -110}),
              "LABEL_TITLE", "about_screen/title", 80);
    CloseButton(at);
    about.VersionLabel_ = &uibuild::OnPanel(
        uibuild::Label("Version", at, RowPoint(0.5f, 0, {800, 110}), "LABEL_VERSION", "", 52));
    about.TermsOfUseButton_ = &TermButton(texts, "Terms", at, RowPoint(0.5f, 2, {640, 120}),
                                          "BUTTON_TERMS", "about_screen/terms_of_use");
    about.PrivacyPolicyButton_ = &TermButton(texts, "Privacy", at, RowPoint(0.5f, 3, {640, 120}),
                                             "BUTTON_PRIVACY", "about_screen/privacy_policy");
    about.CollectElements();
}

}  // namespace tovrin

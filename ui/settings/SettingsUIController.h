#pragma once
// SettingsUIController: the settings screen ("SettingsUIScene"): the music, sound and
// vibration switches (stored by SettingsManager and applied at once), the player's name, the
// language, and the links to support mail, the about screen and more games.
//
//   first frame  hides the vibration row when the "Vibration" switch is off; sets the toggles
//                from the stored settings; puts the player's name into the field
//   enabled      listens to the field, the toggles and the buttons (until disabled)
//   activated    hides the name field's placeholder
//   name edited  trimmed; an empty name becomes the default player name (back into the field
//                too); stored in the user record and saved
//
// Element tags: BUTTON_CLOSE (bound by the screen flow), TOGGLE_MUSIC, TOGGLE_SOUND,
// VIBRATION_TOGGLE, VIBRATION_LABEL, VIBRATION_ICON, INPUT_PLAYER_NAME, BUTTON_ASK_US,
// BUTTON_ABOUT, BUTTON_MORE_GAMES, BUTTON_LANGUAGE.

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "ui/core/UIButton.h"
#include "ui/core/UIController.h"
#include "ui/core/UIInputField.h"
#include "ui/core/UIToggle.h"
#include "ui/localization/LocalizationController.h"

namespace tovrin {

class SettingsUIController : public UIController {
  public:
    static constexpr const char* TAG_VIBRATION_LABEL = "VIBRATION_LABEL";
    static constexpr const char* TAG_VIBRATION_ICON = "VIBRATION_ICON";
    static constexpr const char* TAG_VIBRATION_TOGGLE = "VIBRATION_TOGGLE";
    /// The popup the language button opens.
    static constexpr const char* LANGUAGE_POPUP = "LanguagePopup";

    /// `name` trimmed, or the default player name when nothing is left.
    static std::string PlayerNameFromInput(const std::string& name);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnActivated() override;

    engine::Ref<UIToggle> MusicToggle_;
    engine::Ref<UIToggle> SoundToggle_;
    engine::Ref<UIToggle> VibrationToggle_;
    engine::Ref<UIInputField> PlayerInputField_;
    engine::Ref<UIButton> AskUsButton_;
    engine::Ref<UIButton> AboutButton_;
    engine::Ref<UIButton> MoreGamesButton_;
    engine::Ref<UIButton> LanguageButton_;
    /// The screen's texts, localized again when the language changes.
    engine::Ref<LocalizationController> Localization_;

  private:
    void Subscribe(bool subscribe);
    void HideVibrationRow();
    void OnMusicChanged(UIToggle& toggle, bool isOn);
    void OnSoundChanged(UIToggle& toggle, bool isOn);
    void OnVibrationChanged(UIToggle& toggle, bool isOn);
    void OnPlayerNameEditEnded(UIInputField& field, const std::string& text);
    void OnAskUs(UIButton& button);
    void OnAbout(UIButton& button);
    void OnMoreGames(UIButton& button);
    void OnLanguage(UIButton& button);
    void OnLanguageChanged();

    bool subscribed_ = false;
    engine::Subscription languageChanged_;
};

}  // namespace tovrin

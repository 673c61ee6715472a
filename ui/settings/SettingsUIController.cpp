#include "ui/settings/SettingsUIController.h"

#include <algorithm>
#include <cctype>

#include "audio/AudioSystem.h"
#include "audio/SettingsManager.h"
#include "frame/QoDebug.h"
#include "frame/Singleton.h"
#include "gameplay/camera/VibrationSystem.h"
#include "progress/user/UserManager.h"
#include "remote/config/EnableFeatureConfigValue.h"
#include "remote/config/GameConfigValue.h"
#include "remote/config/PercentEncoding.h"
#include "ui/flow/UIManager.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/popups/UIPopupManager.h"
#include "ui/settings/UrlOpener.h"

namespace tovrin {
namespace {

bool IsSpace(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

std::string Trimmed(const std::string& text) {
    auto begin = std::find_if_not(text.begin(), text.end(), IsSpace);
    auto end = std::find_if_not(text.rbegin(), text.rend(), IsSpace).base();
    return begin < end ? std::string(begin, end) : std::string();
}

void SetToggle(const engine::Ref<UIToggle>& toggle, bool isOn) {
    if (UIToggle* t = toggle.Get())
        t->SetOn(isOn);
}

}  // namespace

std::string SettingsUIController::PlayerNameFromInput(const std::string& name) {
    std::string trimmed = Trimmed(name);
    return trimmed.empty() ? GameConfigValue::GetDefaultPlayerName() : trimmed;
}

void SettingsUIController::Start() {
    UIController::Start();
    if (!EnableFeatureConfigValue::IsVibrationEnabled())
        HideVibrationRow();
    SetToggle(MusicToggle_, SettingsManager::IsMusicOn());
    SetToggle(SoundToggle_, SettingsManager::IsSoundOn());
    SetToggle(VibrationToggle_, SettingsManager::IsVibrationOn());
    if (UIInputField* field = PlayerInputField_.Get()) {
        if (const UserData* user = UserManager::Data())
            field->SetText(user->PlayerName());
    }
}

void SettingsUIController::HideVibrationRow() {
    for (const char* tag : {TAG_VIBRATION_LABEL, TAG_VIBRATION_ICON, TAG_VIBRATION_TOGGLE}) {
        if (UIElementBase* element = GetElement<UIElementBase>(tag))
            element->gameObject().SetActive(false);
    }
}

void SettingsUIController::OnEnable() {
    UIController::OnEnable();
    Subscribe(true);
}

void SettingsUIController::OnDisable() {
    Subscribe(false);
    UIController::OnDisable();
}

void SettingsUIController::OnActivated() {
    UIController::OnActivated();
    if (UIInputField* field = PlayerInputField_.Get())
        field->SetPlaceholderEnabled(false);
}

void SettingsUIController::Subscribe(bool subscribe) {
    if (subscribe == subscribed_)
        return;
    subscribed_ = subscribe;
    const std::pair<engine::Ref<UIToggle>*, void (SettingsUIController::*)(UIToggle&, bool)>
        toggles[] = {{&MusicToggle_, &SettingsUIController::OnMusicChanged},
                     {&SoundToggle_, &SettingsUIController::OnSoundChanged},
                     {&VibrationToggle_, &SettingsUIController::OnVibrationChanged}};
    for (const auto& [toggle, handler] : toggles) {
        if (UIToggle* t = toggle->Get()) {
            const UIToggle::ValueChangedCallback callback(this, handler);
            subscribe ? t->AddValueChanged(callback) : t->RemoveValueChanged(callback);
        }
    }
    const std::pair<engine::Ref<UIButton>*, void (SettingsUIController::*)(UIButton&)> buttons[] = {
        {&AskUsButton_, &SettingsUIController::OnAskUs},
        {&AboutButton_, &SettingsUIController::OnAbout},
        {&MoreGamesButton_, &SettingsUIController::OnMoreGames},
        {&LanguageButton_, &SettingsUIController::OnLanguage}};
    for (const auto& [button, handler] : buttons) {
        if (UIButton* b = button->Get()) {
            const UIButton::ClickedCallback callback(this, handler);
            subscribe ? b->AddClicked(callback) : b->RemoveClicked(callback);
        }
    }
    if (UIInputField* field = PlayerInputField_.Get()) {
        const UIInputField::TextCallback callback(this,
                                                  &SettingsUIController::OnPlayerNameEditEnded);
        subscribe ? field->AddEditEnded(callback) : field->RemoveEditEnded(callback);
    }
    if (subscribe) {
        languageChanged_ = LocalizationHelper::Instance().LanguageChanged().Connect(
            [this](const std::string&) { OnLanguageChanged(); });
    } else {
        languageChanged_.Reset();
    }
}

void SettingsUIController::OnMusicChanged(UIToggle& toggle, bool isOn) {
    toggle.SetOn(isOn);
    SettingsManager::SetIsMusicOn(isOn);
    if (AudioSystem* audio = AudioSystem::Current())
        audio->SetIsMusicEnabled(isOn);
}

void SettingsUIController::OnSoundChanged(UIToggle& toggle, bool isOn) {
    toggle.SetOn(isOn);
    SettingsManager::SetIsSoundOn(isOn);
    if (AudioSystem* audio = AudioSystem::Current())
        audio->SetIsEffectEnabled(isOn);
}

void SettingsUIController::OnVibrationChanged(UIToggle& toggle, bool isOn) {
    toggle.SetOn(isOn);
    VibrationSystem::VibrateOnEnable(isOn);
    SettingsManager::SetIsVibrationOn(isOn);
}

void SettingsUIController::OnPlayerNameEditEnded(UIInputField& field, const std::string& text) {
    const std::string name = PlayerNameFromInput(text);
    if (name != text)
        field.SetText(name);
    UserManager::UpdateAndSaveUserData([&name](UserData& user) { user.SetPlayerName(name); });
}

void SettingsUIController::OnAskUs(UIButton& /*button*/) {
    // The support mail belongs to the native mail bridge, which this build does not have.
    QoDebug::Log(UrlOpener::TAG, "Support mail is not available in this build");
}

void SettingsUIController::OnAbout(UIButton& /*button*/) {
    UIManager::ShowAboutScreen();
}

void SettingsUIController::OnMoreGames(UIButton& /*button*/) {
    if (const std::optional<std::string> url =
            PercentEncoding::Decode(GameConfigValue::GetMoreGamesUrl())) {
        UrlOpener::Open(*url);
        return;
    }
    QoDebug::LogWarning(UrlOpener::TAG, "The more-games address is not well encoded");
}

void SettingsUIController::OnLanguage(UIButton& /*button*/) {
    if (UIPopupManager* popups = Singleton::GetInstance<UIPopupManager>())
        popups->ShowPopup(LANGUAGE_POPUP);
}

void SettingsUIController::OnLanguageChanged() {
    if (LocalizationController* texts = Localization_.Get())
        texts->LocalizeAll();
}

}  // namespace tovrin

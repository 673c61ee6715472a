/*
 * Loads the text table, settles the current language and answers text and font lookups. Initialize
 * runs the steps in order: table, device language, stored choice, fonts. Language changes pass
 * through SetCurrentLanguage, which checks the language against the table, saves it and then
 * notifies listeners. Lookups read the table and the current language that these steps left
 * behind, and fall back to English.
 */
#include "ui/localization/LocalizationHelper.h"

#include "engine/core/Engine.h"
#include "engine/device/SystemInfo.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/Resources.h"
#include "frame/EnvironmentVariables.h"
#include "frame/QoDebug.h"

namespace tovrin {
namespace {

/// The device locale the live Engine's run pretends to have (none: the device's own).
struct RunDeviceLocale {
    std::optional<LocalizationDeviceLocale> locale;
};

const LocalizationDeviceLocale* DeviceLocaleOverride() {
    const RunDeviceLocale* run = engine::FindCurrentExtension<RunDeviceLocale>();
    // The result points into the run's extension, so it is good only while that override stays in
    // place.
    return run && run->locale ? &*run->locale : nullptr;
}

std::string TableResourceName() {
    const std::string& named = EnvironmentVariables::Current().LocalizationCsvFile();
    return named.empty() ? LocalizationHelper::DEFAULT_TABLE_RESOURCE : named;
}

/// The device's language with the engine's known misreadings corrected.
std::string DeviceLanguage(const LocalizationDeviceLocale& device) {
    const std::string& code = device.languageCode;
    const std::string& three = device.threeLetterLanguageCode;
    // Finnish is trusted only when neither code says "fil": a device reporting Finnish with code
    // "fil" becomes "Filipino", one with "fi" stays "Finnish".
    if (device.systemLanguage == engine::SystemLanguage::Finnish)
        return code == "fil" || three == "fil" ? "Filipino" : "Finnish";
    if (device.systemLanguage == engine::SystemLanguage::Unknown) {
        if (code == "ms")
            return "Malay";
        if (code == "tl" || three == "fil")
            return "Filipino";
        if (code == "hi")
            return "Hindi";
        return LocalizationHelper::DEFAULT_LANGUAGE;
    }
    return std::string(engine::SystemLanguageName(device.systemLanguage));
}

}  // namespace

LocalizationDeviceLocale LocalizationDeviceLocale::FromDevice() {
    LocalizationDeviceLocale locale;
    locale.systemLanguage = engine::SystemInfo::systemLanguage();
    locale.languageCode = engine::SystemInfo::localeLanguageCode();
    locale.threeLetterLanguageCode = engine::SystemInfo::localeThreeLetterLanguageCode();
    // "Error" equals none of the codes DeviceLanguage compares with, so a failed query on a device
    // of unknown language ends in the default language.
    if (locale.languageCode.empty())
        locale.languageCode = "Error";
    if (locale.threeLetterLanguageCode.empty())
        locale.threeLetterLanguageCode = "Error";
    return locale;
}

void LocalizationHelper::SetDeviceLocaleOverride(std::optional<LocalizationDeviceLocale> locale) {
    // Clearing an override that is not set leaves the run's extensions untouched.
    if (locale || DeviceLocaleOverride())
        engine::CurrentExtension<RunDeviceLocale>().locale = std::move(locale);
}

LocalizationDeviceLocale LocalizationHelper::CurrentDeviceLocale() {
    const LocalizationDeviceLocale* pretended = DeviceLocaleOverride();
    return pretended ? *pretended : LocalizationDeviceLocale::FromDevice();
}

std::string LocalizationHelper::ChooseLanguage(const LocalizationDeviceLocale& device,
                                               const std::optional<std::string>& stored) {
    // A stored choice is the player's (or an earlier start's) and outlives device quirks.
    if (stored && !stored->empty())
        return *stored;
    return DeviceLanguage(device);
}

std::optional<std::string> LocalizationHelper::StoredLanguage() {
    engine::PreferenceStore& preferences = engine::PreferenceStore::Instance();
    if (!preferences.HasKey(PREFERENCE_KEY))
        return std::nullopt;
    return preferences.GetString(PREFERENCE_KEY);
}

void LocalizationHelper::Initialize() {
    // The table has to exist before a language is chosen, because SetCurrentLanguage turns any
    // language into English while there is no table.
    BuildTables();
    const LocalizationDeviceLocale device = CurrentDeviceLocale();
    // This is the device's language before the stored choice is applied, and it is not checked
    // against the table, so it can differ from the current language or name one without texts.
    defaultLanguage_ = DeviceLanguage(device);
    SetCurrentLanguage(ChooseLanguage(device, StoredLanguage()));
    LoadSettings();
}

void LocalizationHelper::BuildTables() {
    // Old results are dropped before loading, so a failed load leaves no table and no languages
    // instead of a mix of old and new. Map references handed out by GetLanguageTable end here too.
    table_.reset();
    availableLanguageList_.clear();
    const std::string resource = TableResourceName();
    const std::optional<std::string> text = engine::Resources::LoadText(resource);
    if (!text) {
        QoDebug::LogError(TAG, "Localization table not found: " + resource);
        return;
    }
    table_ = LocalizationTable::Build(LocalizationTable::SplitGrid(*text));
    if (table_)
        availableLanguageList_ = table_->Languages();
}

void LocalizationHelper::LoadSettings() {
    localizationSettingsTable_.clear();
    for (LocalizationSettings& settings : LocalizationSettings::LoadBuiltIn()) {
        // The key is copied out first, so it does not depend on the settings object being moved in
        // the same call.
        const std::string language = settings.language;
        // When two files name the same language, the one loaded later replaces the earlier.
        localizationSettingsTable_.insert_or_assign(language, std::move(settings));
    }
}

void LocalizationHelper::SetCurrentLanguage(std::string_view language) {
    // A language without a column is replaced here, and the replacement is what gets stored. If
    // the preference holds "Malay" but the table has no such column, "English" overwrites the
    // preference.
    const std::string chosen =
        table_ && table_->HasLanguage(language) ? std::string(language) : DEFAULT_LANGUAGE;
    // currentLanguage_ starts as "English", so a first start that chooses English raises no
    // signal, while one that chooses "Hindi" does.
    const bool changed = chosen != currentLanguage_;
    currentLanguage_ = chosen;
    // Saved even when nothing changed, so that the first start also leaves a stored choice. It
    // comes before the signal, so listeners find the preference already up to date.
    Save();
    if (changed)
        languageChanged_.Emit(currentLanguage_);
}

void LocalizationHelper::SetCurrentLanguage(engine::SystemLanguage language) {
    SetCurrentLanguage(engine::SystemLanguageName(language));
}

void LocalizationHelper::Save() {
    engine::PreferenceStore& preferences = engine::PreferenceStore::Instance();
    preferences.SetString(PREFERENCE_KEY, currentLanguage_);
    preferences.Save();
}

void LocalizationHelper::Load() {
    if (const std::optional<std::string> stored = StoredLanguage())
        SetCurrentLanguage(*stored);
}

const LocalizationHelper::TextMap& LocalizationHelper::GetLanguageTable(
    std::string_view language) const {
    // Static, because the method returns a reference that must outlive the call.
    static const TextMap empty;
    if (!table_)
        return empty;
    // Find gives null for a language the table lacks, which leads to the English texts below.
    if (const TextMap* texts = table_->Find(language.empty() ? currentLanguage_ : language))
        return *texts;
    const TextMap* english = table_->Find(DEFAULT_LANGUAGE);
    return english ? *english : empty;
}

std::string LocalizationHelper::GetLanguageDefaultFontAsset(std::string_view language) const {
    // Unlike in GetLanguageTable, an empty language does not mean the current one here: no
    // settings are stored under an empty name, so it gets the English font.
    auto it = localizationSettingsTable_.find(language);
    if (it != localizationSettingsTable_.end() && it->second.HasFont())
        return it->second.languageFont;
    auto english = localizationSettingsTable_.find(DEFAULT_LANGUAGE);
    return english != localizationSettingsTable_.end() ? english->second.languageFont
                                                       : std::string();
}

std::string LocalizationHelper::GetText(std::string_view key, std::string_view language) {
    // Instance() builds the tables on first use, so callers need no setup call before asking for a
    // text.
    const TextMap& texts = Instance().GetLanguageTable(language);
    auto it = texts.find(key);
    return it != texts.end() ? it->second : std::string();
}

std::string LocalizationHelper::FormatText(std::string_view key,
                                           std::initializer_list<FormatArg> args) {
    const std::string text = GetText(key);
    // A missing key returns early instead of formatting an empty text. The call is qualified
    // because this method's own name hides the free FormatText.
    return text.empty() ? std::string() : ::tovrin::FormatText(text, args);
}

}  // namespace tovrin

#pragma once
// LocalizationHelper: the service layer's table-driven translator, and the one current
// language of the game (the screens' LocalizationSystem translates through it too).
//
// At its first access it reads the built-in comma-separated table that the environment
// settings name (localizationCsvFile; DEFAULT_TABLE_RESOURCE when they name none), chooses
// the language and loads the per-language font settings. Language choice:
//   1. the device's language, as the engine reports it, with its special cases: a device
//      said to be Finnish is "Filipino" when its locale code (or three-letter code) is "fil",
//      else "Finnish"; a language the engine does not know is "Malay" for "ms", "Filipino"
//      for "tl" or "fil", "Hindi" for "hi", else "English";
//   2. the language the player chose last (preference "LocalizationHelper.CurrentLanguage")
//      wins over the device's whenever one is stored;
//   3. a language the table does not have becomes "English"; the result is stored.
// Lookups of a language the table lacks answer the English texts.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/device/SystemLanguage.h"
#include "frame/ServiceSingleton.h"
#include "frame/TextFormat.h"
#include "ui/localization/LocalizationSettings.h"
#include "ui/localization/LocalizationTable.h"

namespace tovrin {

/// What the device says about its language.
struct LocalizationDeviceLocale {
    engine::SystemLanguage systemLanguage = engine::SystemLanguage::English;
    /// The locale's language code ("fil"); "Error" when the query failed.
    std::string languageCode = "en";
    /// Its three-letter form ("fil"); "Error" when the query failed.
    std::string threeLetterLanguageCode = "eng";

    /// The values of the device the game runs on.
    static LocalizationDeviceLocale FromDevice();
};

class LocalizationHelper : public service::Singleton<LocalizationHelper> {
  public:
    using TextMap = LocalizationTable::TextMap;

    static constexpr const char* TAG = "Localization";
    static constexpr const char* DEFAULT_LANGUAGE = "English";
    static constexpr const char* PREFERENCE_KEY = "LocalizationHelper.CurrentLanguage";
    /// The table used when the environment settings name none.
    static constexpr const char* DEFAULT_TABLE_RESOURCE = "localization/Localization";

    /// Builds the tables, chooses the language and loads the font settings (run by the first
    /// Instance(); later calls build everything again).
    void Initialize() override;

    /// The language when the table has it, else "English"; stored as the player's choice.
    /// Raises LanguageChanged when the language changes.
    void SetCurrentLanguage(std::string_view language);
    void SetCurrentLanguage(engine::SystemLanguage language);
    const std::string& GetCurrentLanguage() const { return currentLanguage_; }
    const std::string& DefaultLanguage() const { return defaultLanguage_; }
    /// Stores the current language in the preference store and writes the store.
    void Save();
    /// Sets the current language from the stored choice (nothing when none is stored).
    void Load();
    /// True for Arabic only (its texts are reversed for the left-to-right renderer).
    bool IsReversingWord() const { return currentLanguage_ == "Arabic"; }

    /// The texts of `language` (the current language when empty); the English texts when
    /// the table does not have it; an empty map without a table.
    const TextMap& GetLanguageTable(std::string_view language = {}) const;
    /// The font of the language's settings, else of the English settings; empty when neither
    /// has one.
    std::string GetLanguageDefaultFontAsset(std::string_view language) const;
    /// The languages of the table, in column order.
    const std::vector<std::string>& AvailableLanguages() const { return availableLanguageList_; }
    bool HasTable() const { return table_.has_value(); }

    /// The key's text in `language` (as GetLanguageTable chooses), or "".
    static std::string GetText(std::string_view key, std::string_view language = {});
    /// The key's text in the current language formatted with `args`, or "".
    static std::string FormatText(std::string_view key, std::initializer_list<FormatArg> args);

    /// Raised with the new language after it changed.
    engine::Signal<const std::string&>& LanguageChanged() { return languageChanged_; }

    /// The language step 1 and 2 choose for `device` with `stored` (the stored choice, if any).
    static std::string ChooseLanguage(const LocalizationDeviceLocale& device,
                                      const std::optional<std::string>& stored);

    /// Replaces what the device reports (tests); nullopt restores the device's own values.
    static void SetDeviceLocaleOverride(std::optional<LocalizationDeviceLocale> locale);
    static LocalizationDeviceLocale CurrentDeviceLocale();

  private:
    void BuildTables();
    void LoadSettings();
    static std::optional<std::string> StoredLanguage();

    std::optional<LocalizationTable> table_;
    std::vector<std::string> availableLanguageList_;
    std::map<std::string, LocalizationSettings, std::less<>> localizationSettingsTable_;
    std::string currentLanguage_ = DEFAULT_LANGUAGE;
    std::string defaultLanguage_ = DEFAULT_LANGUAGE;
    engine::Signal<const std::string&> languageChanged_;
};

}  // namespace tovrin

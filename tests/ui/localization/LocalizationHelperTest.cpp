// The service layer's translator: the table named by the environment, the language choice
// from the device and the stored choice, lookups with the English fallback, and the fonts.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/PreferenceStore.h"
#include "frame/EnvironmentVariables.h"
#include "frame/QoDebug.h"
#include "tests/progress/ProgressTestSupport.h"
#include "ui/localization/LocalizationHelper.h"

namespace tovrin::test {
namespace {

using engine::SystemLanguage;
using tovrin::test::WriteText;

// Small on purpose: "hello" is in each language, "level" has a placeholder that stands last in
// English and first in Arabic, and "only_english" has empty Finnish and Arabic cells to try the
// fallback. German, Filipino and Swedish have no column at all.
constexpr const char* kTable =
    "Key,English,Finnish,Arabic\n"
    "hello,Hello,Hei,مرحبا\n"
    "level,Level {0},Taso {0},{0} مستوى\n"
    "only_english,Only English,,\n";

class LocalizationHelperTest : public ::testing::Test {
  protected:
    // The order matters. The folders are set before the engine is made, so its preference store
    // works in the temporary folder. The environment and files are ready before the helper is
    // reset, because the next Instance() call reads them.
    LocalizationHelperTest() {
        engine::DataPaths::SetAssetsPath(assets_.path());
        engine::DataPaths::SetPersistentDataPath(data_.path());
        engine_ = std::make_unique<engine::Engine>();
        EnvironmentVariables environment;
        environment.localizationCsvFile = "tables/Words";
        EnvironmentVariables::SetCurrent(environment);
        WriteText(assets_.path() / "tables" / "Words.csv", kTable);
        WriteSettings("English", "bold");
        WriteSettings("Finnish", "regular");
        LocalizationHelper::ResetInstanceForTests();
        // Comes after the engine is made, because the override belongs to the running engine.
        // Without it the results would depend on the language of the machine running the tests.
        LocalizationHelper::SetDeviceLocaleOverride(
            LocalizationDeviceLocale{SystemLanguage::English, "en", "eng"});
    }
    // Ends the helper before the engine, and the engine before the paths are cleared, so that the
    // store is still saved into the temporary folder.
    ~LocalizationHelperTest() override {
        LocalizationHelper::ResetInstanceForTests();
        engine_.reset();
        EnvironmentVariables::ResetCurrent();
        engine::DataPaths::SetAssetsPath({});
        engine::DataPaths::SetPersistentDataPath({});
    }

    // Writes one settings file per language: "English" with "bold" gives
    // localization/settings/English.json naming the font "bold". The words are put into the JSON
    // unescaped, so they must not contain quotes or backslashes. Arabic gets no file, which the
    // font tests rely on.
    void WriteSettings(const std::string& language, const std::string& font) {
        WriteText(assets_.path() / "localization" / "settings" / (language + ".json"),
                  R"({"language": ")" + language + R"(", "languageFont": ")" + font + R"("})");
    }
    /// A new process: the helper is made again and reads the stored preference from disk.
    LocalizationHelper& Restart() {
        // References to the old helper must not be used after this call. The new engine also
        // starts without the locale override, so a language that comes back afterwards was read
        // from the store.
        LocalizationHelper::ResetInstanceForTests();
        engine_.reset();  // saves the store, as the game's quit does
        engine_ = std::make_unique<engine::Engine>();
        return LocalizationHelper::Instance();
    }
    static std::string StoredLanguage() {
        return engine::PreferenceStore::Instance().GetString(LocalizationHelper::PREFERENCE_KEY,
                                                             "<none>");
    }

    engine::TemporaryFolder assets_;
    engine::TemporaryFolder data_;
    std::unique_ptr<engine::Engine> engine_;
    QoDebugCapture log_;
};

TEST_F(LocalizationHelperTest, TheDeviceLanguageChoosesWithItsSpecialCases) {
    struct Row {
        SystemLanguage language;
        std::string code;
        std::string threeLetter;
        std::string chosen;
    };
    // A Finnish device is not taken at its word: code "fil" means Filipino, and when the code is
    // "Error" the three-letter code decides instead. An unknown language is looked up by its code
    // in the same way, so "ms" gives Malay. A code with no match, like "sw", or two failed codes,
    // end in English.
    const std::vector<Row> rows = {
        {SystemLanguage::English, "en", "eng", "English"},
        {SystemLanguage::German, "de", "deu", "German"},
        {SystemLanguage::Finnish, "fi", "fin", "Finnish"},
        {SystemLanguage::Finnish, "fil", "fil", "Filipino"},
        {SystemLanguage::Finnish, "Error", "fil", "Filipino"},
        {SystemLanguage::Unknown, "ms", "msa", "Malay"},
        {SystemLanguage::Unknown, "tl", "tgl", "Filipino"},
        {SystemLanguage::Unknown, "Error", "fil", "Filipino"},
        {SystemLanguage::Unknown, "hi", "hin", "Hindi"},
        {SystemLanguage::Unknown, "sw", "swa", "English"},
        {SystemLanguage::Unknown, "Error", "Error", "English"},
    };
    for (const Row& row : rows) {
        const LocalizationDeviceLocale device{row.language, row.code, row.threeLetter};
        // The choice is made without looking at the table: German is chosen here although the
        // table has no such column. Falling back to an available column is a later step, when the
        // helper is made.
        EXPECT_EQ(LocalizationHelper::ChooseLanguage(device, std::nullopt), row.chosen)
            << "device " << engine::SystemLanguageName(row.language) << " " << row.code << "/"
            << row.threeLetter;
    }
}

TEST_F(LocalizationHelperTest, AStoredChoiceWinsOverTheDevice) {
    // The second device reads as Malay by its code, so the stored Finnish is seen to win over a
    // code match as well as over a recognised language.
    const LocalizationDeviceLocale finnish{SystemLanguage::Finnish, "fi", "fin"};
    EXPECT_EQ(LocalizationHelper::ChooseLanguage(finnish, std::string("English")), "English");
    const LocalizationDeviceLocale unknown{SystemLanguage::Unknown, "ms", "msa"};
    EXPECT_EQ(LocalizationHelper::ChooseLanguage(unknown, std::string("Finnish")), "Finnish");
}

TEST_F(LocalizationHelperTest, AFinnishDeviceStartsInFinnishAndStoresIt) {
    // Still in time to replace the constructor's English device, because the helper reads the
    // locale when Instance() first makes it.
    LocalizationHelper::SetDeviceLocaleOverride(
        LocalizationDeviceLocale{SystemLanguage::Finnish, "fi", "fin"});
    LocalizationHelper& helper = LocalizationHelper::Instance();
    EXPECT_EQ(helper.GetCurrentLanguage(), "Finnish");
    // The choice made from the device is written to the store at once, so from the next start on
    // it counts as a stored choice.
    EXPECT_EQ(StoredLanguage(), "Finnish");
    // The languages come from the table's header, in column order and without the key column.
    EXPECT_EQ(helper.AvailableLanguages(),
              (std::vector<std::string>{"English", "Finnish", "Arabic"}));
}

TEST_F(LocalizationHelperTest, ALanguageWithoutAColumnSelectsEnglish) {
    struct Row {
        std::string name;
        LocalizationDeviceLocale device;
        std::optional<std::string> stored;
    };
    // The last row shows that an unusable stored choice goes straight to English: the device's
    // Finnish, which does have a column, is not tried again.
    const std::vector<Row> rows = {
        {"German device", {SystemLanguage::German, "de", "deu"}, std::nullopt},
        {"Filipino device", {SystemLanguage::Finnish, "fil", "fil"}, std::nullopt},
        {"stored Klingon", {SystemLanguage::Finnish, "fi", "fin"}, std::string("Klingon")},
    };
    for (const Row& row : rows) {
        LocalizationHelper::SetDeviceLocaleOverride(row.device);
        // Each row leaves "English" in the store, which would win over the next row's device. The
        // store is cleared and filled before the helper is reset, so the new helper sees just this
        // row's values.
        engine::PreferenceStore::Instance().DeleteAll();
        if (row.stored)
            engine::PreferenceStore::Instance().SetString(LocalizationHelper::PREFERENCE_KEY,
                                                          *row.stored);
        LocalizationHelper::ResetInstanceForTests();
        EXPECT_EQ(LocalizationHelper::Instance().GetCurrentLanguage(), "English") << row.name;
        // The fallback is stored too, replacing "Klingon" in the last row.
        EXPECT_EQ(StoredLanguage(), "English") << row.name;
    }
}

TEST_F(LocalizationHelperTest, TheChosenLanguageSurvivesARestart) {
    LocalizationHelper& helper = LocalizationHelper::Instance();
    ASSERT_EQ(helper.GetCurrentLanguage(), "English");
    std::vector<std::string> changes;
    helper.LanguageChanged().Subscribe(
        [&](const std::string& language) { changes.push_back(language); });
    helper.SetCurrentLanguage("Finnish");
    // Setting the language that is already current must not notify, or listeners would rebuild
    // their texts for nothing.
    helper.SetCurrentLanguage("Finnish");
    EXPECT_EQ(changes, (std::vector<std::string>{"Finnish"})) << "one change, one notification";

    // The override is gone with the old engine and `helper` with the old instance, so Finnish can
    // come from the saved preference and not from either of them.
    EXPECT_EQ(Restart().GetCurrentLanguage(), "Finnish");
    EXPECT_EQ(LocalizationHelper::GetText("hello"), "Hei");
}

TEST_F(LocalizationHelperTest, LookupsFallBackToEnglish) {
    LocalizationHelper& helper = LocalizationHelper::Instance();
    helper.SetCurrentLanguage("Finnish");
    EXPECT_EQ(LocalizationHelper::GetText("hello"), "Hei") << "the current language";
    EXPECT_EQ(LocalizationHelper::GetText("hello", "English"), "Hello");
    // An explicit language without a column is treated like an empty cell: the English text is
    // used, not the current Finnish one.
    EXPECT_EQ(LocalizationHelper::GetText("hello", "Swedish"), "Hello") << "no such column";
    EXPECT_EQ(LocalizationHelper::GetText("only_english"), "Only English") << "empty cell";
    // A key in no column gives an empty text, and formatting it gives an empty text as well.
    // Callers that want to show the key must do so themselves, as LocalizationUpdateText does.
    EXPECT_EQ(LocalizationHelper::GetText("missing"), "");
    // The Finnish "Taso {0}" is looked up first and then filled with 7.
    EXPECT_EQ(LocalizationHelper::FormatText("level", {7}), "Taso 7");
    EXPECT_EQ(LocalizationHelper::FormatText("missing", {7}), "");
    // Asking for the whole table of an unknown language gives the English one, so the lookup with
    // at() does not throw.
    EXPECT_EQ(helper.GetLanguageTable("Swedish").at("hello"), "Hello");
}

TEST_F(LocalizationHelperTest, OnlyArabicReversesWords) {
    LocalizationHelper& helper = LocalizationHelper::Instance();
    // Finnish comes after Arabic to show that the flag follows the current language and is
    // switched off again.
    for (const auto& [language, reversing] : std::vector<std::pair<std::string, bool>>{
             {"English", false}, {"Arabic", true}, {"Finnish", false}}) {
        helper.SetCurrentLanguage(language);
        EXPECT_EQ(helper.IsReversingWord(), reversing) << language;
    }
}

TEST_F(LocalizationHelperTest, EachLanguageHasItsFontOrEnglishs) {
    const LocalizationHelper& helper = LocalizationHelper::Instance();
    EXPECT_EQ(helper.GetLanguageDefaultFontAsset("English"), "bold");
    EXPECT_EQ(helper.GetLanguageDefaultFontAsset("Finnish"), "regular");
    EXPECT_EQ(helper.GetLanguageDefaultFontAsset("Arabic"), "bold") << "no settings: English's";
}

TEST_F(LocalizationHelperTest, AMissingTableLeavesEveryLookupEmpty) {
    EnvironmentVariables environment;
    // Names are given without the ending: "tables/Words" is read from tables/Words.csv, and the
    // log message repeats the name as it was given.
    environment.localizationCsvFile = "tables/Missing";
    EnvironmentVariables::SetCurrent(environment);
    // The environment is read when the helper is made, so the new table name takes effect with the
    // restart.
    LocalizationHelper& helper = Restart();
    EXPECT_FALSE(helper.HasTable());
    // Without a table there are no columns to choose from, yet the current language is still a
    // valid name and lookups return empty instead of failing.
    EXPECT_EQ(helper.GetCurrentLanguage(), "English");
    EXPECT_EQ(LocalizationHelper::GetText("hello"), "");
    EXPECT_TRUE(log_.Contains("Localization table not found: tables/Missing"));
}

TEST_F(LocalizationHelperTest, WithoutATableNameTheShippedTableIsRead) {
    EnvironmentVariables::SetCurrent(EnvironmentVariables{});
    // The default environment names no table, so the helper turns to this fixed path. The file
    // must exist before Restart makes the helper. "Hi" instead of the fixture's "Hello" proves
    // which table was read.
    WriteText(assets_.path() / "localization" / "Localization.csv", "Key,English\nhello,Hi\n");
    EXPECT_EQ(Restart().GetText("hello"), "Hi");
}

}  // namespace
}  // namespace tovrin::test

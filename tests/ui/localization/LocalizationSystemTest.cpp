// The screens' localization: term lookup, the "**term**" of a missing term, placeholders, the
// label lists of LocalizationController, the service layer's LocalizationUpdateText and the
// right-to-left layout of Arabic texts.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "frame/EnvironmentVariables.h"
#include "frame/QoDebug.h"
#include "tests/progress/ProgressTestSupport.h"
#include "ui/core/UILabel.h"
#include "ui/localization/LocalizationController.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/localization/LocalizationSystem.h"
#include "ui/localization/LocalizationUpdateText.h"
#include "ui/localization/RightToLeftTextInternal.h"
#include "ui/screens/ScreenText.h"

namespace tovrin::test {
namespace {

using tovrin::test::WriteText;

/// A package that knows a few English terms.
void UseTerms(std::map<std::string, std::string, std::less<>> terms) {
    // The terms move into the translator, which outlives this call. std::less<> lets the map be
    // searched with a string_view without building a string. An unknown term gives an empty
    // string, which the localization system takes as missing.
    LocalizationPackage::SetTranslator([terms = std::move(terms)](std::string_view term) {
        auto it = terms.find(term);
        return it != terms.end() ? it->second : std::string();
    });
}

class LocalizationSystemTest : public ::testing::Test {
  protected:
    // Registered scenes and start hooks are left out, so the localization is not installed by
    // startup and a test can look at the state before Install().
    LocalizationSystemTest() {
        engine::EngineSettings settings;
        settings.useRegisteredScenes = false;
        settings.runRegisteredStartHooks = false;
        engine_ = std::make_unique<engine::Engine>(settings);
        UseTerms({{"title", "Settings"}, {"level", "Level {0} of {1}"}, {"braces", "{{0}} {0}"}});
    }
    ~LocalizationSystemTest() override { engine_.reset(); }

    // The Text is added before the UILabel that shows its words through it. The text "unset" lets
    // a test tell a label nobody touched from one that was localized.
    static UILabel& MakeLabel(const char* name) {
        engine::GameObject& object = engine::GameObject::Create(name);
        object.AddComponent<engine::Text>(engine::TextDef{.text = "unset"});
        return object.AddComponent<UILabel>();
    }

    engine::LogCapture engineLog_;
    std::unique_ptr<engine::Engine> engine_;
};

TEST_F(LocalizationSystemTest, TermsTranslateAndFormatTheirPlaceholders) {
    struct Row {
        std::string term;
        std::vector<std::string> args;
        std::string shown;
    };
    // Arguments without a placeholder are ignored, and placeholders without an argument stay as
    // written, so "level" with just "3" keeps "{1}". Doubled braces stand for literal ones: "{{0}}
    // {0}" with "x" becomes "{0} x". A missing term is marked and its arguments are dropped.
    const std::vector<Row> rows = {
        {"title", {}, "Settings"},
        {"title", {"ignored"}, "Settings"},
        {"level", {"3", "10"}, "Level 3 of 10"},
        {"level", {}, "Level {0} of {1}"},
        {"level", {"3"}, "Level 3 of {1}"},
        {"braces", {"x"}, "{0} x"},
        {"missing/term", {}, "**missing/term**"},
        {"missing/term", {"1"}, "**missing/term**"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(LocalizationSystem::Localize(row.term, row.args), row.shown)
            << row.term << " with " << row.args.size() << " arguments";
    }
    // Numbers may be passed directly and are turned into text first.
    EXPECT_EQ(LocalizationSystem::Localize("level", {4, 5}), "Level 4 of 5");
}

TEST_F(LocalizationSystemTest, TheScreensTranslateThroughThePackageOnceInstalled) {
    EXPECT_EQ(ScreenText::Localize("title"), "title") << "no translator yet: the term itself";
    // ScreenText knows nothing of the package until this call connects them. After it, an unknown
    // term is marked with asterisks instead of being returned plain.
    LocalizationSystem::Install();
    EXPECT_EQ(ScreenText::Localize("title"), "Settings");
    EXPECT_EQ(ScreenText::Localize("level", {1, 2}), "Level 1 of 2");
    EXPECT_EQ(ScreenText::Localize("nope"), "**nope**");
}

TEST_F(LocalizationSystemTest, TheExtensionSetsLabelsAndSkipsAMissingOne) {
    UILabel& label = MakeLabel("Label");
    LocalizationExtension::SetLocalizedText(&label, "level", {"1", "2"});
    EXPECT_EQ(label.Text(), "Level 1 of 2");
    // The cast gives the null pointer a label type. The call has to return quietly, so a screen
    // with a label left out can still localize the others.
    LocalizationExtension::SetLocalizedText(static_cast<UILabel*>(nullptr), "title");
}

TEST_F(LocalizationSystemTest, TheControllerLocalizesItsLabelsOnItsFirstFrame) {
    engine::GameObject& holder = engine::GameObject::Create("Texts");
    auto& texts = holder.AddComponent<LocalizationController>();
    UILabel& onStart = MakeLabel("OnStart");
    UILabel& later = MakeLabel("Later");
    UILabel& field = MakeLabel("Field");
    // No custom ID is set, so the term "title" also serves as the item's ID in the lookups below.
    texts.Items_.push_back({.Term_ = "title", .UIElement_ = &onStart});
    // This item is found by "counter" and waits to be localized by hand. Its stored arguments 1
    // and 3 are not what the explicit call below shows.
    texts.Items_.push_back({.UseCustomID_ = true,
                            .ItemID_ = "counter",
                            .Term_ = "level",
                            .LocalizeOnStart_ = false,
                            .Arguments_ = {"1", "3"},
                            .UIElement_ = &later});
    // Shares the term "title" with the first item but is of another type, which tests both the
    // type check and which of two equal IDs is found.
    texts.Items_.push_back(
        {.Term_ = "title", .UIElement_ = &field, .Type_ = LocalizedUIElementType::InputField});

    // The first frame starts the controller, which is when items marked for start are localized.
    // Until then the labels keep their old text.
    engine_->Step();
    EXPECT_EQ(onStart.Text(), "Settings");
    EXPECT_EQ(later.Text(), "unset") << "not localized on start";
    EXPECT_EQ(field.Text(), "unset") << "only label items are localized";

    // The arguments of the call win over the stored ones, which gives "Level 2 of 3" and not
    // "Level 1 of 3".
    texts.Localize("counter", "level", {"2", "3"});
    EXPECT_EQ(later.Text(), "Level 2 of 3");
    texts.Localize("level", "title");  // the custom ID hides the term
    EXPECT_EQ(later.Text(), "Level 2 of 3");
    EXPECT_EQ(texts.GetItemWithID("title")->UIElement_.Get(), &onStart) << "the first match";
    EXPECT_EQ(texts.GetItemWithID("nothing"), nullptr);
}

TEST(RightToLeftTextTest, ReversesButKeepsPlaceholdersTagsAndNumbersReadable) {
    struct Row {
        std::string text;
        std::string laidOut;
    };
    // Characters are reversed, but a placeholder or a number moves as one piece: "a {12} b"
    // becomes "b {12} a". Brackets are mirrored, so "[a]b" gives "b[a]" and not "b]a[". A pair of
    // tags swaps places to keep the opening tag before the closing one around the same letters,
    // nested pairs included, while "<br>" has no partner and just moves.
    const std::vector<Row> rows = {
        {"abc", "cba"},
        {"abc {0}", "{0} cba"},
        {"a {12} b", "b {12} a"},
        {"x (12)", "(12) x"},
        {"[a]b", "b[a]"},
        {"<b>abc</b>d", "d<b>cba</b>"},
        {"<color=#fff>ab</color> c", "c <color=#fff>ba</color>"},
        {"<b>a<i>b</i></b>", "<b><i>b</i>a</b>"},
        {"a<br>b", "b<br>a"},
        {"2024", "2024"},
        {"مرحبا", "ابحرم"},
        {"", ""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(RightToLeftText::Reverse(row.text), row.laidOut) << "text: " << row.text;
}

// Joins the two halves: the base provides a running engine, and this class adds the service
// layer's table, fonts and device locale that LocalizationUpdateText reads.
class LocalizationUpdateTextTest : public LocalizationSystemTest {
  protected:
    LocalizationUpdateTextTest() {
        engine::DataPaths::SetAssetsPath(assets_.path());
        engine::DataPaths::SetPersistentDataPath(data_.path());
        EnvironmentVariables environment;
        environment.localizationCsvFile = "Words";
        EnvironmentVariables::SetCurrent(environment);
        // The English cell of "space" is a single blank, which has to survive reading the table.
        // The Arabic "hello" carries a placeholder, so that the right-to-left test can see it kept
        // intact.
        WriteText(assets_.path() / "Words.csv",
                  "Key,English,Finnish,Arabic\n"
                  "hello,Hello,Hei,مرحبا {0}\n"
                  "space, , ,\n");
        WriteText(assets_.path() / "localization" / "settings" / "English.json",
                  R"({"language": "English", "languageFont": "bold"})");
        WriteText(assets_.path() / "localization" / "settings" / "Finnish.json",
                  R"({"language": "Finnish", "languageFont": "regular"})");
        // The helper is reset after the environment and files are in place, so the first text made
        // in a test reads this table and not one left from an earlier test.
        LocalizationHelper::ResetInstanceForTests();
        LocalizationHelper::SetDeviceLocaleOverride(
            LocalizationDeviceLocale{engine::SystemLanguage::English, "en", "eng"});
    }
    // Runs before the base destructor ends the engine, so the helper is dropped while its engine
    // is still alive.
    ~LocalizationUpdateTextTest() override {
        LocalizationHelper::ResetInstanceForTests();
        EnvironmentVariables::ResetCurrent();
        engine::DataPaths::SetAssetsPath({});
        engine::DataPaths::SetPersistentDataPath({});
    }

    /// A text with an updater made with `keys` (and `fonts`), as a scene build makes it.
    engine::Text& MakeText(std::vector<std::string> keys, std::vector<LanguageFont> fonts = {}) {
        // The keys and fonts are filled in while the batch is open. Callers read the text right
        // after this function returns, without a step, so the updater has to see complete fields
        // and do its work by the time the batch closes.
        engine::ActivationBatch batch;
        engine::GameObject& object = engine::GameObject::Create("Text");
        auto& text = object.AddComponent<engine::Text>(engine::TextDef{.text = "before"});
        auto& update = object.AddComponent<LocalizationUpdateText>();
        update.stringKey = std::move(keys);
        update.languageFont = std::move(fonts);
        return text;
    }

    engine::TemporaryFolder assets_;
    engine::TemporaryFolder data_;
    QoDebugCapture log_;
};

TEST_F(LocalizationUpdateTextTest, KeysJoinAndAMissingKeyShowsItself) {
    struct Row {
        std::vector<std::string> keys;
        std::string shown;
    };
    // The parts are joined without a separator, so a gap needs a key of its own, as "space" in the
    // second row. An empty key adds nothing, and an unknown key adds its own name, which gives
    // "Hellono_such_key". When no key has anything to add, the text set by the scene stays.
    const std::vector<Row> rows = {
        {{"hello"}, "Hello"},
        {{"hello", "space", "hello"}, "Hello Hello"},
        {{"hello", "", "no_such_key"}, "Hellono_such_key"},
        {{"no_such_key"}, "no_such_key"},
        {{}, "before"},
        {{""}, "before"},
    };
    for (const Row& row : rows) {
        engine::Text& text = MakeText(row.keys);
        EXPECT_EQ(text.text(), row.shown) << row.keys.size() << " keys";
    }
}

TEST_F(LocalizationUpdateTextTest, TheFontFollowsTheLanguageUnlessTheTextOverridesIt) {
    EXPECT_EQ(MakeText({"hello"}).font(), "bold");
    // The language is changed between texts, and each check makes a new one, so this tests the
    // font chosen at creation and not the update of an existing text.
    LocalizationHelper::Instance().SetCurrentLanguage("Finnish");
    EXPECT_EQ(MakeText({"hello"}).font(), "regular");
    // The text's own list is searched by the current language: Finnish finds "special", which wins
    // over "regular" from the settings. The English entry is not used.
    EXPECT_EQ(MakeText({"hello"}, {{"Finnish", "special"}, {"English", "other"}}).font(),
              "special");
    EXPECT_EQ(MakeText({"hello"}).text(), "Hei");
}

TEST_F(LocalizationUpdateTextTest, ArabicTextsAreLaidOutRightToLeft) {
    LocalizationHelper::Instance().SetCurrentLanguage("Arabic");
    // The table has the word first and the placeholder second. The layout puts "{0}" in front and
    // reverses the letters of the word, while the placeholder stays readable for a later format
    // step.
    EXPECT_EQ(MakeText({"hello"}).text(), "{0} ابحرم");
    EXPECT_EQ(MakeText({"hello"}).font(), "bold") << "no Arabic settings: the English font";
}

}  // namespace
}  // namespace tovrin::test

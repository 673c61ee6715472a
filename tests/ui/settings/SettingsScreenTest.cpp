// The settings and about screens as a player uses them: the three switches (stored and applied
// at once, kept across a restart), the vibration row and its remote switch, the player's name,
// the language popup, the about screen's version and pages, and the links.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/SettingsManager.h"
#include "engine/device/Application.h"
#include "engine/haptics/Haptics.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "remote/FlightHelper.h"
#include "tests/ui/screens/LocalizedScreensFixture.h"
#include "ui/core/UIInputField.h"
#include "ui/core/UIToggle.h"
#include "ui/settings/AboutUIController.h"
#include "ui/settings/LanguagePopupController.h"
#include "ui/settings/SettingsUIController.h"

namespace tovrin::test {
namespace {

// One settings toggle: its automation tag and the getter of its stored value. The getter is kept
// as a function pointer, not a value, so each check reads the setting at that moment, also after
// the save store has been reset.
struct SwitchRow {
    const char* tag;
    bool (*stored)();
};

// Each tag also leads to the toggle's state label, whose tag adds "_STATE". The vibration toggle
// is only found with the remote "Vibration" switch on, so a test that walks all the rows must call
// UseFlight first.
const std::vector<SwitchRow> kSwitchRows = {
    {"TOGGLE_MUSIC", &SettingsManager::IsMusicOn},
    {"TOGGLE_SOUND", &SettingsManager::IsSoundOn},
    {"VIBRATION_TOGGLE", &SettingsManager::IsVibrationOn},
};

class SettingsScreenTest : public LocalizedScreensTest {
  protected:
    // Haptics requests are kept outside the fixture, so they are cleared here; otherwise a
    // vibration from an earlier test would be counted by the one that expects exactly one.
    SettingsScreenTest() {
        PlayerWith({});
        engine::Haptics::ClearRequests();
    }

    // Goes through the main screen first, as a player does, which gives the close button a screen
    // to return to. Tests set switches, config values and stored settings before this call, so the
    // screen opens with them.
    void OpenSettings() {
        Show(UIState::Main);
        Show(UIState::Settings);
    }
    UIToggle* Toggle(const std::string& tag) { return Element<UIToggle>(tag); }
    // Returns the text component rather than the label because the tests compare its alignment as
    // well as its words. Null when no label has the tag.
    engine::TextBase* StateText(const std::string& toggleTag) {
        auto* label = Element<UILabel>(toggleTag + "_STATE");
        return label ? label->GetComponent<engine::TextBase>() : nullptr;
    }
    AudioSystem& Audio() { return *AudioSystem::Current(); }
    /// Types `text` into the name field the way a player does: press it, type, press enter.
    void TypeName(const std::string& text) {
        // The ASSERTs below leave only this helper, not the calling test, which then goes on to
        // its own checks with the old name in place.
        PressWhenReady("INPUT_PLAYER_NAME");
        auto* field = Element<UIInputField>("INPUT_PLAYER_NAME");
        ASSERT_NE(field, nullptr);
        engine::InputField* widget = field->GetComponent<engine::InputField>();
        ASSERT_TRUE(widget->isFocused());
        // Emptied first so that the result is the typed text alone: with "Robin" left from the row
        // before, typing "Jay" would not give just "Jay".
        widget->SetText("");
        engine::EventSystem::Current().FeedText(text);
        engine::InputSystem::QueuePress(engine::InputControlPaths::kEnter);
        engine::InputSystem::QueueRelease(engine::InputControlPaths::kEnter);
        // The queued enter takes effect in this step, so the callers can check the stored name as
        // soon as the helper returns.
        Step();
    }
};

// No setting is written before the screen opens, so this pins the defaults. The state label
// differs in two ways: "ON" is aligned left, and "OFF", in the next test, right.
TEST_F(SettingsScreenTest, AFreshInstallShowsEverySwitchOn) {
    UseFlight({{"Vibration", true}});
    OpenSettings();
    for (const SwitchRow& row : kSwitchRows) {
        ASSERT_NE(Toggle(row.tag), nullptr) << row.tag;
        EXPECT_TRUE(Toggle(row.tag)->IsOn()) << row.tag;
        ASSERT_NE(StateText(row.tag), nullptr) << row.tag;
        EXPECT_EQ(StateText(row.tag)->text(), "ON") << row.tag;
        EXPECT_EQ(StateText(row.tag)->alignment(), engine::TextAnchor::MiddleLeft) << row.tag;
    }
    EXPECT_EQ(LabelText("LABEL_TITLE"), "Settings");
}

TEST_F(SettingsScreenTest, EachSwitchIsStoredAndKeptAcrossARestart) {
    UseFlight({{"Vibration", true}});
    OpenSettings();
    for (const SwitchRow& row : kSwitchRows) {
        // One press is enough to switch off, since every toggle starts on. The toggle, the stored
        // value and the label are then checked without another step, so the change has to reach
        // all three at once.
        PressWhenReady(row.tag);
        EXPECT_FALSE(Toggle(row.tag)->IsOn()) << row.tag;
        EXPECT_FALSE(row.stored()) << row.tag;
        EXPECT_EQ(StateText(row.tag)->text(), "OFF") << row.tag;
        EXPECT_EQ(StateText(row.tag)->alignment(), engine::TextAnchor::MiddleRight) << row.tag;
    }
    Step();                                   // the save store writes a frame after the change
    SaveDataHelper::ResetInstanceForTests();  // a new process reads the file again
    for (const SwitchRow& row : kSwitchRows) EXPECT_FALSE(row.stored()) << row.tag;
}

TEST_F(SettingsScreenTest, StoredSwitchesShowWhenTheScreenOpens) {
    UseFlight({{"Vibration", true}});
    // Music and vibration are changed and sound is left alone, so a screen that showed one value
    // for all three toggles would fail.
    SettingsManager::SetIsMusicOn(false);
    SettingsManager::SetIsVibrationOn(false);
    OpenSettings();
    Step();
    EXPECT_FALSE(Toggle("TOGGLE_MUSIC")->IsOn());
    EXPECT_TRUE(Toggle("TOGGLE_SOUND")->IsOn());
    EXPECT_FALSE(Toggle("VIBRATION_TOGGLE")->IsOn());
    EXPECT_EQ(StateText("TOGGLE_MUSIC")->text(), "OFF");
    EXPECT_FALSE(Audio().IsMusicEnabled()) << "the toggle's change applies it again";
}

TEST_F(SettingsScreenTest, TheMusicSwitchMutesTheTrackWithoutStoppingIt) {
    OpenSettings();
    // Checked before any press, so that a track that never started is not mistaken for one the
    // switch has stopped.
    ASSERT_TRUE(Audio().MusicSource_->isPlaying()) << "the game's music starts with the UI";
    PressWhenReady("TOGGLE_MUSIC");
    EXPECT_FALSE(Audio().IsMusicEnabled());
    // Switched off, the track plays on unheard: the enabled flag and the source's playing state
    // are separate things.
    EXPECT_TRUE(Audio().MusicSource_->isPlaying());
    EXPECT_TRUE(Audio().IsEffectEnabled());
    PressWhenReady("TOGGLE_MUSIC");
    EXPECT_TRUE(Audio().IsMusicEnabled());

    // Music is on again by now, so this checks the other direction: switching the effects off must
    // leave the music enabled.
    PressWhenReady("TOGGLE_SOUND");
    EXPECT_FALSE(Audio().IsEffectEnabled());
    EXPECT_TRUE(Audio().IsMusicEnabled());
}

TEST_F(SettingsScreenTest, TurningVibrationOnGivesAShortVibration) {
    UseFlight({{"Vibration", true}});
    OpenSettings();
    PressWhenReady("VIBRATION_TOGGLE");  // off: no feedback
    // Also shows that opening the screen with the toggle already on asks for no vibration; only
    // the player's change to on does.
    EXPECT_TRUE(engine::Haptics::requests().empty());
    PressWhenReady("VIBRATION_TOGGLE");  // on again
    // An ASSERT, because the next line reads the first element and an empty list has none.
    ASSERT_EQ(engine::Haptics::requests().size(), 1u);
    EXPECT_EQ(engine::Haptics::requests()[0].durationMs, 80);
    EXPECT_TRUE(SettingsManager::IsVibrationOn());
}

TEST_F(SettingsScreenTest, WithVibrationSwitchedOffRemotelyTheVibrationRowIsHidden) {
    UseFlight({{"Vibration", false}});
    OpenSettings();
    for (const char* tag : {"VIBRATION_LABEL", "VIBRATION_ICON", "VIBRATION_TOGGLE"})
        EXPECT_EQ(UIAutomation::FindElement(tag), nullptr) << tag;
    // A toggle outside the row must still be found; without this the null checks above would also
    // pass on a screen that had not come up.
    EXPECT_NE(UIAutomation::FindElement("TOGGLE_MUSIC"), nullptr);
}

// The counterpart of the test above with the same three tags: it proves that they exist, so their
// absence there comes from the switch and not from a misspelt tag.
TEST_F(SettingsScreenTest, WithVibrationSwitchedOnRemotelyTheVibrationRowIsShown) {
    UseFlight({{"Vibration", true}});
    OpenSettings();
    for (const char* tag : {"VIBRATION_LABEL", "VIBRATION_ICON", "VIBRATION_TOGGLE"})
        EXPECT_NE(UIAutomation::FindElement(tag), nullptr) << tag;
}

TEST_F(SettingsScreenTest, TheNameFieldShowsTheNameWithoutPlaceholder) {
    // The name is saved before the screen opens, so the field has to take it from the user record.
    UserManager::UpdateAndSaveUserData([](UserData& user) { user.SetPlayerName("Robin"); });
    OpenSettings();
    auto* field = Element<UIInputField>("INPUT_PLAYER_NAME");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->Text(), "Robin");
    const engine::TextBase* placeholder = field->GetComponent<engine::InputField>()->placeholder();
    EXPECT_FALSE(placeholder->enabled()) << "hidden when the screen is activated";
}

TEST_F(SettingsScreenTest, AnEditedNameIsTrimmedAndAnEmptyOneBecomesTheDefault) {
    UseFlight({}, {{"DefaultPlayerName", "Pilot"}});
    OpenSettings();
    struct Row {
        std::string typed;
        std::string stored;
    };
    // The rows run one after another on the same open screen. Three spaces trim to nothing and so
    // give "Pilot", just as an empty entry does. "Jay" must stay last, because the check after the
    // restart expects the last stored name.
    for (const Row& row :
         {Row{"  Robin  ", "Robin"}, Row{"   ", "Pilot"}, Row{"", "Pilot"}, Row{"Jay", "Jay"}}) {
        TypeName(row.typed);
        EXPECT_EQ(UserManager::Data()->PlayerName(), row.stored) << "typed '" << row.typed << "'";
        EXPECT_EQ(Element<UIInputField>("INPUT_PLAYER_NAME")->Text(), row.stored)
            << "typed '" << row.typed << "'";
    }
    // Starting the user again after the restart reads the saved record, so a name that was changed
    // only in memory would fail here.
    RestartProcess();
    EXPECT_EQ(StartUser().PlayerName(), "Jay") << "the user record was saved";
}

TEST_F(SettingsScreenTest, TheAboutScreenShowsTheVersionAndOpensThePages) {
    // The config holds the addresses percent-encoded, and the expected ones at the end are
    // decoded: "%3Fa%3D1" becomes "?a=1".
    UseFlight({}, {{"TermsOfServiceURL", "https%3A%2F%2Fexample.com%2Fterms"},
                   {"PrivacyPolicyURL", "https%3A%2F%2Fexample.com%2Fprivacy%3Fa%3D1"}});
    OpenSettings();
    PressWhenReady("BUTTON_ABOUT");
    WaitShown(SceneNames::UI_ABOUT);
    EXPECT_FALSE(System().IsShown(SceneNames::UI_SETTTINGS));
    EXPECT_EQ(LabelText("LABEL_VERSION"), "v" + engine::Application::version() + "F-1")
        << "a debug build has no fixed flight";

    // A release build shows the flight it runs on: the built-in copy counts as flight 0.
    EnvironmentVariables release = EnvironmentVariables::Current();
    release.isDebugBuild = false;
    EnvironmentVariables::SetCurrent(release);
    // The screen is unloaded and shown again so that the label is filled in under the changed
    // environment; the text checked above was made under the debug one.
    UIManager::UnloadState(UIState::About);
    Show(UIState::About);
    EXPECT_EQ(LabelText("LABEL_VERSION"), "v" + engine::Application::version() + "F0");

    PressWhenReady("BUTTON_TERMS");
    PressWhenReady("BUTTON_PRIVACY");
    // Comparing the whole list checks the order of the two presses and also that nothing else was
    // opened during the test.
    EXPECT_EQ(
        UrlOpener::OpenedUrls(),
        (std::vector<std::string>{"https://example.com/terms", "https://example.com/privacy?a=1"}));
}

TEST_F(SettingsScreenTest, AddressesThatAreNotWebPagesAreNeverOpened) {
    struct Row {
        std::string encoded;
        bool opened;
    };
    // The first row is an address that does open, which shows that the others are refused for what
    // they contain and not because opening fails altogether.
    const std::vector<Row> rows = {
        {"https%3A%2F%2Fexample.com%2Fterms", true},
        {"https%3", false},                             // not well encoded
        {"javascript%3Aalert(1)", false},               // not a web page
        {"file%3A%2F%2F%2Fetc%2Fpasswd", false},        // a local file
        {"https%3A%2F%2Fa.com%0Arm%20-rf%20~", false},  // a line break in it
        {"", false},
    };
    for (const Row& row : rows) {
        // The list of opened addresses grows over the rows, so each row compares with the count
        // before it. After the first row the count is 1; the second must leave it at 1, a
        // difference of 0.
        const std::size_t openedBefore = UrlOpener::OpenedUrls().size();
        EXPECT_EQ(AboutUIController::OpenEncodedUrl(row.encoded), row.opened) << row.encoded;
        EXPECT_EQ(UrlOpener::OpenedUrls().size() - openedBefore, row.opened ? 1u : 0u)
            << row.encoded;
    }
}

TEST_F(SettingsScreenTest, MoreGamesOpensTheConfiguredAddressForThisDevice) {
    // The configured address ends in "device=", and the button's code adds the device's name,
    // giving "device=android".
    UseFlight({}, {{"MoreGamesURL", "https%3A%2F%2Fexample.com%2Fmore%3Fdevice%3D"}});
    OpenSettings();
    PressWhenReady("BUTTON_MORE_GAMES");
    EXPECT_EQ(UrlOpener::OpenedUrls(),
              (std::vector<std::string>{"https://example.com/more?device=android"}));
    PressWhenReady("BUTTON_ASK_US");
    // The one address is still that of the press before, so this button has opened nothing.
    EXPECT_EQ(UrlOpener::OpenedUrls().size(), 1u) << "no mail service in this build";
}

TEST_F(SettingsScreenTest, ClosingReturnsToTheMainScreen) {
    OpenSettings();
    PressWhenReady("BUTTON_CLOSE");
    WaitShown(SceneNames::UI_MAIN);
    EXPECT_FALSE(System().IsShown(SceneNames::UI_SETTTINGS)) << Shown();
}

TEST_F(SettingsScreenTest, ButtonsClickAudibly) {
    OpenSettings();
    Step(40);  // the music's start is long past; no effect plays
    // An effect already playing would make the last check pass without any click, so the test
    // stops here in that case.
    ASSERT_FALSE(Audio().EffectSource_->isPlaying());
    // This button opens no address and leaves the screen in place, so the press itself is what is
    // heard.
    PressWhenReady("BUTTON_ASK_US");
    EXPECT_TRUE(Audio().EffectSource_->isPlaying());
}

TEST_F(SettingsScreenTest, ChoosingALanguageRelabelsTheScreenAndIsKept) {
    OpenSettings();
    PressWhenReady("BUTTON_LANGUAGE");
    auto* popup = engine::FindObjectOfType<LanguagePopupController>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(LabelText("LABEL_POPUP_TITLE"), "Choose a language");
    // The language is listed under its own name even while the screen is in English.
    EXPECT_EQ(Element<UIButton>("BUTTON_LANGUAGE_Finnish")->Label()->Text(), "Suomi");

    PressWhenReady("BUTTON_LANGUAGE_Finnish");
    // Choosing a language closes the popup without a press on its close button. The pointer is
    // used again further down, after the popup has been reopened, since the same object is shown
    // each time.
    EXPECT_FALSE(popup->IsShown());
    EXPECT_EQ(LocalizationHelper::Instance().GetCurrentLanguage(), "Finnish");
    EXPECT_EQ(LabelText("LABEL_TITLE"), "Asetukset");
    EXPECT_EQ(Element<UIButton>("BUTTON_ABOUT")->Label()->Text(), "Tietoja");
    EXPECT_EQ(ScreenText::Localize("main_screen/tap_to_start"), "Napauta aloittaaksesi")
        << "the other screens translate into the new language too";

    PressWhenReady("BUTTON_LANGUAGE");
    EXPECT_EQ(LabelText("LABEL_POPUP_TITLE"), "Valitse kieli") << "the cached popup follows";
    PressWhenReady("BUTTON_POPUP_CLOSE");
    EXPECT_FALSE(popup->IsShown());
    // Reads the preference store directly, because the helper's current language would be right
    // even if the choice had never been written.
    EXPECT_EQ(engine::PreferenceStore::Instance().GetString(LocalizationHelper::PREFERENCE_KEY),
              "Finnish");
}

}  // namespace
}  // namespace tovrin::test

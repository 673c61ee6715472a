#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/input/InputActionMap.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/RectTransform.h"
#include "frame/SceneNames.h"
#include "tests/ui/screens/ScreensFixture.h"
#include "ui/core/UISceneAssetDefinition.h"
#include "ui/screens/MainScreenUIController.h"

namespace tovrin::test {
namespace {

using ::testing::ElementsAre;
using Main = MainScreenUIController;

class MainScreenTest : public ScreensTest {
  protected:
    void ListenToMainScreen() {
        MainScreenUIEvents::TapToStartButtonClicked.Subscribe(
            Callback<>([this] { events.push_back("tap to start"); }));
        MainScreenUIEvents::LevelSelectButtonClicked.Subscribe(
            Callback<>([this] { events.push_back("level select"); }));
        MainScreenUIEvents::SettingsButtonClicked.Subscribe(
            Callback<>([this] { events.push_back("settings"); }));
    }
    bool Visible(const char* tag) {
        UIElementBase* element = UIAutomation::FindElement(tag);
        return element && element->gameObject().activeInHierarchy();
    }
    std::vector<std::string> events;
};

TEST_F(MainScreenTest, ANewPlayerSeesTheCurrentLevelAndNoFeatureButtons) {
    PlayerWith({});
    ScreenText::SetTranslator([](std::string_view term) -> std::string {
        static const std::map<std::string, std::string, std::less<>> texts = {
            {Main::TERM_CURRENT_LEVEL, "Level {0}"}, {Main::TERM_TAP_TO_START, "Tap to start"}};
        auto it = texts.find(term);
        return it == texts.end() ? std::string() : it->second;
    });
    Show(UIState::Main);
    EXPECT_EQ(LabelText(Main::TAG_LEVEL_LABEL), "Level 1");
    EXPECT_EQ(LabelText(std::string(Main::TAG_TAP_TO_START) + "_LABEL"), "Tap to start");
    for (const char* tag : {Main::TAG_SETTINGS, Main::TAG_EVENTS, Main::TAG_LEVEL_SELECT,
                            Main::TAG_CUSTOMIZE, Main::TAG_ENDLESS_MODE}) {
        SCOPED_TRACE(tag);
        EXPECT_FALSE(Visible(tag));
    }
}

TEST_F(MainScreenTest, FeatureButtonsAppearOnceTheirFeatureIsUnlocked) {
    PlayerWith({101});
    Show(UIState::Main);
    struct Case {
        const char* tag;
        bool visible;
    };
    const Case cases[] = {
        {Main::TAG_SETTINGS, true},
        {Main::TAG_LEVEL_SELECT, true},
        {Main::TAG_CUSTOMIZE, false},  // unlocked, but the game has no such screen
        {Main::TAG_EVENTS, false},
        {Main::TAG_ENDLESS_MODE, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        EXPECT_EQ(Visible(c.tag), c.visible);
    }
    EXPECT_EQ(LabelText(Main::TAG_LEVEL_LABEL), Main::TERM_CURRENT_LEVEL)
        << "without a translator a term shows as itself";
}

TEST_F(MainScreenTest, AnUnlockedFeatureShowsOnceTheGameHasItsScreen) {
    root.Units->Database_->Add(UISceneAssetDefinition::Scene(SceneNames::UI_CUSTOMIZE));
    PlayerWith({101});
    Show(UIState::Main);
    EXPECT_TRUE(Visible(Main::TAG_CUSTOMIZE));
}

TEST_F(MainScreenTest, TheShownFeatureButtonsStandSideBySideCentredOnTheirRow) {
    PlayerWith({101});
    Show(UIState::Main);
    auto centre = [](const char* tag) {
        return engine::RectTransform::CanvasRectOf(UIAutomation::FindElement(tag)->gameObject())
            .center();
    };
    const engine::Vector2 settings = centre(Main::TAG_SETTINGS);
    const engine::Vector2 levels = centre(Main::TAG_LEVEL_SELECT);
    EXPECT_FLOAT_EQ(settings.y, levels.y);
    EXPECT_FLOAT_EQ(levels.x - settings.x, Main::FEATURE_BUTTON_SPACING);
    EXPECT_FLOAT_EQ((settings.x + levels.x) / 2, 540.0f) << "centred on the 1080-wide canvas";
}

TEST_F(MainScreenTest, TapToStartAsksForTheGameAndDoesNotFlap) {
    engine::InputActionAsset controls;
    int flaps = 0;
    controls.AddActionMap("PlayerControls")
        .AddAction("Flap", engine::InputActionType::Button,
                   {std::string(engine::InputControlPaths::kSpace)})
        .started.Subscribe([&flaps](const engine::InputActionCallbackContext&) { ++flaps; });
    controls.Enable();
    PlayerWith({101});
    ListenToMainScreen();
    Show(UIState::Main);
    EXPECT_FALSE(UIAutomation::CanPress(Main::TAG_TAP_TO_START)) << "within its click wait";
    PressWhenReady(Main::TAG_TAP_TO_START);
    PressWhenReady(Main::TAG_SETTINGS);
    EXPECT_THAT(events, ElementsAre("tap to start", "settings"));
    EXPECT_EQ(flaps, 0);
}

TEST_F(MainScreenTest, WithEveryLevelCompleteTapToStartOpensLevelSelect) {
    tables_.worlds = {{1, {101, 102, 103, 104, 105, 106, 107, 108, 109, 110}}};
    InstallTables();
    PlayerWith({101, 102, 103, 104, 105, 106, 107, 108, 109, 110});
    ASSERT_TRUE(LevelProgressManager::AreAllLevelsComplete());
    ListenToMainScreen();
    Show(UIState::Main);
    EXPECT_EQ(LabelText(Main::TAG_LEVEL_LABEL), Main::TERM_NEW_LEVELS_COMING_SOON);
    EXPECT_EQ(LabelText(std::string(Main::TAG_TAP_TO_START) + "_LABEL"),
              Main::TERM_TAP_TO_LEVEL_SELECT);
    PressWhenReady(Main::TAG_TAP_TO_START);
    EXPECT_THAT(events, ElementsAre("level select"));
}

TEST_F(MainScreenTest, OnTheVeryFirstLevelTheGameStartsAsSoonAsTheGameIsLoaded) {
    struct Case {
        std::vector<std::int32_t> won;
        std::vector<std::string> events;
    };
    const Case cases[] = {{{}, {"tap to start"}}, {{101}, {}}};
    ListenToMainScreen();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.won.size() << " levels won");
        std::filesystem::remove_all(Documents());
        PlayerWith(c.won);
        Show(UIState::Main);
        events.clear();
        Screen<Main>(SceneNames::UI_MAIN)->HandleGameLoaded();
        EXPECT_EQ(events, c.events);
    }
}

TEST_F(MainScreenTest, TheRewardedLifeOfferNeedsAVideoAndNoWaitingExtraLife) {
    PlayerWith({101});
    Show(UIState::Main);
    EXPECT_FALSE(Visible("BUTTON_REWARDED_LIFE")) << "no ads manager";

    auto ads = UseVideoAds();
    UIManager::UnloadState(UIState::Main);
    Show(UIState::Main);
    ASSERT_TRUE(Visible("BUTTON_REWARDED_LIFE"));
    PressWhenReady("BUTTON_REWARDED_LIFE");
    ads->CloseVideo(true);
    EXPECT_EQ(RewardedLifeManager::RewardedLife(), 2);
    EXPECT_FALSE(Visible("BUTTON_REWARDED_LIFE")) << "one extra life waits already";
}

}  // namespace
}  // namespace tovrin::test

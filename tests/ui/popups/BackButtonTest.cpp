// The back key: registered actions run one per press in registration order, only-once actions
// leave the list, presses within the wait are ignored; and what the game's back navigator
// closes: the top popup, then the screen under it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "frame/BackButtonService.h"
#include "tests/ui/screens/LocalizedScreensFixture.h"
#include "ui/popups/UIPopupManager.h"
#include "ui/settings/LanguagePopupController.h"
#include "ui/settings/SettingsUIController.h"

namespace tovrin::test {
namespace {

class BackButtonServiceTest : public ::testing::Test {
  protected:
    BackButtonServiceTest() {
        engine::EngineSettings settings;
        settings.useRegisteredScenes = false;
        settings.runRegisteredStartHooks = false;
        engine_ = std::make_unique<engine::Engine>(settings);
        engine::GameObject::Create("Back").AddComponent<BackButtonService>();
        engine_->Step();
    }
    ~BackButtonServiceTest() override { engine_.reset(); }

    /// Presses and releases the back key within one frame, then runs `framesAfter` frames.
    void PressBack(int framesAfter = 0) {
        engine::InputSystem::QueuePress(engine::InputControlPaths::kEscape);
        engine::InputSystem::QueueRelease(engine::InputControlPaths::kEscape);
        engine_->Step();
        engine_->RunFrames(framesAfter);
    }
    BackButtonService::Entry Record(const std::string& name, bool onlyOnce) {
        return BackButtonService::AddBackButtonAction([this, name] { ran_.push_back(name); },
                                                      onlyOnce);
    }

    engine::LogCapture log_;
    std::unique_ptr<engine::Engine> engine_;
    std::vector<std::string> ran_;
};

TEST_F(BackButtonServiceTest, APressRunsTheFirstRegisteredActionOnly) {
    Record("first", false);
    Record("second", false);
    PressBack(30);
    PressBack(30);
    EXPECT_EQ(ran_, (std::vector<std::string>{"first", "first"}));
}

TEST_F(BackButtonServiceTest, AnOnlyOnceActionLeavesTheListForTheNextOne) {
    Record("once", true);
    Record("always", false);
    PressBack(30);
    PressBack(30);
    PressBack(30);
    EXPECT_EQ(ran_, (std::vector<std::string>{"once", "always", "always"}));
    EXPECT_EQ(BackButtonService::BackButtonActions().size(), 1u);
}

TEST_F(BackButtonServiceTest, PressesWithinTheWaitRunOneAction) {
    Record("action", false);
    struct Row {
        int framesApart;  // at 60 frames per second
        std::size_t runs;
    };
    for (const Row row : {Row{12, 1}, Row{6, 1}, Row{19, 2}, Row{40, 2}}) {
        ran_.clear();
        engine_->RunFrames(60);
        PressBack(row.framesApart - 1);
        PressBack(0);
        EXPECT_EQ(ran_.size(), row.runs) << row.framesApart << " frames apart";
    }
}

TEST_F(BackButtonServiceTest, RemovedAndEmptyActionsDoNothing) {
    EXPECT_EQ(BackButtonService::AddBackButtonAction({}, false), nullptr);
    BackButtonService::Entry entry = Record("removed", false);
    BackButtonService::RemoveBackButtonAction(entry);
    PressBack();
    EXPECT_TRUE(ran_.empty());
    BackButtonService::ExecuteBackButtonAction();  // an empty list
}

TEST_F(BackButtonServiceTest, AnOnlyOnceActionMayRegisterAnotherWhileItRuns) {
    BackButtonService::AddBackButtonAction([this] { Record("added", true); }, true);
    PressBack(30);
    PressBack(30);
    EXPECT_EQ(ran_, (std::vector<std::string>{"added"}));
}

TEST_F(BackButtonServiceTest, AnActionAtTheHeadCanHandThePressOn) {
    BackButtonService::Entry head = Record("head", false);
    Record("once", true);
    Record("last", false);
    EXPECT_TRUE(BackButtonService::ExecuteBackButtonActionAfter(head));
    EXPECT_TRUE(BackButtonService::ExecuteBackButtonActionAfter(head));
    EXPECT_EQ(ran_, (std::vector<std::string>{"once", "last"})) << "the only-once one left";
    EXPECT_FALSE(BackButtonService::ExecuteBackButtonActionAfter(
        BackButtonService::BackButtonActions().back()));
    EXPECT_FALSE(BackButtonService::ExecuteBackButtonActionAfter(nullptr));
    EXPECT_EQ(ran_.size(), 2u);
}

class BackNavigatorTest : public LocalizedScreensTest {
  protected:
    BackNavigatorTest() { PlayerWith({}); }
    void PressBackAfterWait() {
        StepSeconds(0.4f);
        PressBack();
        Step(2);
    }
    LanguagePopupController* LanguagePopup() {
        return engine::FindObjectOfType<LanguagePopupController>(true);
    }
};

TEST_F(BackNavigatorTest, BackClosesTheTopPopupThenTheScreen) {
    Show(UIState::Main);
    Show(UIState::Settings);
    PressWhenReady("BUTTON_LANGUAGE");
    ASSERT_NE(LanguagePopup(), nullptr);
    ASSERT_TRUE(LanguagePopup()->IsShown());

    PressBackAfterWait();
    EXPECT_FALSE(LanguagePopup()->IsShown()) << "the popup goes first";
    EXPECT_TRUE(System().IsShown(SceneNames::UI_SETTTINGS)) << Shown();

    PressBackAfterWait();
    WaitShown(SceneNames::UI_MAIN);
    EXPECT_FALSE(System().IsShown(SceneNames::UI_SETTTINGS)) << Shown();

    PressBackAfterWait();
    EXPECT_TRUE(System().IsShown(SceneNames::UI_MAIN)) << "nothing to close on the main screen";
}

TEST_F(BackNavigatorTest, BackFromAboutReturnsToSettingsThenToMain) {
    Show(UIState::Main);
    Show(UIState::Settings);
    PressWhenReady("BUTTON_ABOUT");
    WaitShown(SceneNames::UI_ABOUT);
    EXPECT_FALSE(System().IsShown(SceneNames::UI_SETTTINGS));

    PressBackAfterWait();
    WaitShown(SceneNames::UI_SETTTINGS);
    EXPECT_FALSE(System().IsShown(SceneNames::UI_ABOUT)) << Shown();

    PressBackAfterWait();
    WaitShown(SceneNames::UI_MAIN);
    EXPECT_FALSE(System().IsShown(SceneNames::UI_SETTTINGS)) << Shown();
}

TEST_F(BackNavigatorTest, WithNothingToCloseThePressGoesToTheNextBackAction) {
    int gameBackPresses = 0;
    BackButtonService::Entry game =
        BackButtonService::AddBackButtonAction([&gameBackPresses] { ++gameBackPresses; }, false);
    Show(UIState::Main);
    Show(UIState::Settings);
    PressBackAfterWait();
    WaitShown(SceneNames::UI_MAIN);
    EXPECT_EQ(gameBackPresses, 0) << "the settings screen took the press";

    PressBackAfterWait();
    EXPECT_EQ(gameBackPresses, 1) << "nothing to close: the game's action runs";
    BackButtonService::RemoveBackButtonAction(game);
}

}  // namespace
}  // namespace tovrin::test

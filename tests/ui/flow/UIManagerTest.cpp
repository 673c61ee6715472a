/*
 * Drives the static UIManager against a full UI root and checks which units are on screen, in
 * order, after a state change. Each test asks for a state directly or through a UISwapCommand,
 * steps the engine until the loads it started have finished, then compares the shown units. The
 * fixture starts in a release environment, and tests that need a development build switch the flag
 * on themselves. Screens that should come back from the cache are checked by counting loaded
 * scenes and comparing controller pointers, since the list of shown units looks the same after a
 * second load.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "frame/CommandProcessor.h"
#include "frame/SceneNames.h"
#include "gameplay/flow/UISwapCommand.h"
#include "scenes/ui/UIBuild.h"
#include "tests/ui/UIFixture.h"
#include "ui/core/UICloseButtonHandler.h"
#include "ui/core/UIController.h"
#include "ui/core/UISceneAssetDefinition.h"
#include "ui/flow/UIManager.h"

namespace tovrin::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// The game's UI root in a release environment (no debug unit).
class UIManagerTest : public UIFixture {
  protected:
    // The flag is cleared before the root is built, so nothing made during the build or in the
    // first frame sees a development build.
    UIManagerTest() {
        SetDebugBuild(false);
        BuildRoot();
        Step();
    }
    // Copies the current environment, changes one field and puts the copy back, so the other
    // settings of the fixture stay as they were.
    static void SetDebugBuild(bool debug) {
        EnvironmentVariables environment = EnvironmentVariables::Current();
        environment.isDebugBuild = debug;
        EnvironmentVariables::SetCurrent(environment);
    }
    /// Lets every pending load finish.
    void Settle() {
        // The condition holds once none of these eight units is loading. The debug unit is not in
        // the list, so a test that loads it has to wait for it separately.
        StepUntil([this] {
            for (const char* unit :
                 {SceneNames::UI_MAIN, SceneNames::UI_GAME, SceneNames::UI_GAME_ANIMATION,
                  SceneNames::UI_QUIT_LEVEL, SceneNames::UI_GAME_OVER, SceneNames::UI_GAME_WON,
                  SceneNames::UI_TUTORIAL, SceneNames::UI_COINS}) {
                if (System().IsLoading(unit))
                    return false;
            }
            return true;
        });
    }
    // Runs one swap through a processor that lives just for this call. The completion callback
    // writes to a local by reference, so the command has to complete inside Process. Completing
    // does not mean the new screen is loaded, hence the Settle afterwards.
    void Swap(UIState from, UIState to) {
        auto swap = std::make_shared<UISwapCommand>(from, to);
        CommandProcessor processor;
        bool done = false;
        processor.Add(swap).SetCompleteCallback(
            CommandProcessor::CompleteCallback([&done](CommandProcessor&) { done = true; }));
        processor.Process();
        EXPECT_TRUE(done) << "a swap completes at once";
        Settle();
    }
    // Counts loaded scenes with this name, shown or hidden. A screen taken from the cache keeps
    // the count at 1, while loading it again next to the cached one would make it 2.
    int SceneLoads(const std::string& name) const {
        int count = 0;
        for (engine::Scene* scene : engine::SceneManager::loadedScenes())
            count += scene->name() == name ? 1 : 0;
        return count;
    }
};

// ElementsAre also compares order, so these checks fix the sequence in which the units are listed
// as well as which ones are up.
TEST_F(UIManagerTest, TheScreensGoFromMainToGameToWinAndBackToMain) {
    UIManager::SetState(UIState::Main);
    Settle();
    EXPECT_THAT(System().ShownUis(), ElementsAre(SceneNames::UI_MAIN));

    // The Game state consists of two units, the screen and its animation, and both have to replace
    // the main screen.
    Swap(UIState::Main, UIState::Game);
    EXPECT_THAT(System().ShownUis(),
                ElementsAre(SceneNames::UI_GAME, SceneNames::UI_GAME_ANIMATION));

    // Win takes the place of UI_GAME but keeps the animation unit, so one of the two game units
    // changes and the other stays.
    UIManager::SetState(UIState::Win);
    Settle();
    EXPECT_THAT(System().ShownUis(),
                ElementsAre(SceneNames::UI_GAME_WON, SceneNames::UI_GAME_ANIMATION));

    // Leaving Win for Main has to take the animation unit down too, although Win did not bring it
    // up itself.
    Swap(UIState::Win, UIState::Main);
    EXPECT_THAT(System().ShownUis(), ElementsAre(SceneNames::UI_MAIN));
    EXPECT_EQ(SceneLoads(SceneNames::UI_MAIN), 1) << "the main screen came back from the cache";
}

TEST_F(UIManagerTest, AGameOverSwapsBackToTheCachedGameScreenWithoutANewLoad) {
    UIManager::SetState(UIState::Main);
    // The swap is issued without settling first, so it may arrive while the main screen is still
    // loading. The result has to be the same as after a settled start.
    Swap(UIState::Main, UIState::Game);
    // The address is kept for a later identity check: the same pointer after the round trip means
    // the same controller object was shown again, not a new one with the same name.
    const UIController* gameScreen = System().FindLoadedUi(SceneNames::UI_GAME)->Controller.Get();
    UIManager::SetState(UIState::GameOver);
    Settle();
    EXPECT_THAT(System().ShownUis(),
                ElementsAre(SceneNames::UI_GAME_OVER, SceneNames::UI_GAME_ANIMATION));

    Swap(UIState::GameOver, UIState::Game);
    EXPECT_THAT(System().ShownUis(),
                ElementsAre(SceneNames::UI_GAME, SceneNames::UI_GAME_ANIMATION));
    EXPECT_EQ(System().FindLoadedUi(SceneNames::UI_GAME)->Controller.Get(), gameScreen);
    EXPECT_EQ(SceneLoads(SceneNames::UI_GAME), 1);
}

TEST_F(UIManagerTest, ShowingTheGameWhileTheQuitLevelScreenIsUpRemovesIt) {
    UIManager::SetState(UIState::Main);
    Swap(UIState::Main, UIState::Game);
    // The quit-level screen hides UI_GAME but leaves the animation unit, so two units are listed
    // and the animation comes first.
    UIManager::ShowQuitLevelScreen();
    Settle();
    EXPECT_THAT(System().ShownUis(),
                ElementsAre(SceneNames::UI_GAME_ANIMATION, SceneNames::UI_QUIT_LEVEL));
    // Showing the game again has to do two things: bring UI_GAME back and take the quit-level
    // screen away, with no separate call to close it.
    UIManager::ShowGameScreen();
    Settle();
    EXPECT_THAT(System().ShownUis(),
                ElementsAre(SceneNames::UI_GAME, SceneNames::UI_GAME_ANIMATION));
}

TEST_F(UIManagerTest, TheMainStateLoadsTheDebugUnitOnlyInADevelopmentBuild) {
    SetDebugBuild(true);
    // Registers a scene that could be loaded but leaves it out of the unit database. That
    // separates the two conditions: a development build alone is not enough, the unit has to be in
    // the database too.
    engineInstance->sceneRegistry().Register(60, SceneNames::DEBUG, [](engine::Scene&) {
        engine::GameObject& panel = uibuild::UnitRoot("DebugPanel");
        panel.AddComponent<UIController>();
    });
    UIManager::SetState(UIState::Main);
    Settle();
    EXPECT_FALSE(log.Contains(SceneNames::DEBUG))
        << "a development build without the unit skips it";

    // With the definition in the database, the same SetState call now brings the debug unit up.
    root.Units->Database_->Add(UISceneAssetDefinition::Scene(SceneNames::DEBUG));
    UIManager::SetState(UIState::Main);
    // Waits for the debug unit by name, because Settle does not watch it and could return before
    // it is shown.
    StepUntil([this] { return System().IsShown(SceneNames::DEBUG); });
    // The main screen and the debug unit are unloaded by separate calls, so that the release check
    // below starts with neither of them up.
    UIManager::UnloadState(UIState::Main);
    System().UnloadAsync(SceneNames::DEBUG);

    // The unit is still in the database here, so its absence from the shown units is down to the
    // flag alone.
    SetDebugBuild(false);
    UIManager::SetState(UIState::Main);
    Settle();
    EXPECT_THAT(System().ShownUis(), ElementsAre(SceneNames::UI_MAIN));
}

TEST_F(UIManagerTest, TheEventsStateIsRejected) {
    // The inner catch checks the message and throws again, so that the outer EXPECT_THROW still
    // sees the exception and checks its type.
    EXPECT_THROW(
        {
            try {
                UIManager::SetState(UIState::Events);
            } catch (const GameException& e) {
                EXPECT_STREQ(e.what(), "Events is not yet supported");
                throw;
            }
        },
        GameException);
    EXPECT_THROW(UIManager::UnloadState(UIState::Events), GameException);
    // With the thrower switched off the same two calls return normally, and they must then have no
    // effect on the screen.
    ExceptionThrower::SetIsEnabled(false);
    UIManager::SetState(UIState::Events);
    UIManager::UnloadState(UIState::Events);
    Settle();
    EXPECT_THAT(System().ShownUis(), IsEmpty());
}

TEST_F(UIManagerTest, AStateWhoseScreenIsNotInTheGameLeavesTheCurrentScreenUp) {
    SetDebugBuild(true);
    UIManager::SetState(UIState::Main);
    Settle();
    // These states do have a unit name, but no screen can be loaded for it. The main screen has to
    // survive the request, so the old screen must not be taken down before the new one is known to
    // exist.
    for (UIState state : {UIState::Custom, UIState::PreReg, UIState::Redeem}) {
        SCOPED_TRACE(UIStateName(state));
        UIManager::SetState(state);
        Settle();
        EXPECT_THAT(System().ShownUis(), ElementsAre(SceneNames::UI_MAIN));
        EXPECT_TRUE(log.Contains(UIStateName(state) + " has no screen yet"));
    }
}

TEST_F(UIManagerTest, EachStateHasItsNameAndUnloadsItsFirstUnit) {
    struct Case {
        UIState state;
        std::string name;
        std::string unit;
    };
    // Events has a name but no unit. The last row casts a number that is no named state: its name
    // is the number itself, and it has no unit either.
    const Case cases[] = {{UIState::Main, "Main", SceneNames::UI_MAIN},
                          {UIState::Game, "Game", SceneNames::UI_GAME},
                          {UIState::QuitLevel, "QuitLevel", SceneNames::UI_QUIT_LEVEL},
                          {UIState::Tutorial, "Tutorial", SceneNames::UI_TUTORIAL},
                          {UIState::Win, "Win", SceneNames::UI_GAME_WON},
                          {UIState::GameOver, "GameOver", SceneNames::UI_GAME_OVER},
                          {UIState::Custom, "Custom", SceneNames::UI_CUSTOMIZE},
                          {UIState::Events, "Events", ""},
                          {UIState::Settings, "Settings", SceneNames::UI_SETTTINGS},
                          {UIState::About, "About", SceneNames::UI_ABOUT},
                          {UIState::LevelSelect, "LevelSelect", SceneNames::UI_LEVEL_SELECT},
                          {UIState::PreReg, "PreReg", SceneNames::UI_PREREG},
                          {UIState::Redeem, "Redeem", SceneNames::UI_REDEEM},
                          {static_cast<UIState>(123), "123", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(UIStateName(c.state), c.name);
        EXPECT_EQ(UIManager::StateUnit(c.state), c.unit);
    }
    UIManager::SetState(UIState::Tutorial);
    Settle();
    // The shown units are read straight after the unload, without a step in between, so the screen
    // has to leave the list during the call.
    UIManager::UnloadState(UIState::Tutorial);
    EXPECT_THAT(System().ShownUis(), IsEmpty());
}

TEST_F(UIManagerTest, TheCoinCounterComesAndGoes) {
    UIManager::LoadCoinsUI();
    Settle();
    EXPECT_TRUE(System().IsShown(SceneNames::UI_COINS));
    UIManager::UnloadCoinsUI();
    EXPECT_FALSE(System().IsShown(SceneNames::UI_COINS));
}

TEST_F(UIManagerTest, CloseButtonsAreAttachedOnceWithTheFirstCallback) {
    engine::ActivationBatch batch;
    // A bare object stands in for a screen here. The handler is attached to a controller directly,
    // without loading a unit.
    engine::GameObject& unit = engine::GameObject::Create("Popup");
    auto& controller = unit.AddComponent<UIController>();
    UIButton& close = uibuild::Button("Close", unit.transform(),
                                      engine::RectTransformDef::Point({0.5f, 0.5f}, {100, 100}),
                                      UIManager::CLOSE_BUTTON_ID, "", "");
    // Called after the button exists as a child, so that the controller can find it by its ID when
    // the close handler is attached.
    controller.CollectElements();
    std::vector<int> closed;
    UIManager::AttachCloseButton(controller, UIManager::CLOSE_BUTTON_ID,
                                 [&closed] { closed.push_back(1); });
    // A second attach for the same controller and ID must not replace or add to the first
    // callback. Pressing close then records 1 and never 2.
    UIManager::AttachCloseButton(controller, UIManager::CLOSE_BUTTON_ID,
                                 [&closed] { closed.push_back(2); });
    auto* handler = controller.GetComponent<UICloseButtonHandler>();
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(handler->CloseButton(), &close);
    handler->TrigeerCloseButton();
    EXPECT_THAT(closed, ElementsAre(1));
}

}  // namespace
}  // namespace tovrin::test

// The game scene of a returning player (three levels of world 1 won) on a headless engine, its
// screens walked the way a person walks them: taps on the buttons through the pointer path and
// the back key. Every feature button the main screen shows leads to a screen and back; the
// settings lead to the about screen; a level of the level select starts.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/TemporaryFolder.h"
#include "frame/SceneNames.h"
#include "gameplay/player/PlayerController.h"
#include "progress/SaveDataHelper.h"
#include "progress/levelprogress/LevelProgressListener.h"
#include "progress/levelprogress/LevelProgressManager.h"
#include "scenes/GameScenes.h"
#include "ui/core/UIAutomation.h"
#include "ui/core/UIElementBase.h"
#include "ui/core/UISystem.h"
#include "ui/flow/UIManager.h"
#include "ui/screens/MainScreenUIController.h"

namespace tovrin::test {
namespace {

using Main = MainScreenUIController;

/// Just over the 0.3 s within which the back-button service ignores another press.
constexpr int kBackKeyPauseFrames = 24;

/// The game from start-up, stepped frame by frame.
class Game {
  public:
    Game() : engine_(engine::EngineSettings{}) {
        RegisterGameScenes(engine_.sceneRegistry());
        RegisterStartHooks(engine_);
        engine_.Start();
    }
    ~Game() { engine_.Quit(); }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    bool RunUntil(const std::function<bool()>& done, int maxFrames = 900) {
        return engine_.RunUntil(done, maxFrames);
    }
    static bool Shown(const char* unit) {
        const UISystem* system = UIManager::UISystem();
        return system && system->IsShown(unit) && !system->IsLoading(unit);
    }
    static bool Visible(const char* tag) {
        const UIElementBase* element = UIAutomation::FindElement(tag);
        return element && element->gameObject().activeInHierarchy();
    }
    static std::string ShownUnits() {
        std::string names;
        if (const UISystem* system = UIManager::UISystem())
            for (const std::string& name : system->ShownUis()) names += name + " ";
        return names;
    }
    /// Waits until a tap would reach the element, then taps it.
    bool Tap(const char* tag) {
        if (!RunUntil([tag] { return UIAutomation::CanPress(tag); }, 240))
            return false;
        const bool pressed = UIAutomation::Press(tag);
        engine_.RunFrames(2);
        return pressed;
    }
    /// The back key, pressed after the back-button service's pause between two presses.
    void Back() {
        engine_.RunFrames(kBackKeyPauseFrames);
        engine::InputSystem::QueuePress(engine::InputControlPaths::kEscape);
        engine_.Step();
        engine::InputSystem::QueueRelease(engine::InputControlPaths::kEscape);
        engine_.Step();
    }

  private:
    engine::Engine engine_;
};

/// A player who has won the first `count` levels of world 1, saved in the data folder.
void WinFirstLevels(int count) {
    Game game;
    ASSERT_TRUE(game.RunUntil([] {
        auto* bird = engine::FindObjectOfType<PlayerController>();
        return bird && bird->IsGrounded;
    })) << "the first level starts by itself";
    for (int i = 0; i < count; ++i) {
        LevelProgressDataPtr open = LevelProgressManager::LastUnlockedLevel(true);
        ASSERT_TRUE(open) << "level " << i + 1 << " is open";
        LevelProgressListener::SetLevelProgress(*open, true);
        LevelProgressManager::CompleteLevel(*LevelProgressListener::Data());
        LevelProgressManager::TryUnlockingNewLevel();
    }
    ASSERT_TRUE(LevelProgressManager::SaveData());
}

class ScreenFlowTest : public ::testing::Test {
  protected:
    ScreenFlowTest() {
        engine::DataPaths::SetPersistentDataPath(data_.path());
        Forget();
    }
    ~ScreenFlowTest() override { Forget(); }
    /// What a new process would not remember.
    static void Forget() { SaveDataHelper::ResetInstanceForTests(); }

    engine::TemporaryFolder data_{"tovrin-screens"};
};

TEST_F(ScreenFlowTest, EveryFeatureButtonOfTheMainScreenLeadsToAScreenAndBack) {
    WinFirstLevels(3);
    Forget();
    Game game;
    ASSERT_TRUE(game.RunUntil([] { return Game::Shown(SceneNames::UI_MAIN); }))
        << "a returning player starts on the main screen";
    ASSERT_TRUE(Game::Visible(Main::TAG_SETTINGS));
    ASSERT_TRUE(Game::Visible(Main::TAG_LEVEL_SELECT)) << "level select is unlocked by now";
    for (const char* tag : {Main::TAG_SETTINGS, Main::TAG_EVENTS, Main::TAG_LEVEL_SELECT,
                            Main::TAG_CUSTOMIZE, Main::TAG_ENDLESS_MODE}) {
        if (!Game::Visible(tag))
            continue;
        SCOPED_TRACE(tag);
        ASSERT_TRUE(game.Tap(tag));
        EXPECT_TRUE(game.RunUntil([] {
            return !Game::Shown(SceneNames::UI_MAIN) && !Game::ShownUnits().empty() &&
                   Game::ShownUnits() != std::string(SceneNames::UI_COINS) + " ";
        })) << "the button led nowhere; shown: "
            << Game::ShownUnits();
        if (Game::Shown(SceneNames::UI_GAME))
            continue;  // a mode that starts a game right away
        game.Back();
        EXPECT_TRUE(game.RunUntil([] { return Game::Shown(SceneNames::UI_MAIN); }, 240))
            << "the back key returns to the main screen; shown: " << Game::ShownUnits();
    }
}

TEST_F(ScreenFlowTest, SettingsLeadToAboutAndBackAndALevelOfTheLevelSelectStarts) {
    WinFirstLevels(3);
    Forget();
    Game game;
    ASSERT_TRUE(game.RunUntil([] { return Game::Shown(SceneNames::UI_MAIN); }));
    ASSERT_TRUE(game.Tap(Main::TAG_SETTINGS));
    ASSERT_TRUE(game.RunUntil([] { return Game::Shown(SceneNames::UI_SETTTINGS); }));
    ASSERT_TRUE(game.Tap("BUTTON_ABOUT"));
    ASSERT_TRUE(game.RunUntil([] { return Game::Shown(SceneNames::UI_ABOUT); }));
    ASSERT_TRUE(game.Tap(UIManager::CLOSE_BUTTON_ID));
    ASSERT_TRUE(game.RunUntil([] { return Game::Shown(SceneNames::UI_SETTTINGS); }))
        << "the about screen closes to the settings";
    ASSERT_TRUE(game.Tap(UIManager::CLOSE_BUTTON_ID));
    ASSERT_TRUE(game.RunUntil([] { return Game::Shown(SceneNames::UI_MAIN); }));

    ASSERT_TRUE(game.Tap(Main::TAG_LEVEL_SELECT));
    ASSERT_TRUE(game.RunUntil([] { return Game::Shown(SceneNames::UI_LEVEL_SELECT); }));
    ASSERT_TRUE(game.Tap("BUTTON_LEVEL_1_2"));
    EXPECT_TRUE(game.RunUntil([] { return Game::Shown(SceneNames::UI_GAME); }))
        << "shown: " << Game::ShownUnits();
    EXPECT_FALSE(Game::Shown(SceneNames::UI_LEVEL_SELECT));
}

}  // namespace
}  // namespace tovrin::test

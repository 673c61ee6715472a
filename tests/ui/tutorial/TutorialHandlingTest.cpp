/*
 * Covers when the tutorial handling system taps play by itself and when the level progress display
 * returns during the tutorial. The tests put the player and the UI state in place before calling
 * Init, because its outcome depends on both. The last test never calls Init and drives the system
 * through game events instead.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/SceneNames.h"
#include "gameplay/environment/GameplayEnvironment.h"
#include "gameplay/flow/Level.h"
#include "gameplay/player/PlayerMovement.h"
#include "gameplay/tutorial/TutorialSystem.h"
#include "tests/ui/screens/ScreensFixture.h"
#include "ui/screens/GameScreenUIController.h"
#include "ui/tutorial/TutorialHandlingSystem.h"

namespace tovrin::test {
namespace {

class TutorialHandlingTest : public ScreensTest {
  protected:
    // The environment component is added before the handling system on the same object, and the
    // tests pass it to Init. Every automatic start is counted through the same event the play
    // button raises.
    TutorialHandlingTest() {
        engine::GameObject& object = engine::GameObject::Create("Gameplay");
        environment = &object.AddComponent<GameplayEnvironment>();
        handling = &object.AddComponent<TutorialHandlingSystem>();
        MainScreenUIEvents::TapToStartButtonClicked.Subscribe(Callback<>([this] { ++starts; }));
    }

    GameplayEnvironment* environment = nullptr;
    TutorialHandlingSystem* handling = nullptr;
    int starts = 0;
};

TEST_F(TutorialHandlingTest, OnTheFirstLevelTheGameStartsFromTheMainScreen) {
    PlayerWith({});
    Show(UIState::Main);
    handling->Init(*environment);
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(handling->IsInitialized());
}

// SetState is used here in place of Show, so Init finds no finished screen: it must neither start
// nor report itself initialized until later frames have run.
TEST_F(TutorialHandlingTest, AMainScreenStillLoadingIsWaitedFor) {
    PlayerWith({});
    UIManager::SetState(UIState::Main);
    handling->Init(*environment);
    EXPECT_EQ(starts, 0);
    EXPECT_FALSE(handling->IsInitialized());
    StepUntil([this] { return handling->IsInitialized(); });
    EXPECT_EQ(starts, 1);
}

TEST_F(TutorialHandlingTest, PastTheFirstLevelNothingStartsByItself) {
    PlayerWith({101, 102});
    Show(UIState::Main);
    handling->Init(*environment);
    EXPECT_EQ(starts, 0);
    EXPECT_TRUE(handling->IsInitialized());
}

TEST_F(TutorialHandlingTest, TheFirstTutorialTapBringsBackTheGameScreensProgress) {
    PlayerWith({});
    Show(UIState::Game);
    auto* screen = Screen<GameScreenUIController>(SceneNames::UI_GAME);
    Level& level = LevelStateController::CurrentLevel();
    level.Init(101, 1, 10, false);
    LevelStateController::LevelLoaded().Emit(level, false);
    // The display must be hidden at this point, or the final check would pass without the tap
    // having done anything.
    ASSERT_FALSE(screen->LevelProgress_->gameObject().activeSelf());

    auto& tutorial = engine::GameObject::Create("GameplayManager").AddComponent<TutorialSystem>();
    auto& movement = engine::GameObject::Create("Bird").AddComponent<PlayerMovement>();
    LevelDefinition first;
    first.LevelID = 1;
    tutorial.OnLevelLoaded(first);
    PlayerController::DidTapForFlapTutorial()(movement);
    EXPECT_TRUE(screen->LevelProgress_->gameObject().activeSelf());
}

}  // namespace
}  // namespace tovrin::test

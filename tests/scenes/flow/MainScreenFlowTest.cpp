// Returning to the main screen and starting again, as a player meets it: on the main screen only
// its buttons act (the flap key and a death do nothing), a level of the level select in another
// world plays with the run's background strip and the quit shows the offered world again, a
// coin pays once per run across restarts, the coin counter of the win screen and the main
// screen never goes back, and the score shown at the goal does not drop.

#include <gtest/gtest.h>

#include <string>

#include "frame/BackButtonService.h"
#include "frame/Poolable.h"
#include "gameplay/actions/CoinItemCollectedEvent.h"
#include "gameplay/actions/CoinLevelItem.h"
#include "gameplay/flow/GameplayUtility.h"
#include "gameplay/flow/LevelCompleteHandler.h"
#include "gameplay/parallax/ParallaxBackgroundController.h"
#include "gameplay/player/PlayerDeathEvent.h"
#include "tests/scenes/flow/GameFlowTestSupport.h"
#include "ui/flow/UIManager.h"
#include "ui/screens/LevelProgressPanel.h"
#include "ui/screens/ScreenText.h"
#include "ui/screens/UserCoinLabelDisplay.h"

namespace tovrin::test {
namespace {

/// A flat level: the start, six platforms and the goal.
constexpr const char* kFlatLevel = "PN(0):PN(0):PN(0):PN(0):PN(0):PN(0):PG(0)";

class MainScreenFlowTest : public tovrin::test::GameFlowTest {
  public:
    /// A new install: nothing stored from an earlier row.
    void FreshInstall() {
        engine_.reset();
        tovrin::test::ResetGameStatics();
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void BootOnLevel(const std::vector<int>& completed, int level) {
        SeedProgress(completed, level);
        Boot([level] { LevelLaunchRequest::RequestLevel(level); });
        ASSERT_TRUE(WaitUntilPlayable()) << "level " << level << " did not start";
    }
    /// World 1 done, level 11 (world 2) open: the main screen offers "Level 11".
    void SeedWorldOneDone() {
        std::string levels;
        for (int id = 1; id <= 10; ++id) {
            levels += (id > 1 ? "," : "") + std::string(R"({"_LevelID":)") + std::to_string(id) +
                      R"(,"_WorldID":1,"_IsCompleted":true,"_StarsCollected":1,"_MaxLife":3})";
        }
        WriteRecord(
            SaveKeys::PROGRESS_DATA_ID,
            R"({"_SavedWorlds":[{"WorldID":1,"SavedLevels":[)" + levels +
                R"(]},{"WorldID":2,"SavedLevels":[{"_LevelID":11,"_WorldID":2,"_MaxLife":3}]}]})");
        WriteRecord(SaveKeys::USER_DATA_ID,
                    R"({"_Coins":100,"_CompletedLevels":[1,2,3,4,5,6,7,8,9,10]})");
    }
    bool WaitForMainScreen() {
        return RunUntil(
            [] {
                return IsScreenShown("MainScreenUIScene") && !IsScreenShown("GameScreenUIScene") &&
                       Player() && Player()->IsGrounded;
            },
            900);
    }
    /// Wins the running level through the goal's own steps and leaves the win screen by its
    /// next-level button.
    bool WinAndGoToNextLevel() {
        LevelCompleteHandler::LevelComplete();
        UIManager::SetState(UIState::Win);
        if (!RunUntil([] { return IsScreenShown("GameWonUIScene"); }, 120))
            return false;
        GameWonUIEvents::NextLevelButtonClicked.Invoke();
        return WaitForMainScreen();
    }
    bool QuitToMainScreen() {
        BackButtonService::ExecuteBackButtonAction();
        if (!RunUntil([] { return IsScreenShown("QuitLevelUIScene"); }, 60))
            return false;
        QuitLevelUIController::Quit.Invoke();
        return WaitForMainScreen();
    }
    static float StripHeight() {
        const ParallaxBackgroundController* active = ParallaxManager::ActiveController();
        const engine::SpriteRenderer* strip =
            active ? active->BottomForegroundSprite.Get() : nullptr;
        return strip ? strip->size().y : -1.0f;
    }
    static std::string CoinLabelText() {
        const UserCoinLabelDisplayController* coins = UserCoinLabelDisplay::Controller();
        UILabel* label = coins ? coins->CoinLabel_.Get() : nullptr;
        return label ? label->Text() : std::string("(no coin label)");
    }
    static std::string ScoreLabelText() {
        for (LevelProgressPanel* panel : engine::FindObjectsOfType<LevelProgressPanel>()) {
            if (UILabel* label = panel->ScoreLabel_.Get())
                return label->Text();
        }
        return "(no score label)";
    }
    static std::int32_t Coins() { return UserManager::Data()->Coins(); }
    static std::int32_t ActiveCoinsAt(engine::Vector3 place) {
        std::int32_t count = 0;
        for (const CoinLevelItem* coin : engine::FindObjectsOfType<CoinLevelItem>()) {
            const engine::Vector3 at = coin->transform().position();
            if (std::abs(at.x - place.x) < 0.01f && std::abs(at.y - place.y) < 0.01f)
                ++count;
        }
        return count;
    }
};

TEST_F(MainScreenFlowTest, OnTheMainScreenTheFlapKeyAndADeathDoNothingAfterAWinOrAQuit) {
    struct Way {
        const char* name;
        bool (MainScreenFlowTest::*back)();
        int offeredLevel;
    };
    for (const Way& way :
         {Way{"next level after a win", &MainScreenFlowTest::WinAndGoToNextLevel, 4},
          Way{"quit", &MainScreenFlowTest::QuitToMainScreen, 3}}) {
        SCOPED_TRACE(way.name);
        FreshInstall();
        BootOnLevel({1, 2}, 3);
        ASSERT_TRUE(JumpToNextPlatform());
        ASSERT_TRUE((this->*way.back)());
        // Past the reset's placement and the start delay a run would have.
        RunSeconds(3.0);
        const engine::Vector3 preview = Player()->transform().position();
        ASSERT_TRUE(Player()->IsGrounded);
        EXPECT_FALSE(Player()->InputController->enabled()) << "the bird takes no input";
        for (int tap = 0; tap < 3; ++tap) {
            Tap();
            RunSeconds(0.5);
        }
        EXPECT_TRUE(Player()->IsGrounded) << "the flap key did not launch the bird";
        EXPECT_NEAR(Player()->transform().position().x, preview.x, 0.01f);
        EXPECT_EQ(RunStatistics::Deaths(), 0);

        // A death reported without a run (the bird off its preview place) restarts nothing.
        EXPECT_FALSE(GameplayUtility::OnPlayerDeath(Player(), Player()->transform().position()));
        RunSeconds(3.0);
        EXPECT_TRUE(IsScreenShown("MainScreenUIScene"));
        EXPECT_FALSE(IsScreenShown("GameScreenUIScene")) << "no level restarted";
        EXPECT_FALSE(IsScreenShown("GameOverUIScene"));
        EXPECT_EQ(GameSessionManager::CurrentSession(), nullptr);
        EXPECT_FALSE(Player()->IsDead());
        EXPECT_TRUE(Player()->IsGrounded) << "back on the preview platform";
        EXPECT_NEAR(Player()->transform().position().x, preview.x, 0.01f);
        ASSERT_TRUE(Levels()->LevelData());
        EXPECT_EQ(Levels()->LevelData()->LevelID(), way.offeredLevel);

        // Tap to start plays the offered level, and its bird takes input after the delay.
        MainScreenUIEvents::TapToStartButtonClicked.Invoke();
        ASSERT_TRUE(WaitUntilPlayable());
        EXPECT_EQ(LevelProgressListener::Data()->LevelID(), way.offeredLevel);
        EXPECT_EQ(LevelProgressListener::Data()->RemainingLife(), 3);
    }
}

TEST_F(MainScreenFlowTest, ALevelOfTheLevelSelectInAnotherWorldPlaysWithTheRunsStrip) {
    SeedWorldOneDone();
    Boot();
    ASSERT_TRUE(WaitForMainScreen());
    ASSERT_TRUE(RunUntil([] { return ParallaxManager::ActiveController() != nullptr; }, 300));
    ASSERT_EQ(ParallaxManager::LoadedParallaxID(), "002") << "the offered level's world";
    EXPECT_FLOAT_EQ(StripHeight(), ParallaxManager::BOTTOM_FOREGROUND_HEIGHT_MAIN_SCREEN_ACTIVE);

    MainScreenUIEvents::LevelSelectButtonClicked.Invoke();
    ASSERT_TRUE(RunUntil([] { return IsScreenShown("LevelSelectUIScene"); }, 120));
    LevelSelectUIEvents::LevelButtonPressed.Invoke(1, 3);
    ASSERT_TRUE(WaitUntilPlayable());
    ASSERT_EQ(LevelProgressListener::Data()->LevelID(), 3);
    ASSERT_TRUE(JumpToNextPlatform());
    ASSERT_TRUE(RunUntil([] { return ParallaxManager::LoadedParallaxID() == "001"; }, 120));
    Step(5);
    EXPECT_FLOAT_EQ(StripHeight(), ParallaxManager::BOTTOM_FOREGROUND_HEIGHT_GAME_START)
        << "the world's background, loaded while the run began, has the run's strip";

    // Leaving the level shows the main screen of the offered level with its world.
    ASSERT_TRUE(QuitToMainScreen());
    ASSERT_TRUE(RunUntil([] { return ParallaxManager::LoadedParallaxID() == "002"; }, 120))
        << "still " << ParallaxManager::LoadedParallaxID();
    Step(5);
    EXPECT_FLOAT_EQ(StripHeight(), ParallaxManager::BOTTOM_FOREGROUND_HEIGHT_MAIN_SCREEN_ACTIVE);
}

TEST_F(MainScreenFlowTest, GivingUpInALevelOfAnotherWorldShowsTheOfferedWorldAgain) {
    SeedWorldOneDone();
    Boot();
    ASSERT_TRUE(WaitForMainScreen());
    LevelSelectUIEvents::LevelButtonPressed.Invoke(1, 3);
    ASSERT_TRUE(WaitUntilPlayable());
    ASSERT_TRUE(JumpToNextPlatform());
    ASSERT_NO_FATAL_FAILURE(LoseEveryLife());
    ASSERT_EQ(ParallaxManager::LoadedParallaxID(), "001");
    GameOverUIEvents::NoButtonClicked.Invoke();
    PlayerDeathEvent::NotifyObservers();
    ASSERT_TRUE(WaitForMainScreen());
    ASSERT_TRUE(RunUntil([] { return ParallaxManager::LoadedParallaxID() == "002"; }, 120));
    Step(5);
    EXPECT_FLOAT_EQ(StripHeight(), ParallaxManager::BOTTOM_FOREGROUND_HEIGHT_MAIN_SCREEN_ACTIVE);
}

TEST_F(MainScreenFlowTest, ACoinPaysOncePerRunAcrossTheRestartsAfterDeaths) {
    // Level 4 ("Mind the Gap"): a coin over the gap after platform 1. A launch from platform 1
    // and an early flap take the coin and end in the gap; the restart puts the bird back on
    // platform 1 with the window, coins included, rebuilt.
    struct Row {
        const char* name;
        std::vector<int> completed;
        int level;
        int attempts;
    };
    for (const Row& row : {Row{"a level that costs lives", {1, 2, 3}, 4, 2},
                           Row{"the first level (deaths are free)", {}, 0, 5}}) {
        SCOPED_TRACE(row.name);
        FreshInstall();
        if (row.level > 0) {
            BootOnLevel(row.completed, row.level);
        } else {
            // The first level of the game with level 4's layout.
            Boot([] {
                LevelLaunchRequest::RequestLevelCode(
                    "PN(0):PN(0):P0|CC(1.5)|A0:PN(0):PN(0.5):P0|CC(2)|A0:PN(0):PG(0)");
            });
            ASSERT_TRUE(WaitUntilPlayable());
            ASSERT_TRUE(LevelProgressManager::IsFirstLevel());
        }
        ASSERT_TRUE(JumpToNextPlatform());
        ASSERT_EQ(GameSessionManager::LastPlatformIndex(), 1);
        const std::int32_t coins = Coins();
        const std::int64_t score = Scores()->CurrentLevelScore();
        std::optional<engine::Vector3> taken;
        for (int attempt = 0; attempt < row.attempts; ++attempt) {
            SCOPED_TRACE("attempt " + std::to_string(attempt));
            std::vector<engine::Vector3> before;
            for (const CoinLevelItem* coin : engine::FindObjectsOfType<CoinLevelItem>())
                before.push_back(coin->transform().position());
            Tap();
            Step(4);
            Tap();
            ASSERT_TRUE(RunUntil([] { return Player()->IsDead(); }, 600)) << "into the gap";
            if (!taken) {
                for (const engine::Vector3& place : before) {
                    if (ActiveCoinsAt(place) == 0)
                        taken = place;
                }
                ASSERT_TRUE(taken) << "the first attempt took the coin over the gap";
            }
            ASSERT_TRUE(WaitUntilPlayable());
            RunSeconds(1.0);
            EXPECT_EQ(ActiveCoinsAt(*taken), 0) << "the rebuilt window leaves the taken coin out";
        }
        EXPECT_EQ(RunStatistics::CoinsCollected(), 1);
        EXPECT_EQ(Coins(), coins + 1) << "one coin, once";
        EXPECT_EQ(Scores()->CurrentLevelScore(), score + 1) << "its point, once";
    }
}

TEST_F(MainScreenFlowTest, TheCoinCounterShowsTheBalanceBeforeTheRewardAndCountsUpAfterIt) {
    BootOnLevel({1}, 2);
    ASSERT_TRUE(JumpToNextPlatform());
    // A coin earned during the run (as a perfect landing or a coin pays it).
    UserManager::UpdateUserData([](UserData& user) { user.IncreaseCoins("game", 1); });
    RunSeconds(3.0);
    const std::int32_t balance = Coins();
    ASSERT_EQ(CoinLabelText(), ScreenText::WholeNumber(balance));
    const std::int32_t reward =
        Manager()->RewardSystem.CalculateTotalCoinRewards(*GameSessionManager::CurrentSession());
    ASSERT_GT(reward, 0);

    LevelCompleteHandler::LevelComplete();
    UIManager::SetState(UIState::Win);
    ASSERT_TRUE(RunUntil([] { return IsScreenShown("GameWonUIScene"); }, 120));
    Step(3);
    EXPECT_EQ(CoinLabelText(), ScreenText::WholeNumber(balance))
        << "the balance before the reward, the run's last coin included";

    GameWonUIEvents::NextLevelButtonClicked.Invoke();
    ASSERT_TRUE(WaitForMainScreen());
    ASSERT_EQ(Coins(), balance + reward);
    // The label counts from the old balance to the new one, never below the old one.
    std::int64_t shown = balance;
    bool counted = false;
    for (int frame = 0; frame < 240; ++frame) {
        Step();
        const std::string text = CoinLabelText();
        const std::int64_t now = std::stoll(text);
        EXPECT_GE(now, shown) << "frame " << frame << ": " << text;
        counted = counted || (now > balance && now < balance + reward);
        shown = now;
    }
    EXPECT_EQ(CoinLabelText(), ScreenText::WholeNumber(balance + reward));
    EXPECT_TRUE(counted) << "the main screen let the counter count up";
}

TEST_F(MainScreenFlowTest, TheScoreShownAtTheGoalDoesNotDrop) {
    SeedProgress({1}, 2);
    Boot([] { LevelLaunchRequest::RequestLevelCode(kFlatLevel); });
    ASSERT_TRUE(WaitUntilPlayable());
    std::int64_t shown = 0;
    while (State() != GameState::GameComplete) {
        ASSERT_TRUE(JumpToNextPlatform()) << "at index " << CurrentLevel().CurrentPlatformIndex;
        // A coin point, as a coin item or a perfect landing's bonus gives it.
        CoinItemCollectedEvent::NotifyObservers(&Player()->gameObject(), 1);
        if (State() != GameState::GameComplete)
            shown = Scores()->TotalScore();
    }
    // Until the win screen replaces it (1.1 s after the goal), the game screen's score stays.
    const std::string atGoal = ScoreLabelText();
    EXPECT_GE(std::stoll(atGoal), shown);
    for (int frame = 0; frame < 60; ++frame) {
        EXPECT_EQ(ScoreLabelText(), atGoal) << "frame " << frame << " after the goal";
        Step();
    }
    EXPECT_EQ(Scores()->CurrentLevelScore(), 0) << "nothing carries into the next level";
}

}  // namespace
}  // namespace tovrin::test

// A run of the shipped game from start to win, loss or quit: starts from the main screen and
// by request, landings and session counters, deaths with and without a life, the game-over
// screen, giving up, the rewarded revive, the win with its coins, the back key and the quit.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "frame/AppLaunchTransitionUIController.h"
#include "frame/BackButtonService.h"
#include "frame/IAnimatorTrigger.h"
#include "frame/QoDebug.h"
#include "gameplay/flow/GameStartHandler.h"
#include "gameplay/flow/GameplayUtility.h"
#include "gameplay/flow/LevelCompleteHandler.h"
#include "gameplay/platforms/PreviewPlatform.h"
#include "gameplay/player/PlayerDeathEvent.h"
#include "tests/scenes/flow/GameFlowTestSupport.h"
#include "ui/flow/UIManager.h"

namespace tovrin::test {
namespace {

/// A flat level: the start, six platforms and the goal.
constexpr const char* kFlatLevel = "PN(0):PN(0):PN(0):PN(0):PN(0):PN(0):PG(0)";

// Derives from the support fixture of the same name. The base must be written with its namespace,
// because the bare name already means this class. The tests below pick up this class, as it lies
// in the inner, unnamed namespace.
class GameFlowTest : public tovrin::test::GameFlowTest {
  protected:
    /// Level 2 is the one to play: level 1 completed before, the user record agreeing.
    void BootOnLevelTwo() {
        // Written before Boot, so that the starting game finds the records. The first argument
        // lists the completed levels, the second is the level the user record stands at.
        SeedProgress({1}, 2);
        Boot([] { LevelLaunchRequest::RequestLevel(2); });
        ASSERT_TRUE(WaitUntilPlayable()) << "level 2 did not start";
        ASSERT_EQ(LevelProgressListener::Data()->LevelID(), 2);
    }
    // The type needs its full name here because the function of the same name hides it inside the
    // class.
    static ::tovrin::RewardSystem& RewardSystem() { return Manager()->RewardSystem; }
    // Looks the attempt up on each call, so the answer is right after a restart or a new attempt
    // too. There must be a current attempt, since its data is used without a null check.
    static std::int32_t LivesLeft() { return LevelProgressListener::Data()->RemainingLife(); }
};

TEST_F(GameFlowTest, AFreshInstallStartsTheFirstLevelStraightFromTheMainScreen) {
    // No records are seeded, and that alone makes the game go straight into level 1. Tests that
    // want to stop at the main screen seed a completed level first.
    Boot();
    ASSERT_TRUE(WaitUntilPlayable());
    const LevelProgressDataPtr& attempt = LevelProgressListener::Data();
    ASSERT_TRUE(attempt);
    EXPECT_EQ(attempt->LevelID(), 1);
    EXPECT_EQ(attempt->RemainingLife(), 3);
    const GameSession* session = GameSessionManager::CurrentSession();
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(session->SessionID, "current_session");
    EXPECT_EQ(session->RemainingLifeCount, 3);
    EXPECT_EQ(session->PlatformCount, CurrentLevel().PlatformCount);
    EXPECT_EQ(CurrentLevel().LevelID, 1);
    EXPECT_EQ(CurrentLevel().LevelOrder, 1);
    EXPECT_EQ(State(), GameState::GameReady);
    EXPECT_TRUE(IsScreenShown("GameScreenUIScene"));
    EXPECT_FALSE(IsScreenShown("MainScreenUIScene"));
    // The preview platform belongs to the time outside a run: it is off while a level is played
    // and on again after giving up or quitting.
    EXPECT_FALSE(Manager()->PreviewPlatform()->gameObject().activeSelf());
    const engine::Vector2 start = Levels()->PlatformPosition(0);
    EXPECT_NEAR(Player()->transform().position().x, start.x, 1e-3f);
}

TEST_F(GameFlowTest, ALandingScoresAdvancesTheLevelAndCountsInTheSession) {
    Boot([] { LevelLaunchRequest::RequestLevelCode(kFlatLevel); });
    ASSERT_TRUE(WaitUntilPlayable());
    EXPECT_TRUE(LevelLaunchRequest::IsTrialAttempt());
    // The code has seven items but the count is 6, because the start platform is not counted. That
    // is also why a level with nothing but a start is refused further down with a count below 1.
    EXPECT_EQ(CurrentLevel().PlatformCount, 6);
    ASSERT_TRUE(JumpToNextPlatform());
    ASSERT_TRUE(JumpToNextPlatform());
    const GameSession* session = GameSessionManager::CurrentSession();
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(session->LandingCount, 2);
    EXPECT_EQ(session->LastPlatformIndex, 2);
    EXPECT_GE(session->BounceCount, 4) << "every tap";
    EXPECT_EQ(CurrentLevel().CurrentPlatformIndex, 2);
    EXPECT_EQ(State(), GameState::GameStarted);
    // How well the bird lands is not fixed by the test, so the expected score is worked out from
    // the counted perfect landings. Two landings score 2 with no perfect one, 1 + 3 = 4 with one
    // and 6 with two.
    const std::int64_t perfect = RunStatistics::Landings(PlatformLandedState::Perfect);
    EXPECT_EQ(session->PerfectLandingCount, perfect);
    // Normal landings 1 point, perfect ones 2 and their bonus coin 1 more.
    EXPECT_EQ(Scores()->CurrentLevelScore(), (2 - perfect) * 1 + perfect * 3);
}

// One way in which level 2 cannot be played, with the text that the log must then contain.
struct UnplayableCase {
    const char* name;
    std::string levelRow;  ///< level 2's row; empty removes it
    const char* reason;
};

TEST_F(GameFlowTest, ALevelTheTablesCannotGiveLeavesTheMainScreenAsItWas) {
    const std::string head = "pk_LevelID=2;LevelName=A;LevelOrder=2;";
    const UnplayableCase cases[] = {
        {"missing", "", "Cannot find level with ID: 2"},
        {"disabled", head + "IsEnabled=0;LevelItems=PN(0):PN(0):PG(0);Life=3;",
         "Level IsEnabled cannot be false"},
        {"empty code", head + "IsEnabled=1;LevelItems=;Life=3;",
         "Level LevelItems cannot be empty"},
        {"only the start", head + "IsEnabled=1;LevelItems=PN(0);Life=3;",
         "platformCount cannot be less than 1"},
        {"malformed code", head + "IsEnabled=1;LevelItems=PN(x);Life=3;",
         "Level 2 cannot be started"},
    };
    for (const UnplayableCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken afresh from the shipped tables for each case, so the row broken in one case is
        // whole again in the next.
        tovrin::test::FlightRows rows = tovrin::test::ShippedFlightRows();
        tovrin::test::ReplaceRow(rows, "Levels", "pk_LevelID=2;", c.levelRow);
        UseFlightTables(rows);
        SeedProgress({1}, 2);
        // Made inside the loop, so a reason logged by an earlier case cannot satisfy this one, and
        // before the boot, so messages from the start are caught too.
        QoDebugCapture log;
        KillAndBoot();
        ASSERT_TRUE(RunUntil(
            [] { return IsScreenShown("MainScreenUIScene") && Environment()->IsInitialized(); },
            600));
        MainScreenUIEvents::TapToStartButtonClicked.Invoke();
        // Nothing announces that a start was refused, so the test lets enough time pass for a
        // wrongly started level to appear before it checks the screens.
        RunSeconds(3);
        EXPECT_TRUE(log.Contains(c.reason)) << ::testing::PrintToString(log.Texts());
        EXPECT_TRUE(IsScreenShown("MainScreenUIScene"));
        EXPECT_FALSE(IsScreenShown("GameScreenUIScene"));
        EXPECT_EQ(State(), GameState::Unset);
        EXPECT_EQ(GameSessionManager::CurrentSession(), nullptr);
        EXPECT_TRUE(Manager()->PreviewPlatform()->gameObject().activeSelf());
        // A chosen level that cannot be given does not even cover the screen.
        auto* cover = Singleton::GetInstance<AppLaunchTransitionUIController>();
        ASSERT_NE(cover, nullptr);
        auto* animator = dynamic_cast<RecordingAnimator*>(cover->Animator_.Get());
        ASSERT_NE(animator, nullptr);
        // Starts level 2 directly, without the tap on the main screen. Covering the screen would
        // add a trigger to the recorded list, so a list of exactly one "out" shows that the start
        // was refused before the cover moved.
        GameStartHandler::StartDefaultGame(1, 2, 0, true, false);
        EXPECT_EQ(animator->Triggers(), std::vector<std::string>{"out"});
    }
}

TEST_F(GameFlowTest, ADeathCostsALifeAndTheBirdRestartsOnTheLastPlatformItReached) {
    BootOnLevelTwo();
    // The bird must leave the start platform first, since a death there costs no life.
    ASSERT_TRUE(JumpToNextPlatform());
    // The values are copied before the death, because the same objects are read again after the
    // restart to show what stayed the same.
    const std::int64_t started = GameSessionManager::CurrentSession()->StartTimeInMillis;
    const std::int32_t index = CurrentLevel().CurrentPlatformIndex;
    const std::int64_t score = Scores()->CurrentLevelScore();
    const std::int32_t lastPlatform = GameSessionManager::LastPlatformIndex();
    ASSERT_EQ(lastPlatform, 1);
    Die();
    EXPECT_TRUE(Player()->IsDead());
    // The life is gone at once, while the bird is still dead, and not first at the restart.
    EXPECT_EQ(LivesLeft(), 2);
    EXPECT_TRUE(RunStatistics::Deaths() == 1);
    ASSERT_TRUE(WaitUntilPlayable()) << "restarted after the delay and the cover";
    // A new session would get its own start time, so an equal one shows that the old session went
    // on.
    EXPECT_EQ(GameSessionManager::CurrentSession()->StartTimeInMillis, started) << "the same run";
    EXPECT_EQ(LivesLeft(), 2) << "the attempt goes on";
    EXPECT_EQ(CurrentLevel().CurrentPlatformIndex, index) << "the level was not reset";
    const engine::Vector2 restart = Levels()->PlatformPosition(lastPlatform);
    EXPECT_NEAR(Player()->transform().position().x, restart.x, 0.5f);
    // Standing again on the platform reached last adds no score and does not advance.
    RunSeconds(0.5);
    EXPECT_EQ(Scores()->CurrentLevelScore(), score);
    EXPECT_EQ(CurrentLevel().CurrentPlatformIndex, index);
    EXPECT_FALSE(Manager()->DidRevive()) << "the relanding took the restart's mark";
    ASSERT_TRUE(JumpToNextPlatform());
    // The next platform counts again as usual: with index 1 before the death, this landing makes
    // it 2.
    EXPECT_EQ(CurrentLevel().CurrentPlatformIndex, index + 1);
    EXPECT_GT(Scores()->CurrentLevelScore(), score);
}

TEST_F(GameFlowTest, DyingOnTheStartPlatformCostsNoLife) {
    BootOnLevelTwo();
    // No landing has happened yet, so all three lives stay, both right after the death and after
    // the restart. The level is the second one, so the rule that spares lives in the first level
    // plays no part.
    Die();
    EXPECT_EQ(LivesLeft(), 3);
    ASSERT_TRUE(WaitUntilPlayable());
    EXPECT_EQ(LivesLeft(), 3);
}

TEST_F(GameFlowTest, DyingAnywhereInTheFirstLevelCostsNoLife) {
    Boot([] { LevelLaunchRequest::RequestLevelCode(kFlatLevel); });
    ASSERT_TRUE(WaitUntilPlayable());
    // A level given by code counts as the first level here. The jump that follows takes the bird
    // off the start platform, so the life is spared by the first-level rule and not by the
    // start-platform rule.
    ASSERT_TRUE(LevelProgressManager::IsFirstLevel());
    ASSERT_TRUE(JumpToNextPlatform());
    Die();
    EXPECT_EQ(LivesLeft(), 3);
}

TEST_F(GameFlowTest, TheLastLifeShowsTheGameOverScreenAndGivingUpEndsTheRun) {
    BootOnLevelTwo();
    ASSERT_TRUE(JumpToNextPlatform());
    // Two deaths take the lives from 3 to 1. Each restart is on the platform reached last and not
    // on the start, so each death costs a life without another jump.
    for (int life = 3; life > 1; --life) {
        Die();
        ASSERT_TRUE(WaitUntilPlayable());
    }
    ASSERT_EQ(LivesLeft(), 1);
    const std::int64_t score = Scores()->TotalScore();
    ASSERT_GT(score, 0);
    Die();
    EXPECT_EQ(LivesLeft(), 0);
    ASSERT_TRUE(RunUntil([] { return IsScreenShown("GameOverUIScene"); }, 120));
    // Gives a wrong restart time to happen. The session must still be there afterwards, because a
    // revive would continue it.
    RunSeconds(3);
    EXPECT_TRUE(Player()->IsDead()) << "no restart with no life left";
    ASSERT_NE(GameSessionManager::CurrentSession(), nullptr);

    // The player gives up. This notification, and not the last death, ends the session, turns the
    // total score into the high score and sets the total back to 0.
    PlayerDeathEvent::NotifyObservers();
    EXPECT_EQ(GameSessionManager::CurrentSession(), nullptr);
    EXPECT_EQ(State(), GameState::GameReady);
    EXPECT_TRUE(Manager()->PreviewPlatform()->gameObject().activeSelf());
    EXPECT_EQ(Scores()->Highscore(), score) << "the landings' score became the high score";
    EXPECT_EQ(Scores()->TotalScore(), 0);
    EXPECT_EQ(UserManager::Data()->Highscore(), score);
    // Reads the stored text right after the event, with no step in between, so a save put off to a
    // later frame would fail here.
    EXPECT_NE(ReadRecord(SaveKeys::USER_DATA_ID).find("\"_Highscore\":" + std::to_string(score)),
              std::string::npos)
        << "saved at once";
}

TEST_F(GameFlowTest, ARewardedReviveRestartsOnTheLastPlatformWithOneLife) {
    BootOnLevelTwo();
    ASSERT_TRUE(JumpToNextPlatform());
    // A fatal failure inside the helper leaves just the helper; the macro makes it end this test
    // too, so the revive is not tried on a run that still has lives.
    ASSERT_NO_FATAL_FAILURE(LoseEveryLife());
    const std::int64_t started = GameSessionManager::CurrentSession()->StartTimeInMillis;
    // Adds one life to the 0 left. The session is not replaced, so start time and platform index
    // must be unchanged after the restart.
    GameplayUtility::Revive(1);
    ASSERT_TRUE(WaitUntilPlayable());
    EXPECT_EQ(LivesLeft(), 1);
    EXPECT_EQ(GameSessionManager::CurrentSession()->StartTimeInMillis, started);
    EXPECT_EQ(CurrentLevel().CurrentPlatformIndex, 1);
    // One life plus nine would be ten, but the count stops at the three lives the attempt began
    // with.
    GameplayUtility::Revive(9);
    EXPECT_EQ(LivesLeft(), 3) << "never more than the attempt's lives";
}

TEST_F(GameFlowTest, AWinParksTheRewardCompletesTheLevelAndTheWinScreenCreditsIt) {
    BootOnLevelTwo();
    ASSERT_TRUE(JumpToNextPlatform());
    ASSERT_TRUE(JumpToNextPlatform());
    // A copy and not the pointer, because LevelComplete ends the session and CurrentSession is
    // null from then on.
    const GameSession session = *GameSessionManager::CurrentSession();
    // One coin per landing plus, for each life beyond the one in use, one per platform.
    const std::int32_t reward = session.LandingCount + session.PlatformCount * (3 - 1);
    const std::int32_t coinsBefore = UserManager::Data()->Coins();
    LevelCompleteHandler::LevelComplete();
    EXPECT_EQ(State(), GameState::GameComplete);
    EXPECT_EQ(GameSessionManager::CurrentSession(), nullptr);
    EXPECT_EQ(RewardManager::TotalCoinRewardCount(), reward);
    const UserData& user = *UserManager::Data();
    EXPECT_TRUE(user.IsLevelCompleted(2));
    ASSERT_EQ(user.PendingCoins().size(), 1u) << "parked once, not again by the win";
    EXPECT_EQ(user.PendingCoins().front(), (UserPendingCoin{"level_complete", reward}));
    // The reward is just pending at this point; the balance changes when the win screen closes.
    EXPECT_EQ(user.Coins(), coinsBefore);
    // The record is checked as stored text, because the data in memory would look the same if
    // nothing had been written.
    const std::string stored = ReadRecord(SaveKeys::USER_DATA_ID);
    EXPECT_NE(stored.find(R"({"Source":"level_complete","Amount":)" + std::to_string(reward)),
              std::string::npos)
        << stored;
    EXPECT_TRUE(LevelProgressManager::Level(1, 2)->IsCompleted());
    // Level gives nothing for a level that is still locked, so a non-empty answer is the whole
    // check.
    EXPECT_TRUE(LevelProgressManager::Level(1, 3)) << "the next level is unlocked";
    EXPECT_NE(ReadRecord(SaveKeys::PROGRESS_DATA_ID).find(R"("_LevelID":3)"), std::string::npos);

    // LevelComplete is called directly in this test, so the test also opens the win screen itself.
    UIManager::SetState(UIState::Win);
    ASSERT_TRUE(RunUntil([] { return IsScreenShown("GameWonUIScene"); }, 120));
    // Closing the screen is what moves the pending coins to the balance and empties the pending
    // list, in memory and in the stored record.
    UIManager::UnloadState(UIState::Win);
    ASSERT_TRUE(RunUntil([] { return !IsScreenShown("GameWonUIScene"); }, 120));
    EXPECT_EQ(UserManager::Data()->Coins(), coinsBefore + reward);
    EXPECT_TRUE(UserManager::Data()->PendingCoins().empty());
    EXPECT_NE(ReadRecord(SaveKeys::USER_DATA_ID).find(R"("_PendingCoins":[])"), std::string::npos);
}

TEST_F(GameFlowTest, AfterTheWinScreenTheNextLevelWaitsOnTheMainScreen) {
    BootOnLevelTwo();
    ASSERT_TRUE(JumpToNextPlatform());
    // Must be worked out before LevelComplete, which takes the session away.
    const std::int32_t reward =
        RewardSystem().CalculateTotalCoinRewards(*GameSessionManager::CurrentSession());
    const std::int32_t coinsBefore = UserManager::Data()->Coins();
    LevelCompleteHandler::LevelComplete();
    UIManager::SetState(UIState::Win);
    ASSERT_TRUE(RunUntil([] { return IsScreenShown("GameWonUIScene"); }, 120));
    GameWonUIEvents::NextLevelButtonClicked.Invoke();
    ASSERT_TRUE(RunUntil([] { return IsScreenShown("MainScreenUIScene"); }, 600));
    ASSERT_TRUE(RunUntil([] { return !IsScreenShown("GameWonUIScene"); }, 600));
    EXPECT_EQ(UserManager::Data()->Coins(), coinsBefore + reward)
        << "credited as the screen closed";
    ASSERT_TRUE(Levels()->LevelData());
    // Level 3 is already loaded while the main screen waits; the tap below starts it without
    // choosing a level.
    EXPECT_EQ(Levels()->LevelData()->LevelID(), 3) << "the next level is ready";
    MainScreenUIEvents::TapToStartButtonClicked.Invoke();
    ASSERT_TRUE(WaitUntilPlayable());
    EXPECT_EQ(LevelProgressListener::Data()->LevelID(), 3);
    EXPECT_EQ(LivesLeft(), 3);
    EXPECT_NE(GameSessionManager::CurrentSession(), nullptr);
}

TEST_F(GameFlowTest, DecliningTheReviveReturnsToTheMainScreenAndTheNextStartHasEveryLife) {
    BootOnLevelTwo();
    ASSERT_TRUE(JumpToNextPlatform());
    ASSERT_NO_FATAL_FAILURE(LoseEveryLife());
    // The game-over screen's no button: its event, then the player's giving up.
    GameOverUIEvents::NoButtonClicked.Invoke();
    // Giving up needs this second event: in the test before, it is what ends the session. The game
    // returns to the main screen afterwards.
    PlayerDeathEvent::NotifyObservers();
    ASSERT_TRUE(RunUntil([] { return IsScreenShown("MainScreenUIScene"); }, 600));
    EXPECT_FALSE(IsScreenShown("GameOverUIScene"));
    EXPECT_EQ(GameSessionManager::CurrentSession(), nullptr);
    MainScreenUIEvents::TapToStartButtonClicked.Invoke();
    ASSERT_TRUE(WaitUntilPlayable());
    EXPECT_EQ(LevelProgressListener::Data()->LevelID(), 2);
    // The attempt that was given up had no life left. The new start must not go on with it, so
    // lives are back at 3 and the bird is on platform 0.
    EXPECT_EQ(LivesLeft(), 3) << "a new attempt";
    EXPECT_EQ(CurrentLevel().CurrentPlatformIndex, 0);
}

TEST_F(GameFlowTest, TheEndlessModeStartsARandomPlatformLevelBehindTheCover) {
    // With level 1 completed the game stops at the main screen, where the endless button is; a
    // fresh install would start level 1 by itself.
    SeedProgress({1}, 2);
    Boot();
    // Waits for the environment as well as the screen, because the button event is raised directly
    // and does not depend on the screen being ready for input.
    ASSERT_TRUE(RunUntil(
        [] { return IsScreenShown("MainScreenUIScene") && Environment()->IsInitialized(); }, 600));
    MainScreenUIEvents::EndlessModeButtonClicked.Invoke();
    ASSERT_TRUE(WaitUntilPlayable());
    ASSERT_TRUE(Levels()->CurrentLevel());
    EXPECT_TRUE(Levels()->CurrentLevel()->IsEndless);
    EXPECT_TRUE(CurrentLevel().IsValid());
    EXPECT_NE(GameSessionManager::CurrentSession(), nullptr);
    EXPECT_TRUE(IsScreenShown("GameScreenUIScene"));
}

TEST_F(GameFlowTest, ALevelRequestedOnOneEngineDoesNotReachTheNext) {
    Boot([] { LevelLaunchRequest::RequestLevelCode(kFlatLevel); });
    // Boot has made the request but no level has started yet, so the request is still open when
    // the engine is killed.
    ASSERT_TRUE(LevelLaunchRequest::IsPending());
    KillAndBoot();
    EXPECT_FALSE(LevelLaunchRequest::IsPending());
    ASSERT_TRUE(WaitUntilPlayable());
    // No progress was seeded, so without the request the game falls back to level 1, as on a fresh
    // install.
    EXPECT_EQ(LevelProgressListener::Data()->LevelID(), 1) << "the default level, no trial";
    EXPECT_FALSE(LevelLaunchRequest::IsTrialAttempt());
}

// One kind of request, with the level it must start and whether the attempt is a trial, whose win
// leaves the progress untouched.
struct RequestCase {
    const char* name;
    std::function<void()> request;
    bool trial;
    std::int32_t levelID;
};

TEST_F(GameFlowTest, ARequestedLevelPlaysOnItsSavedProgressOrAsATrialThatSavesNothing) {
    // The seeded progress reaches level 2, so level 2 is open and level 5 is locked. A level from
    // a code has no place in the progress and is a trial as well.
    const RequestCase cases[] = {
        {"unlocked level", [] { LevelLaunchRequest::RequestLevel(2); }, false, 2},
        {"locked level", [] { LevelLaunchRequest::RequestLevel(5); }, true, 5},
        {"level code", [] { LevelLaunchRequest::RequestLevelCode(kFlatLevel); }, true,
         LevelLaunchRequest::CODE_LEVEL_ID},
    };
    for (const RequestCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the records, the engine and the static state of the case before. Otherwise the
        // win on level 2 in the first case would leave level 3 unlocked and the trial cases would
        // fail.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        engine_.reset();
        tovrin::test::ResetGameStatics();
        SeedProgress({1}, 2);
        Boot(c.request);
        ASSERT_TRUE(WaitUntilPlayable());
        EXPECT_EQ(LevelProgressListener::Data()->LevelID(), c.levelID);
        EXPECT_EQ(LevelLaunchRequest::IsTrialAttempt(), c.trial);
        ASSERT_TRUE(JumpToNextPlatform());
        LevelCompleteHandler::LevelComplete();
        // A trial win must leave no mark in the user record or in the progress, yet its coins are
        // parked like those of any other win.
        EXPECT_EQ(UserManager::Data()->IsLevelCompleted(c.levelID), !c.trial);
        EXPECT_EQ(static_cast<bool>(LevelProgressManager::Level(1, 3)), !c.trial)
            << "only a level of the progress unlocks the next";
        EXPECT_EQ(UserManager::Data()->PendingCoins().size(), 1u) << "every win pays";
    }
}

/// Where the app is killed during a win.
enum class KillPoint { AfterRewardParked, AfterWin, OnWinScreen, AfterWinScreenClosed };

TEST_F(GameFlowTest, AnAppKilledAtAnyMomentOfAWinLosesNeitherCoinsNorTheCompletedLevel) {
    for (const KillPoint point : {KillPoint::AfterRewardParked, KillPoint::AfterWin,
                                  KillPoint::OnWinScreen, KillPoint::AfterWinScreenClosed}) {
        SCOPED_TRACE(static_cast<int>(point));
        // Each kill point needs the state of a first win; coins and the completed level from the
        // round before would hide a loss.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        engine_.reset();
        tovrin::test::ResetGameStatics();
        BootOnLevelTwo();
        ASSERT_TRUE(JumpToNextPlatform());
        const GameSession session = *GameSessionManager::CurrentSession();
        const std::int32_t reward = session.LandingCount + session.PlatformCount * (3 - 1);
        const std::int32_t coinsBefore = UserManager::Data()->Coins();
        // Parks the reward and stops there, before the rest of the win. The next boot then has to
        // complete level 2 and unlock level 3 from what the user record says.
        if (point == KillPoint::AfterRewardParked) {
            // The user record is written, progress is not yet.
            ASSERT_EQ(Manager()->ParkLevelCompletion(), reward);
        } else {
            LevelCompleteHandler::LevelComplete();
        }
        // The kill points build on one another: both screen cases open the win screen, and the
        // last one closes it too, which credits the coins before the kill.
        if (point == KillPoint::OnWinScreen || point == KillPoint::AfterWinScreenClosed) {
            UIManager::SetState(UIState::Win);
            ASSERT_TRUE(RunUntil([] { return IsScreenShown("GameWonUIScene"); }, 120));
        }
        if (point == KillPoint::AfterWinScreenClosed) {
            UIManager::UnloadState(UIState::Win);
            ASSERT_TRUE(RunUntil([] { return !IsScreenShown("GameWonUIScene"); }, 120));
        }
        KillAndBoot();
        ASSERT_TRUE(RunUntil([] { return Environment() && Environment()->IsInitialized(); }, 900));
        // The coins are credited either when the win screen closes or at the next boot. With 100
        // coins and a reward of 14 the balance must be 114, neither 100 nor 128.
        EXPECT_EQ(UserManager::Data()->Coins(), coinsBefore + reward) << "credited exactly once";
        EXPECT_TRUE(UserManager::Data()->IsLevelCompleted(2));
        ASSERT_TRUE(LevelProgressManager::Level(1, 2));
        EXPECT_TRUE(LevelProgressManager::Level(1, 2)->IsCompleted());
        EXPECT_TRUE(LevelProgressManager::Level(1, 3)) << "the next level is unlocked";
        // Killed again before anything else is written: still nothing credited twice.
        KillAndBoot();
        // The first boot has credited what was pending. If it had not stored the emptied list
        // together with the new balance, this second boot would pay the reward again.
        ASSERT_TRUE(RunUntil([] { return Environment() && Environment()->IsInitialized(); }, 900));
        EXPECT_EQ(UserManager::Data()->Coins(), coinsBefore + reward);
    }
}

TEST_F(GameFlowTest, TheBackKeyOpensTheQuitScreenOnlyWhileTheBirdStandsDuringARun) {
    BootOnLevelTwo();
    // The back-button service turns the key into its first action, the gameplay manager's.
    const auto back = [this] {
        BackButtonService::ExecuteBackButtonAction();
        Step(3);
    };
    back();
    EXPECT_FALSE(IsScreenShown("QuitLevelUIScene")) << "before the first landing";
    ASSERT_TRUE(JumpToNextPlatform());
    // The tap sends the bird up, and the check on IsGrounded makes sure that the key is really
    // pressed in the air.
    Tap();
    Step(3);
    ASSERT_FALSE(Player()->IsGrounded);
    back();
    EXPECT_FALSE(IsScreenShown("QuitLevelUIScene")) << "while airborne";
    // The jump is not aimed, so the bird may land or die. Both are fine: after a death the restart
    // puts it back on a platform, and the last key press needs nothing more than a standing bird.
    ASSERT_TRUE(RunUntil([] { return Player()->IsGrounded || Player()->IsDead(); }, 300));
    if (Player()->IsDead()) {
        ASSERT_TRUE(WaitUntilPlayable());
    }
    back();
    ASSERT_TRUE(RunUntil([] { return IsScreenShown("QuitLevelUIScene"); }, 60));
}

TEST_F(GameFlowTest, QuittingEndsTheRunAndReturnsToTheMainScreen) {
    BootOnLevelTwo();
    ASSERT_TRUE(JumpToNextPlatform());
    ASSERT_GT(Scores()->CurrentLevelScore(), 0);
    // Read before quitting, because the session and its landing count are gone afterwards.
    const std::int64_t landings = GameSessionManager::CurrentSession()->LandingCount;
    const std::int64_t totalBefore = UserManager::Data()->TotalLandingCount();
    BackButtonService::ExecuteBackButtonAction();
    ASSERT_TRUE(RunUntil([] { return IsScreenShown("QuitLevelUIScene"); }, 60));
    // Raises the event of the quit screen's button; the key alone just opens the screen and leaves
    // the run going.
    QuitLevelUIController::Quit.Invoke();
    EXPECT_EQ(GameSessionManager::CurrentSession(), nullptr);
    EXPECT_EQ(State(), GameState::GameReady);
    EXPECT_EQ(Scores()->CurrentLevelScore(), 0);
    // The landings of an abandoned run still join the player's total, while its level score is
    // dropped to 0.
    EXPECT_EQ(UserManager::Data()->TotalLandingCount(), totalBefore + landings);
    ASSERT_TRUE(RunUntil([] { return IsScreenShown("MainScreenUIScene"); }, 300));
    EXPECT_FALSE(IsScreenShown("GameScreenUIScene"));
    EXPECT_TRUE(Manager()->PreviewPlatform()->gameObject().activeSelf());
}

TEST_F(GameFlowTest, DamagedRecordsAtStartGiveAFreshStartWithAWarning) {
    // One record is JSON that breaks off after a key, the other is no JSON at all. Neither may
    // stop the start.
    WriteRecord(SaveKeys::USER_DATA_ID, "{\"_Coins\":");
    WriteRecord(SaveKeys::PROGRESS_DATA_ID, "\x01\x02 not a record");
    // Must exist before Boot, since the records are read and the warnings logged during the start.
    QoDebugCapture log;
    Boot();
    ASSERT_TRUE(WaitUntilPlayable());
    EXPECT_EQ(LevelProgressListener::Data()->LevelID(), 1);
    // Compared with a newly made record and not with a fixed number, so the test holds when the
    // starting coins change.
    EXPECT_EQ(UserManager::Data()->Coins(), UserManager::NewPlayerData().Coins())
        << "a new player's coins";
    EXPECT_TRUE(log.Contains("The stored record USRDATA does not read; starting from a fresh one"));
    EXPECT_TRUE(
        log.Contains("The stored record PROGRESSDATA does not read; starting from a fresh one"));
}

}  // namespace
}  // namespace tovrin::test

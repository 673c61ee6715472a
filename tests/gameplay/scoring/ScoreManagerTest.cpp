/*
 * Checks how landings, coins and the user record turn into the level, active and high scores.
 * PlaySession feeds GameSessionManager alone, so the score for a completed level is tested apart
 * from the running level score that the Increase calls build. Tests of stored values call
 * StartUser before InitializeScores, and tests of saving restart the process and start the user
 * again to read the record back.
 */
#include "gameplay/scoring/ScoreManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "gameplay/flow/GameSession.h"
#include "tests/progress/user/PlayerProgressTestSupport.h"

namespace tovrin::test {
namespace {

class ScoreManagerTest : public tovrin::test::PlayerProgressTest {
  protected:
    // The engine goes first, while the base fixture is still whole; `scores` must not be used
    // after this.
    ~ScoreManagerTest() override { engine_.reset(); }

    /// A session with `landings` landings, `perfect` of them perfect.
    static void PlaySession(int landings, int perfect) {
        GameSessionManager::StartNewSession("current_session", 3, 20);
        for (int i = 0; i < landings; ++i) {
            // The perfect landings come first: with 10 landings and 3 perfect, numbers 1 to 3 are
            // perfect and 4 to 10 plain.
            const bool isPerfect = i < perfect;
            const PlatformLandedState state =
                isPerfect ? PlatformLandedState::Perfect : PlatformLandedState::Success;
            GameSessionManager::OnPlatformLanded(state, i + 1);
            if (isPerfect)
                GameSessionManager::OnPlatformPerfectLanded(state);
        }
    }

    // Member initialisers run after the base constructor, so the base fixture is set up before
    // this object is created.
    ScoreManager& scores = engine::GameObject::Create("Scores").AddComponent<ScoreManager>();
};

TEST_F(ScoreManagerTest, LandingsAndCoinsAddTheirPointsToTheLevelScore) {
    const struct {
        PlatformLandedState state;
        std::int64_t points;
    } rows[] = {{PlatformLandedState::Success, 1},
                {PlatformLandedState::Perfect, 2},
                {PlatformLandedState::Failed, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(PlatformLandedStateName(row.state)));
        scores.ResetCurrentLevelScore();
        scores.IncreaseCurrentLevelScoreForLandingState(row.state);
        EXPECT_EQ(scores.CurrentLevelScore(), row.points);
    }
    scores.ResetCurrentLevelScore();
    scores.IncreaseCurrentLevelScoreForCoinCollected();
    scores.IncreaseCurrentLevelScoreForCoinCollected();
    EXPECT_EQ(scores.CurrentLevelScore(), 2);
    scores.IncreaseActiveScore(10);
    // The total is the 10 active points plus the 2 of the level.
    EXPECT_EQ(scores.TotalScore(), 12);
}

TEST_F(ScoreManagerTest, TenLandingsThreePerfectScoreThirteenAtTheWin) {
    PlaySession(10, 3);
    EXPECT_EQ(scores.ScoreForLevelComplete(), 7 * 1 + 3 * 2);
    // The running score also counts a point per coin and per perfect-landing bonus coin.
    for (int i = 0; i < 10; ++i)
        scores.IncreaseCurrentLevelScoreForLandingState(i < 3 ? PlatformLandedState::Perfect
                                                              : PlatformLandedState::Success);
    // Three bonus coins for the perfect landings and two others raise the running score from 13 to
    // 18.
    for (int coin = 0; coin < 3 + 2; ++coin) scores.IncreaseCurrentLevelScoreForCoinCollected();
    EXPECT_EQ(scores.CurrentLevelScore(), 13 + 5);
    GameSessionManager::StopCurrentSession();
    EXPECT_EQ(scores.ScoreForLevelComplete(), 0) << "no session, no score";
}

TEST_F(ScoreManagerTest, ScoresComeFromTheUserRecordOncePerRun) {
    UserData& user = StartUser();
    user.IncreaseActiveScore(40);
    user.SetHighscore(90);
    scores.InitializeScores();
    EXPECT_EQ(scores.ActiveScore(), 40);
    EXPECT_EQ(scores.Highscore(), 90);
    // The record now holds 45, but the second load keeps the 40 already taken.
    user.IncreaseActiveScore(5);
    scores.InitializeScores();
    EXPECT_EQ(scores.ActiveScore(), 40) << "loaded once";
}

TEST_F(ScoreManagerTest, WithoutAUserRecordTheScoresWaitForTheNextLoad) {
    // With no user started, nothing is loaded and the flags stay clear, so the later call can
    // still load.
    scores.InitializeScores();
    EXPECT_FALSE(scores.IsActiveScoreInitialized());
    StartUser().SetHighscore(7);
    scores.InitializeScores();
    EXPECT_TRUE(scores.IsHighscoreInitialized());
    EXPECT_EQ(scores.Highscore(), 7);
}

TEST_F(ScoreManagerTest, AHighScoreIsSavedOnlyWhenExceeded) {
    StartUser().SetHighscore(20);
    scores.InitializeScores();
    std::vector<std::int64_t> raised;
    scores.HighscoreChanged.Subscribe([&raised](std::int64_t value) { raised.push_back(value); });

    // 20 active points only equal the high score of 20; five more make 25, which beats it and
    // raises the event once.
    scores.IncreaseActiveScore(20);
    EXPECT_FALSE(scores.TryHighscoreOverwrite()) << "equal is not higher";
    scores.IncreaseActiveScore(5);
    EXPECT_TRUE(scores.TryHighscoreOverwrite());
    EXPECT_EQ(scores.Highscore(), 25);
    EXPECT_EQ(raised, std::vector<std::int64_t>{25});

    // Saved: a new process reads it back.
    RestartProcess();
    EXPECT_EQ(StartUser().Highscore(), 25);
}

TEST_F(ScoreManagerTest, ResettingTheActiveScoreClearsTheSavedOneToo) {
    UserData& user = StartUser();
    user.IncreaseActiveScore(33);
    scores.InitializeScores();
    scores.ResetActiveScore();
    EXPECT_EQ(scores.ActiveScore(), 0);
    RestartProcess();
    EXPECT_EQ(StartUser().ActiveScore(), 0);
}

}  // namespace
}  // namespace tovrin::test

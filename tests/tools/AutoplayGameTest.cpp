// The bot playing the built game from its main screen: a level of the tables, a level code,
// and every shipped level from a fresh data folder, which it must all win (a level that
// cannot be won fails here).

#include <gtest/gtest.h>

#include <iostream>

#include "tests/tools/GameRunSupport.h"

namespace tovrin::test {
using namespace tovrin::autoplay;
namespace {

void PrintResults(const GameRun& run) {
    for (const LevelResult& level : run.Results.levels()) {
        std::cout << "level " << level.Level << (level.Won ? " won" : " LOST") << ", lives used "
                  << level.LivesUsed() << " of " << level.MaxLives << ", landings "
                  << level.Landings << " (" << level.PerfectLandings << " perfect), stars "
                  << level.Stars << ", coins " << level.CoinReward << ", " << level.Frames
                  << " frames\n";
    }
    std::cout << "user " << AutoplayResults::UserJson(run.User) << ", " << run.Frames << " frames, "
              << run.Flight.Plans << " plans, " << run.Flight.SimulatedFrames
              << " frames simulated\n";
}

TEST(AutoplayGameTest, WinsALevelOfTheTablesAndReturnsToTheMainScreen) {
    AutoplayOptions options;
    options.Scope = AutoplayScope::Level;
    options.LevelID = 2;
    const GameRun run = PlayGame(options, 60 * 120);
    PrintResults(run);
    ASSERT_EQ(run.Results.levels().size(), 1u);
    const LevelResult& level = run.Results.levels().front();
    EXPECT_EQ(level.Level, 2);
    EXPECT_TRUE(level.Won);
    EXPECT_EQ(level.RemainingLives, level.MaxLives);
    EXPECT_GT(level.Landings, 0);
    EXPECT_GT(level.CoinReward, 0);
    EXPECT_TRUE(run.Done);
}

TEST(AutoplayGameTest, ALevelTheTablesCannotGiveIsRecordedAsNotStartedAndTheRunEnds) {
    AutoplayOptions options;
    options.Scope = AutoplayScope::Level;
    options.LevelID = 99;
    const GameRun run = PlayGame(options, 60 * 60);
    ASSERT_EQ(run.Results.levels().size(), 1u);
    EXPECT_FALSE(run.Results.levels().front().Started);
    EXPECT_FALSE(run.Results.levels().front().Won);
    EXPECT_TRUE(run.Done);
    EXPECT_LT(run.Frames, 60 * 60) << "it stopped by itself";
}

TEST(AutoplayGameTest, WinsEveryShippedLevelFromAFreshDataFolder) {
    AutoplayOptions options;
    options.Scope = AutoplayScope::AllLevels;
    const GameRun run = PlayGame(options, 60 * 60 * 30);
    PrintResults(run);
    ASSERT_EQ(run.Results.levels().size(), 30u);
    for (std::size_t i = 0; i < run.Results.levels().size(); ++i) {
        const LevelResult& level = run.Results.levels()[i];
        SCOPED_TRACE("level " + std::to_string(level.Level));
        EXPECT_EQ(level.Level, static_cast<std::int32_t>(i) + 1);
        EXPECT_TRUE(level.Won);
    }
    EXPECT_EQ(run.User.CompletedLevels, 30);
    EXPECT_TRUE(run.Done);
}

}  // namespace
}  // namespace tovrin::test

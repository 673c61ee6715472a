// Stars of a run: the number of the level's thresholds its perfect landings reach, kept in
// the level progress when higher than the stored count.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "gameplay/level/LevelManager.h"
#include "progress/levelprogress/LevelProgressData.h"
#include "tests/progress/user/PlayerProgressTestSupport.h"

namespace tovrin::test {
namespace {

TEST(Stars, ThresholdsTwoFiveNineGiveStarsByPerfectLandings) {
    LevelProgressData progress(1, 7, 1, 0, 3);
    progress.UpdateStarRequirements({2, 5, 9});
    const struct {
        int perfect;
        int stars;
    } rows[] = {{0, 0}, {1, 0}, {2, 1}, {4, 1}, {5, 2}, {8, 2}, {9, 3}, {30, 3}};
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.perfect) + " perfect landings");
        EXPECT_EQ(progress.UpdatedStarCollected(row.perfect), row.stars);
    }
}

TEST(Stars, ALevelWithoutThresholdsKeepsItsStoredStars) {
    LevelProgressData progress(1, 7, 1, 2, 3);
    EXPECT_EQ(progress.UpdatedStarCollected(0), 2);
    EXPECT_EQ(progress.UpdatedStarCollected(12), 2);
}

/// The win of a level through the level manager, on the saved progress of the test tables
/// (every level has the thresholds 3, 6, 9).
class StarsProgressTest : public tovrin::test::PlayerProgressTest {
  protected:
    StarsProgressTest() {
        StartUser();
        StartProgress();
    }
    ~StarsProgressTest() override { engine_.reset(); }

    /// Plays level `levelID` of world 1 to the win with `perfect` perfect landings; returns
    /// the stars then stored.
    std::int32_t Win(std::int32_t levelID, std::int32_t perfect) {
        LevelProgressDataPtr saved = LevelProgressManager::Level(1, levelID);
        EXPECT_TRUE(saved);
        if (!saved)
            return -1;
        saved->UpdateStarRequirements(tables_.stars);
        saved->UpdateMaxLifeValue(3);
        level.SetLevelData(saved);
        LevelProgressListener::SetLevelProgress(*saved, /*hardStart=*/true);
        tables_.sessionPerfectLandings = perfect;
        level.CompleteCurrentLevel();
        return LevelProgressManager::Level(1, levelID)->StarCollected();
    }

    LevelManager& level = engine::GameObject::Create("Level").AddComponent<LevelManager>();
};

TEST_F(StarsProgressTest, ReplayingAThreeStarLevelWithOneStarKeepsThreeAndAddsNone) {
    EXPECT_EQ(Win(101, 9), 3);
    EXPECT_EQ(UserManager::Data()->Stars(), 3);
    EXPECT_TRUE(LevelProgressManager::Level(1, 101)->IsCompleted());
    EXPECT_EQ(Win(101, 3), 3);
    EXPECT_EQ(UserManager::Data()->Stars(), 3);
}

TEST_F(StarsProgressTest, ABetterReplayAddsOnlyTheDifference) {
    EXPECT_EQ(Win(101, 3), 1);
    EXPECT_EQ(Win(101, 7), 2);
    EXPECT_EQ(UserManager::Data()->Stars(), 2);
    // Saved: a new process reads the stars back.
    RestartProcess();
    StartProgress();
    EXPECT_EQ(LevelProgressManager::Level(1, 101)->StarCollected(), 2);
}

TEST_F(StarsProgressTest, AWinWithNoPerfectLandingCompletesTheLevelWithoutStars) {
    EXPECT_EQ(Win(101, 0), 0);
    EXPECT_TRUE(LevelProgressManager::Level(1, 101)->IsCompleted());
    ASSERT_NE(LevelProgressManager::Level(1, 102), nullptr) << "the next level is unlocked";
}

}  // namespace
}  // namespace tovrin::test

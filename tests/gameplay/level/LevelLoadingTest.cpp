// Loading levels for play from the shipped tables and the saved progress: the level the
// player is on, a chosen level, restarts, the endless level, and the win.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/ExceptionThrower.h"
#include "gameplay/flow/GameplayContentSources.h"
#include "gameplay/flow/LevelCompleteEvent.h"
#include "gameplay/flow/LevelLoadedEvent.h"
#include "gameplay/level/LevelWinCommand.h"
#include "progress/SaveKeys.h"
#include "progress/levelprogress/LevelProgressListener.h"
#include "progress/levelprogress/LevelProgressManager.h"
#include "progress/rewards/RewardSystem.h"
#include "progress/user/UserManager.h"
#include "scenes/gameplay/items/ItemPools.h"
#include "tests/gameplay/player/BirdTestSupport.h"
#include "tests/progress/user/PlayerProgressTestSupport.h"

namespace tovrin::test {
namespace {

// Runs the level manager with the shipped tables and a fresh saved progress, and logs the name in
// each loaded or completed event, so a missing, extra or misordered event shows up in a plain list
// comparison.
class LevelLoadingTest : public test::BirdTest {
  protected:
    void SetUp() override {
        BirdTest::SetUp();
        tovrin::test::ResetPlayerProgressStatics();
        AddConfigSystem();  // the shipped tables
        GameplayContentSources::Install();
        UserManager::Init(SaveKeys::USER_DATA_ID);
        UserManager::LoadData();
        LevelProgressManager::Init(SaveKeys::PROGRESS_DATA_ID);
        LevelProgressManager::LoadData();
        level_ = &ItemPools::BuildLevelItems();
        Step();
        // The observers join last, so nothing raised while the progress and the pools are set up
        // ends up in the lists.
        LevelLoadedEvent::AddObserver(loaded_);
        LevelCompleteEvent::AddObserver(completed_);
    }
    // Undoes SetUp in reverse: the observers write into this fixture's vectors, so they leave
    // before anything else is torn down, and the progress statics are emptied so the next test
    // starts as a new player.
    void TearDown() override {
        LevelLoadedEvent::RemoveObserver(loaded_);
        LevelCompleteEvent::RemoveObserver(completed_);
        tovrin::test::ResetPlayerProgressStatics();
        BirdTest::TearDown();
    }

    // Valid once SetUp has built the items; before that the pointer is null.
    LevelManager& Level() { return *level_; }

    LevelManager* level_ = nullptr;
    /// Names of the levels the events were raised with, in order.
    std::vector<std::string> loadedLevels;
    std::vector<std::string> completedLevels;

  private:
    // An event without level data is logged as "none" instead of being dereferenced, so it fails
    // the name comparison rather than crashing the test.
    ObserverAction<LevelLoadedEvent> loaded_{[this](LevelLoadedEvent& event) {
        loadedLevels.push_back(event.LevelData ? event.LevelData->LevelDescription : "none");
    }};
    ObserverAction<LevelCompleteEvent> completed_{[this](LevelCompleteEvent& event) {
        completedLevels.push_back(event.LevelData ? event.LevelData->LevelDescription : "none");
    }};
};

TEST_F(LevelLoadingTest, ANewPlayerStartsOnTheFirstLevelWithItsLivesAndLayers) {
    Level().LoadCurrentDefaultLevel();
    ASSERT_TRUE(Level().CurrentLevel().has_value());
    EXPECT_EQ(Level().CurrentLevel()->LevelID, 1);
    EXPECT_EQ(loadedLevels, std::vector<std::string>{"First Flight"});
    ASSERT_TRUE(Level().LevelData());
    EXPECT_EQ(Level().LevelData()->LevelID(), 1);
    EXPECT_EQ(Level().LevelData()->MaxLife(), 3);
    EXPECT_EQ(Level().LevelData()->StarRequirements(), (std::vector<std::int32_t>{1, 2, 4}));
    EXPECT_EQ(Level().LevelData()->ReplayCount(), 1);
    ASSERT_TRUE(LevelProgressListener::Data());
    EXPECT_EQ(LevelProgressListener::Data()->RemainingLife(), 3);
    EXPECT_EQ(Level().CoinLevelItemManager->LayerItemCount(), 8);
    EXPECT_EQ(Level().AccessoryLevelItemManager->LayerItemCount(), 8);
    EXPECT_EQ(Level().PlatformLayerItems().size(), 8u);
    // The level has eight slots, but the first window holds five of them, so the count stops at 5.
    Level().GenerateInitialPlatforms(0, false, false);
    EXPECT_EQ(Level().PlatformManager->ActivatedPlatformCount, 5);
}

// The first level gives 3 lives, so a reward of 5 would make 8; the limit brings it down to 6.
// Loading also uses the reward up, which is why the second load is back at 3.
TEST_F(LevelLoadingTest, ARewardedExtraLifeIsAddedOnceAndAnAttemptHoldsAtMostSix) {
    RewardedLifeManager::RewardLife(5);
    Level().LoadCurrentDefaultLevel();
    EXPECT_EQ(Level().LevelData()->MaxLife(), 6);
    EXPECT_FALSE(RewardedLifeManager::HasExtraLife());
    Level().LoadDefaultLevelWithId(1, 1, /*hardStart=*/true, false);
    EXPECT_EQ(Level().LevelData()->MaxLife(), 3);
}

TEST_F(LevelLoadingTest, ARestartKeepsTheAttemptAndAHardStartBeginsANewOne) {
    Level().LoadDefaultLevelWithId(1, 1, false, false);
    // One life is spent first, because with all 3 left a kept attempt and a new one would look the
    // same.
    LevelProgressListener::DecreaseLife();
    ASSERT_EQ(LevelProgressListener::Data()->RemainingLife(), 2);

    Level().LoadDefaultLevelWithId(1, 1, /*hardStart=*/false, /*didRevive=*/true);
    EXPECT_TRUE(Level().CurrentLevel()->DidRevive);
    EXPECT_EQ(LevelProgressListener::Data()->RemainingLife(), 2) << "the attempt goes on";

    Level().LoadDefaultLevelWithId(1, 1, /*hardStart=*/true, /*didRevive=*/false);
    EXPECT_FALSE(Level().CurrentLevel()->DidRevive);
    EXPECT_EQ(LevelProgressListener::Data()->RemainingLife(), 3) << "a new attempt";
    // The first load, the restart and the hard start raise one loaded event each, even though the
    // restart keeps its attempt.
    EXPECT_EQ(loadedLevels.size(), 3u);
}

TEST_F(LevelLoadingTest, ALevelTheTablesCannotGiveFailsAndRaisesNothing) {
    EXPECT_THROW(Level().LoadDefaultLevelWithId(1, 999, true, false), GameException);
    EXPECT_TRUE(loadedLevels.empty());
    // The failed load leaves no half-set level behind: the current level is as empty as before the
    // call.
    EXPECT_FALSE(Level().CurrentLevel().has_value());
}

TEST_F(LevelLoadingTest, TheEndlessLevelComesFromTheSpecialDatabaseWithAnAttemptOfItsOwn) {
    Level().LoadRandomPlatformLevel();
    ASSERT_TRUE(Level().CurrentLevel().has_value());
    EXPECT_TRUE(Level().IsEndless());
    EXPECT_EQ(loadedLevels, std::vector<std::string>{"Endless"});
    ASSERT_TRUE(LevelProgressListener::Data());
    // The attempt must carry the endless level's own ID; lives and results would otherwise be kept
    // against another level.
    EXPECT_EQ(LevelProgressListener::Data()->LevelID(), Level().CurrentLevel()->LevelID);
    Level().GenerateInitialPlatforms(0, false, false);
    EXPECT_EQ(Level().PlatformManager->ActivatedPlatformCount, 5);
}

TEST_F(LevelLoadingTest, WithoutDatabasesTheEndlessLevelFailsWithAMissingObjectError) {
    Level().LevelDatabases.reset();
    EXPECT_THROW(Level().LoadRandomPlatformLevel(), GameException);
    EXPECT_FALSE(Level().CurrentLevel().has_value());
    // The same call is repeated with exceptions turned off, which shows that the load also stops
    // by itself on the missing databases instead of relying on the throw to leave the method.
    ExceptionThrower::SetIsEnabled(false);
    Level().LoadRandomPlatformLevel();  // with the raiser off: nothing, and no crash
    EXPECT_TRUE(loadedLevels.empty());
    // The switch is static and outlives this test, so it is turned back on for the tests that
    // expect a throw.
    ExceptionThrower::SetIsEnabled(true);
}

TEST_F(LevelLoadingTest, WinningCompletesTheLevelRaisesTheEventAndUnlocksTheNext) {
    Level().LoadCurrentDefaultLevel();
    auto win = std::make_shared<LevelWinCommand>();
    win->Execute();
    // No frame is stepped between Execute and this check, so the command has to finish within the
    // call.
    EXPECT_TRUE(win->IsCompleted());
    EXPECT_EQ(completedLevels, std::vector<std::string>{"First Flight"});
    EXPECT_TRUE(LevelProgressManager::Level(1, 1)->IsCompleted());

    // Moving on and loading are two steps: this one changes the current level from 1 to 2, and the
    // load below raises the event for it.
    Level().UpdateToNextLevel();
    EXPECT_EQ(Level().CurrentLevel()->LevelID, 2);
    EXPECT_EQ(loadedLevels.size(), 1u) << "making the next level current raises nothing";
    Level().LoadCurrentDefaultLevel();
    EXPECT_EQ(loadedLevels.back(), "Hop Along");
}

}  // namespace
}  // namespace tovrin::test

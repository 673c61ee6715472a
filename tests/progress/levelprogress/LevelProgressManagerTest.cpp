/*
 * Exercises saved level progress: which levels and worlds open, how stars are counted, what a
 * damaged record becomes, and how progress and the user record are brought into agreement. A test
 * sets up `tables_`, passes them on with `InstallTables`, begins with `StartProgress`, plays
 * through `WinLevel` and compares `SavedLevels` as ordered pairs of level id and completed flag.
 * `RestartProcess` drops what is held in memory while the record file stays on disk, so a later
 * `StartProgress` shows what was really written. Tests about the user record also call
 * `StartUser`, before `StartProgress` whenever both run in the same process.
 */
#include "progress/levelprogress/LevelProgressManager.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "frame/QoDebug.h"
#include "progress/levelprogress/LevelProgressLoadCompleteEvent.h"
#include "progress/levelprogress/ProgressSaveLoadManager.h"
#include "tests/progress/user/PlayerProgressTestSupport.h"

namespace tovrin::test {
namespace {

using tovrin::test::ReadText;
using tovrin::test::WriteText;
using Levels = std::vector<std::pair<std::int32_t, bool>>;

class LevelProgressManagerTest : public tovrin::test::PlayerProgressTest {
  protected:
    // Path of the stored progress record, so that tests can write damaged text to it, read it back
    // or remove it between two runs.
    std::filesystem::path ProgressFile() const { return RecordFile(SaveKeys::PROGRESS_DATA_ID); }
};

// The two messages differ only in the capital letter of the last word, and the exact comparison
// keeps them apart.
TEST_F(LevelProgressManagerTest, LoadingOrSavingBeforeInitFailsWithItsOwnMessage) {
    try {
        LevelProgressManager::LoadData();
        ADD_FAILURE() << "LoadData before Init did not fail";
    } catch (const GameException& error) {
        EXPECT_STREQ(error.what(), "Manager was not initialized");
    }
    try {
        LevelProgressManager::SaveData();
        ADD_FAILURE() << "SaveData before Init did not fail";
    } catch (const GameException& error) {
        EXPECT_STREQ(error.what(), "Manager was not Initialized");
    }
}

TEST_F(LevelProgressManagerTest, AFreshInstallHasWorldOneWithItsFirstLevelAndIsOnTheFirstLevel) {
    int loadEvents = 0;
    // Held in a named variable because the same observer must be handed to `RemoveObserver`; its
    // lambda refers to the local `loadEvents` and must not stay registered after the test ends.
    const ObserverAction<LevelProgressLoadCompleteEvent> observer(
        [&loadEvents](LevelProgressLoadCompleteEvent& e) { loadEvents += e.DidFinished ? 1 : 0; });
    // Registered before `StartProgress`, since the event is raised during that call and a later
    // observer would count 0.
    LevelProgressLoadCompleteEvent::AddObserver(observer);
    const WorldProgressCollection& collection = StartProgress();
    LevelProgressLoadCompleteEvent::RemoveObserver(observer);
    EXPECT_EQ(loadEvents, 1);
    ASSERT_EQ(collection.WorldCount(), 1);
    EXPECT_EQ(SavedLevels(1), (Levels{{101, false}}));
    EXPECT_TRUE(LevelProgressManager::IsFirstLevel());
    EXPECT_EQ(LevelProgressManager::CompletedLevelCount(), 0);
    const LevelProgressDataPtr first = LevelProgressManager::LastUnlockedLevel(true);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->LevelID(), 101);
    EXPECT_EQ(first->MaxLife(), 3);
    // A newly unlocked level has its maximum of 3 lives but none remaining.
    EXPECT_EQ(first->RemainingLife(), 0);
}

TEST_F(LevelProgressManagerTest, WinningUnlocksTheWorldsLevelsInOrderThenTheNextWorld) {
    StartProgress();
    // The third argument is the number of perfect landings in the run. With 0 the level earns no
    // star, yet the win still completes it and opens 102.
    WinLevel(1, 101, 0);
    EXPECT_EQ(SavedLevels(1), (Levels{{101, true}, {102, false}}));
    EXPECT_FALSE(LevelProgressManager::IsFirstLevel());
    WinLevel(1, 102, 0);
    // 103 is the last level of world 1 in the default tables, so this win adds nothing more to
    // world 1 and opens world 2 with 201.
    WinLevel(1, 103, 0);
    EXPECT_EQ(SavedLevels(1), (Levels{{101, true}, {102, true}, {103, true}}));
    EXPECT_EQ(SavedLevels(2), (Levels{{201, false}}));
    EXPECT_EQ(LevelProgressManager::LastSavedWorld()->WorldID, 2);
    EXPECT_EQ(LevelProgressManager::LastUnlockedLevel(true)->LevelID(), 201);
    EXPECT_EQ(LevelProgressManager::CompletedLevelCount(), 3);
}

TEST_F(LevelProgressManagerTest, TheLastLevelOfTheLastWorldUnlocksNothing) {
    // One level in each world makes the second win the end of the whole game, with neither a next
    // level nor a next world to open.
    tables_.worlds = {{1, {101}}, {2, {201}}};
    InstallTables();
    StartProgress();
    WinLevel(1, 101, 0);
    WinLevel(2, 201, 0);
    EXPECT_EQ(LevelProgressManager::SavedCollection()->WorldCount(), 2);
    EXPECT_EQ(LevelProgressManager::LastUnlockedLevel(true), nullptr);
    // Asked twice because a call that finds no open level tries to unlock one; the repeat shows
    // that the failed attempt left nothing behind for the next call to return.
    EXPECT_EQ(LevelProgressManager::LastUnlockedLevel(true), nullptr);
    EXPECT_EQ(LevelProgressManager::SavedCollection()->WorldCount(), 2);
    EXPECT_FALSE(LevelProgressManager::TryUnlockingANewWorld(1)) << "world 2 is unlocked already";
}

TEST_F(LevelProgressManagerTest, LastUnlockedLevelUnlocksTheNextWhenEverythingSavedIsComplete) {
    StartProgress();
    // Completes the entry directly, without the unlocking that follows a win. This leaves a
    // collection in which everything saved is complete and nothing is open.
    LevelProgressManager::Level(1, 101)->CompleteLevel();
    // With `false` the call only looks: it returns null and the saved levels stay as they were.
    EXPECT_EQ(LevelProgressManager::LastUnlockedLevel(false), nullptr);
    EXPECT_EQ(SavedLevels(1), (Levels{{101, true}}));
    // With `true` the same situation unlocks 102 but still returns null, and only the next call
    // returns the new level. Callers that need an open level must therefore be ready to ask twice.
    EXPECT_EQ(LevelProgressManager::LastUnlockedLevel(true), nullptr) << "this call only unlocks";
    EXPECT_EQ(LevelProgressManager::LastUnlockedLevel(true)->LevelID(), 102);
}

TEST_F(LevelProgressManagerTest, ALevelTheTablesCannotGiveStopsTheUnlockSilently) {
    // World 1 still lists 102, but its level data cannot be had. The win of 101 must be kept even
    // though the unlock after it comes to nothing.
    tables_.missingLevels = {102};
    InstallTables();
    StartProgress();
    WinLevel(1, 101, 0);
    EXPECT_EQ(SavedLevels(1), (Levels{{101, true}}));
    // World 7 now follows world 1 but has no level to open, so the unlock must answer false.
    tables_.worlds = {{1, {101}}, {7, {}}};
    InstallTables();
    EXPECT_FALSE(LevelProgressManager::TryUnlockingANewWorld(1)) << "a world without levels";
}

// One row of the star table: the level's thresholds, the perfect landings of a run and the stars
// that run must earn.
struct StarCase {
    std::vector<std::int32_t> thresholds;
    std::int32_t perfectLandings;
    std::int32_t stars;
};

std::ostream& operator<<(std::ostream& out, const StarCase& c) {
    out << "thresholds";
    for (std::int32_t t : c.thresholds) out << " " << t;
    return out << ", perfect landings " << c.perfectLandings;
}

TEST_F(LevelProgressManagerTest, TheRunsStarsCountTheThresholdsItsPerfectLandingsReach) {
    // Each threshold that is reached gives one star, and being equal counts as reaching. With 3,
    // 6, 9 a run of 7 passes 3 and 6 for 2 stars, a run of 3 gets 1, and 40 stays at 3. Thresholds
    // of 0 are reached even by a run with no perfect landing.
    const StarCase cases[] = {
        {{3, 6, 9}, 7, 2}, {{3, 6, 9}, 0, 0},  {{3, 6, 9}, 3, 1},
        {{3, 6, 9}, 9, 3}, {{3, 6, 9}, 40, 3}, {{2, 5, 9}, 1, 0},
        {{2, 5, 9}, 4, 1}, {{2, 5, 9}, 8, 2},  {{0, 0, 0}, 0, 3},
    };
    for (const StarCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c);
        LevelProgressData data(1, 101, 1, 0, 3);
        data.UpdateStarRequirements(c.thresholds);
        EXPECT_EQ(data.UpdatedStarCollected(c.perfectLandings), c.stars);
        // The overload without an argument takes the count from the current session, which the
        // fixture answers from this field; both overloads must agree.
        tables_.sessionPerfectLandings = c.perfectLandings;
        EXPECT_EQ(data.UpdatedStarCollected(), c.stars);
    }
}

TEST_F(LevelProgressManagerTest, WithoutThresholdsALevelKeepsItsStoredStars) {
    // The fourth argument is the stored star count, here 2. With no thresholds set there is
    // nothing to count, so 9 perfect landings leave it at 2.
    LevelProgressData data(1, 101, 1, 2, 3);
    EXPECT_EQ(data.UpdatedStarCollected(9), 2);
    EXPECT_EQ(data.UpdateStarCollection(), 0);
}

// `WinLevel` returns the stars of that run alone. Nine perfect landings earn 3, the replay with
// three earns 1: the level keeps its better 3, while the user's total grows by each run, 3 + 1 =
// 4.
TEST_F(LevelProgressManagerTest, AReplayWithFewerStarsKeepsTheSavedStarsButStillAddsThePlaysStars) {
    StartUser();
    StartProgress();
    EXPECT_EQ(WinLevel(1, 101, 9), 3);
    EXPECT_EQ(UserManager::Data()->Stars(), 3);
    EXPECT_EQ(WinLevel(1, 101, 3), 1);
    EXPECT_EQ(LevelProgressManager::Level(1, 101)->StarCollected(), 3);
    EXPECT_EQ(UserManager::Data()->Stars(), 4);
    EXPECT_EQ(SavedLevels(1), (Levels{{101, true}, {102, false}})) << "the entry did not move";
}

// The better run does not edit the entry in place: the old one is removed and the new one
// appended, so 101 now stands behind 102. Code that reads the saved levels must not take their
// order for the order of the world.
TEST_F(LevelProgressManagerTest, AReplayWithAsManyOrMoreStarsReplacesTheEntryAtTheEnd) {
    StartProgress();
    WinLevel(1, 101, 3);
    WinLevel(1, 101, 6);
    EXPECT_EQ(LevelProgressManager::Level(1, 101)->StarCollected(), 2);
    EXPECT_EQ(SavedLevels(1), (Levels{{102, false}, {101, true}}));
    // The moved entry does not make the next unlock skip or repeat a level.
    WinLevel(1, 102, 0);
    // 102 went from 0 stars to 0 stars. An equal result also replaces the entry, which puts 102
    // behind 101 before 103 is appended.
    EXPECT_EQ(SavedLevels(1), (Levels{{101, true}, {102, true}, {103, false}}));
}

// `IsCompleted()` is more than a getter: finding a star on an entry whose flag is false, it sets
// the flag as well. The order of the three checks matters, because the middle one causes the
// change that the last one sees.
TEST_F(LevelProgressManagerTest, ALevelWithAStarCountsAsCompleted) {
    LevelProgressData data(1, 101, 1, 1, 3);
    EXPECT_FALSE(data.IsCompleted_);
    EXPECT_TRUE(data.IsCompleted());
    EXPECT_TRUE(data.IsCompleted_);
}

// Both conditions are tested apart: nine levels, all completed, are not enough, ten are, and a
// further world in the tables that is not unlocked makes the answer false again.
TEST_F(LevelProgressManagerTest, AllLevelsCompleteNeedsEveryWorldWithTenCompletedLevels) {
    std::vector<std::int32_t> nine;
    std::vector<std::int32_t> ten;
    for (std::int32_t i = 1; i <= 9; ++i) nine.push_back(100 + i);
    for (std::int32_t i = 1; i <= 10; ++i) ten.push_back(200 + i);
    tables_.worlds = {{1, nine}};
    InstallTables();
    StartProgress();
    for (std::int32_t id : nine) WinLevel(1, id, 0);
    EXPECT_EQ(LevelProgressManager::CompletedLevelCount(), 9);
    EXPECT_FALSE(LevelProgressManager::AreAllLevelsComplete()) << "nine completed levels";

    RestartProcess();
    // Without this the second half would load the nine-level progress saved by the first half.
    std::filesystem::remove(ProgressFile());
    tables_.worlds = {{1, ten}};
    InstallTables();
    StartProgress();
    for (std::int32_t id : ten) WinLevel(1, id, 0);
    EXPECT_TRUE(LevelProgressManager::AreAllLevelsComplete());
    // Only the tables change here; the saved collection still holds world 1 alone, so the answer
    // must depend on the tables too.
    tables_.worlds = {{1, ten}, {2, {301}}};
    InstallTables();
    EXPECT_FALSE(LevelProgressManager::AreAllLevelsComplete()) << "a world is still locked";
}

// `StartProgress` is left out on purpose, so no collection exists. Queries answer as for a new
// player, and the two calls that would change progress must neither fail nor create a record file.
TEST_F(LevelProgressManagerTest, WithoutACollectionTheQueriesAnswerTheirDefaults) {
    EXPECT_TRUE(LevelProgressManager::IsFirstLevel());
    EXPECT_FALSE(LevelProgressManager::AreAllLevelsComplete());
    EXPECT_EQ(LevelProgressManager::CompletedLevelCount(), 0);
    EXPECT_EQ(LevelProgressManager::LastUnlockedLevel(true), nullptr);
    LevelProgressManager::UpdateLevelProgress(LevelProgressData(1, 101, 1, 3, 3));
    LevelProgressManager::TryUnlockingNewLevel();
    EXPECT_FALSE(std::filesystem::exists(ProgressFile()));
}

TEST_F(LevelProgressManagerTest, ProgressReadsBackEqualInAFreshProcess) {
    StartProgress();
    WinLevel(1, 101, 7);
    WinLevel(1, 102, 0);
    RestartProcess();
    StartProgress();
    EXPECT_EQ(SavedLevels(1), (Levels{{101, true}, {102, true}, {103, false}}));
    EXPECT_EQ(LevelProgressManager::Level(1, 101)->StarCollected(), 2);
    EXPECT_EQ(LevelProgressManager::Level(1, 101)->StarRequirements(),
              (std::vector<std::int32_t>{3, 6, 9}));
    const std::string text = ReadText(ProgressFile());
    // Pins the field names and their order at the start of the stored JSON, so a rename or
    // reordering that would change the record's form shows up here.
    EXPECT_TRUE(
        text.starts_with(R"({"_SavedWorlds":[{"WorldID":1,"SavedLevels":[{"_LevelID":101,)"))
        << text;
}

// A stored text, the entries of world 1 expected after loading it, in order, and a piece of the
// warning that must be logged.
struct DamagedProgressCase {
    const char* name;
    std::string stored;
    Levels world1;
    const char* warning;
};

std::ostream& operator<<(std::ostream& out, const DamagedProgressCase& c) {
    return out << c.name << ": " << c.stored;
}

TEST_F(LevelProgressManagerTest,
       ARecordThatDoesNotReadGivesAFreshProgressOrKeepsWhatReadsWithAWarning) {
    // Text that is unusable as a whole gives a fresh record with 101 open; otherwise only the bad
    // part is dropped. In the wrong-form case `_IsCompleted` is ignored, but the 2 stars that do
    // read still make 101 completed. For a level saved twice one entry remains, at the place of
    // the later one, behind 102. A maximum of 40 lives is brought down to 6.
    const DamagedProgressCase cases[] = {
        {"not JSON",
         "{\"_SavedWorlds\":[",
         {{101, false}},
         "does not read; starting from a fresh one"},
        {"an array", "[]", {{101, false}}, "does not read; starting from a fresh one"},
        {"no world", R"({"_SavedWorlds":[]})", {{101, false}}, "holds no world"},
        {"worlds not a list", R"({"_SavedWorlds":7})", {{101, false}}, "_SavedWorlds"},
        {"a world that is a number",
         R"({"_SavedWorlds":[3,{"WorldID":1,"SavedLevels":[{"_LevelID":101,"_IsCompleted":true},{"_LevelID":102}]}]})",
         {{101, true}, {102, false}},
         "_SavedWorlds[0]"},
        {"a level field of the wrong form",
         R"({"_SavedWorlds":[{"WorldID":1,"SavedLevels":[{"_LevelID":101,"_IsCompleted":"yes","_StarsCollected":2}]}]})",
         {{101, true}},
         "_SavedWorlds[0].SavedLevels[0]._IsCompleted"},
        {"a level saved twice",
         R"({"_SavedWorlds":[{"WorldID":1,"SavedLevels":[{"_LevelID":101,"_IsCompleted":true},{"_LevelID":102},{"_LevelID":101,"_StarsCollected":1}]}]})",
         {{102, false}, {101, true}},
         "level 101 saved twice"},
        {"a world saved twice",
         R"({"_SavedWorlds":[{"WorldID":1,"SavedLevels":[{"_LevelID":101}]},{"WorldID":1,"SavedLevels":[]}]})",
         {{101, false}},
         "world 1 saved twice"},
        {"lives out of range",
         R"({"_SavedWorlds":[{"WorldID":1,"SavedLevels":[{"_LevelID":101,"_MaxLife":40,"_RemainingLife":-2}]}]})",
         {{101, false}},
         "_MaxLife 40 set to 6"},
    };
    for (const DamagedProgressCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c);
        // Drops the collection of the previous case, so that the text written next is what gets
        // loaded.
        RestartProcess();
        WriteText(ProgressFile(), c.stored);
        // Opened before `StartProgress`, because the warnings are logged during the load.
        QoDebugCapture log;
        StartProgress();
        EXPECT_EQ(SavedLevels(1), c.world1);
        EXPECT_TRUE(log.Contains(c.warning)) << ::testing::PrintToString(log.Texts());
        for (const WorldProgressData& world :
             LevelProgressManager::SavedCollection()->SavedWorlds_) {
            for (const LevelProgressDataPtr& level : world.SavedLevels) {
                EXPECT_GE(level->RemainingLife(), 0);
                EXPECT_LE(level->MaxLife(), LevelProgressData::HIGHEST_MAXLIFE_VALUE);
            }
        }
        // The game goes on: an open level can be won and saved.
        LevelProgressDataPtr open = LevelProgressManager::LastUnlockedLevel(true);
        // When everything that was read is complete, as in the wrong-form case, the first call
        // only unlocks 102 and returns null; the second call returns it.
        if (!open)
            open = LevelProgressManager::LastUnlockedLevel(true);
        ASSERT_TRUE(open);
        WinLevel(1, open->LevelID(), 0);
        std::filesystem::remove(ProgressFile());
    }
}

TEST_F(LevelProgressManagerTest, ALevelTheUserCompletedButProgressShowsOpenIsCompletedAtStart) {
    StartUser();
    StartProgress();
    WinLevel(1, 101, 0);
    // The app closed after the user record of the win of 102 was written, before progress.
    UserManager::UpdateAndSaveUserData([](UserData& user) {
        user.CompleteLevel(101);
        user.CompleteLevel(102);
        user.AddPendingCoins("level_complete", 14);
    });
    RestartProcess();
    UserData& user = StartUser();
    StartProgress();
    EXPECT_EQ(SavedLevels(1), (Levels{{101, true}, {102, false}}));
    QoDebugCapture log;
    // Sees that the user has 102 while progress shows it open, completes it, opens 103 and writes
    // the result. True means that something was changed.
    EXPECT_TRUE(LevelProgressManager::CatchUpWithUserData(user));
    EXPECT_EQ(SavedLevels(1), (Levels{{101, true}, {102, true}, {103, false}}));
    EXPECT_TRUE(log.Contains("Level 102 was completed but not saved as completed"));
    RestartProcess();
    StartUser();
    StartProgress();
    EXPECT_EQ(SavedLevels(1), (Levels{{101, true}, {102, true}, {103, false}})) << "it was written";
    // Both records agree by now, so a repeated catch-up has nothing to do and answers false.
    EXPECT_FALSE(LevelProgressManager::CatchUpWithUserData(*UserManager::Data()));
}

TEST_F(LevelProgressManagerTest, ProgressLostToAFreshRecordIsRebuiltFromTheUsersCompletedLevels) {
    UserData& user = StartUser();
    for (std::int32_t id : {101, 102, 103, 201}) user.CompleteLevel(id);
    user.CompleteLevel(301);  // out of order (a redeemed credit): not walked to
    StartProgress();
    // Walks forward from the open level as long as the user has completed it: 101, 102, 103, then
    // 201 in world 2. That opens 202, which the user has not completed, so the walk ends there and
    // world 3 stays locked.
    EXPECT_TRUE(LevelProgressManager::CatchUpWithUserData(user));
    EXPECT_EQ(SavedLevels(1), (Levels{{101, true}, {102, true}, {103, true}}));
    EXPECT_EQ(SavedLevels(2), (Levels{{201, true}, {202, false}}));
    EXPECT_EQ(LevelProgressManager::World(3), nullptr);
}

// The opposite direction: the win is made with no user started, so only progress knows of it, and
// the catch-up must add 101 to the user record and write that record.
TEST_F(LevelProgressManagerTest, ALevelProgressCompletedIsAddedToTheUserRecord) {
    StartProgress();
    WinLevel(1, 101, 0);
    RestartProcess();
    UserData& user = StartUser();
    StartProgress();
    EXPECT_EQ(user.CompletedLevelCount(), 0);
    EXPECT_TRUE(LevelProgressManager::CatchUpWithUserData(user));
    EXPECT_EQ(user.CompletedLevels(), std::vector<std::int32_t>{101});
    RestartProcess();
    EXPECT_EQ(StartUser().CompletedLevels(), std::vector<std::int32_t>{101}) << "it was written";
}

}  // namespace
}  // namespace tovrin::test

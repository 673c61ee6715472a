// Worlds from the "Worlds" table: lookups, failures and the row-order world sequence.

#include "remote/config/levels/WorldsConfigManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/ExceptionThrower.h"
#include "remote/config/levels/WorldDataHelper.h"
#include "tests/remote/config/ConfigTestSupport.h"

namespace tovrin::test {
namespace {

// Builds one table row as a pair of table name and row text. WorldRow("1", "Levels=1;") gives
// "Worlds" and "pk_WorldID=1;Levels=1;". The id is text, so a test can also pass a key that is no
// integer.
std::pair<std::string, std::string> WorldRow(const std::string& id, const std::string& rest) {
    return {"Worlds", "pk_WorldID=" + id + ";" + rest};
}

class WorldsConfigManagerTest : public test::ConfigTest {
  protected:
    /// Worlds 5, 2, 9 in this row order, their WorldOrder 1, 3, 2 (not the row order).
    void UseThreeWorlds() {
        UseFlight({WorldRow("5",
                            "WorldName=Meadow;WorldOrder=1;IsEnabled=1;Color=#7EC850;"
                            "Levels=1,2,3;Background=001;"),
                   WorldRow("2",
                            "WorldName=Peaks;WorldOrder=3;IsEnabled=0;Color=teal;"
                            "Levels=7, 8,,9;Background=003;"),
                   WorldRow("9",
                            "WorldName=Canyon;WorldOrder=2;IsEnabled=1;Color=nope;"
                            "Levels=4;Background=002;")});
    }

    // Returns the message of the exception GetWorld raises, or an empty text when it raises none.
    // Since each expected message below is non-empty, a world that loads by mistake fails the
    // comparison.
    static std::string FailureOf(std::int32_t worldID) {
        try {
            WorldsConfigManager::GetWorld(worldID);
        } catch (const GameException& error) {
            return error.what();
        }
        return "";
    }
};

TEST_F(WorldsConfigManagerTest, BuildsAWorldFromItsRow) {
    AddConfigSystem();
    UseThreeWorlds();
    const std::optional<WorldDefinition> world = WorldsConfigManager::GetWorld(2);
    ASSERT_TRUE(world.has_value());
    EXPECT_EQ(world->WorldID, 2);
    EXPECT_EQ(world->WorldName, "Peaks");
    EXPECT_EQ(world->WorldOrder, 3);
    EXPECT_FALSE(world->IsEnable);
    EXPECT_EQ(world->ColorString, "teal");
    EXPECT_EQ(world->Background, "003");
    // The row text is "7, 8,,9": the space is trimmed and the empty piece dropped.
    EXPECT_EQ(world->Levels, (std::vector<std::int32_t>{7, 8, 9}));
    // World 9 has the colour text "nope", which does not stop the world from loading and shows as
    // white.
    EXPECT_EQ(WorldDataHelper::World(9)->WorldColor(), engine::Color::white());
}

TEST_F(WorldsConfigManagerTest, AnswersNothingForAnUnknownWorld) {
    AddConfigSystem();
    UseThreeWorlds();
    // An id without a row in an existing table is an ordinary empty answer, not an exception as in
    // the cases of the next test.
    EXPECT_FALSE(WorldsConfigManager::GetWorld(4).has_value());
}

TEST_F(WorldsConfigManagerTest, RefusesWorldsItCannotRead) {
    struct Case {
        std::string situation;
        test::FlightRows rows;
        bool system;
        std::string message;
    };
    // The case without a system must stay first, because a system added for a later case remains
    // for the rest of the test. With a system present, an empty level list, a missing column and a
    // missing table all end in the same "have no levels" message.
    const std::vector<Case> cases{
        {"no ConfigSystem",
         {WorldRow("1", "Levels=1;")},
         false,
         "WorldsConfigManager:ERROR - No table named 'Worlds' was found."},
        {"no levels",
         {WorldRow("1", "Levels=;")},
         true,
         "WorldsConfigManager:ERROR - World with id '1', have no levels"},
        {"no Levels column",
         {WorldRow("1", "WorldName=A;")},
         true,
         "WorldsConfigManager:ERROR - World with id '1', have no levels"},
        {"no Worlds table",
         {{"Levels", "pk_LevelID=1;"}},
         true,
         "WorldsConfigManager:ERROR - World with id '1', have no levels"},
        {"a level id that is no integer",
         {WorldRow("1", "Levels=1,two;")},
         true,
         "Input string was not in a correct format."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        UseFlight(c.rows);
        // Adds the system once, at the first case that wants it; later cases find it and just swap
        // the tables.
        if (c.system && !EagerConfigSystem::Current())
            AddConfigSystem();
        EXPECT_EQ(FailureOf(1), c.message);
    }
    // Still uses the tables of the last case, "1,two". With the raiser off "two" is skipped and
    // level 1 remains, which is enough for a world. The answer is stored so that the raiser is on
    // again before the check.
    ExceptionThrower::SetIsEnabled(false);
    const bool answered = WorldsConfigManager::GetWorld(1).has_value();
    ExceptionThrower::SetIsEnabled(true);
    EXPECT_TRUE(answered) << "a bad level id is skipped when the raiser is off";
}

TEST_F(WorldsConfigManagerTest, FollowsTheRowOrderToTheNextWorld) {
    AddConfigSystem();
    UseThreeWorlds();
    struct Case {
        std::int32_t worldID;
        std::int32_t next;
    };
    // By row the sequence is 5, 2, 9; by WorldOrder it would be 5, 9, 2, so the step from 5 to 2
    // tells them apart. 0 stands both for the last world and for an id that has no row, such as 7.
    for (const Case& c : {Case{5, 2}, Case{2, 9}, Case{9, 0}, Case{7, 0}}) {
        EXPECT_EQ(WorldsConfigManager::NextWorldID(c.worldID), c.next) << "after " << c.worldID;
        EXPECT_EQ(WorldDataHelper::NextWorld(c.worldID), c.next) << "after " << c.worldID;
    }
    EXPECT_EQ(WorldsConfigManager::GetWorldCount(), 3);
}

TEST_F(WorldsConfigManagerTest, GivesZeroForANextKeyThatIsNoInteger) {
    AddConfigSystem();
    UseFlight(
        {WorldRow("1", "Levels=1;"), WorldRow("bonus", "Levels=2;"), WorldRow("3", "Levels=3;")});
    // The row after 1 has the key "bonus", which gives 0. The search does not go on to row 3, so a
    // walk by NextWorldID ends here although the count still includes all three rows.
    EXPECT_EQ(WorldsConfigManager::NextWorldID(1), 0);
    EXPECT_EQ(WorldsConfigManager::NextWorldID(3), 0);
    EXPECT_EQ(WorldsConfigManager::GetWorldCount(), 3);
}

TEST_F(WorldsConfigManagerTest, CountsNothingWithoutASystemOrTable) {
    // The tables are there but no system is, so nothing can be read. These calls answer 0 or
    // nothing where GetWorld raises an exception.
    UseThreeWorlds();
    EXPECT_EQ(WorldsConfigManager::GetWorldCount(), 0);
    EXPECT_EQ(WorldsConfigManager::NextWorldID(5), 0);
    EXPECT_FALSE(WorldsConfigManager::GetAllWorlds().has_value());
    AddConfigSystem();
    // Now a system exists but its data has no Worlds table, and the answers stay the same.
    UseFlight({{"Levels", "pk_LevelID=1;"}});
    EXPECT_EQ(WorldsConfigManager::GetWorldCount(), 0);
    EXPECT_EQ(WorldsConfigManager::NextWorldID(5), 0);
}

TEST(WorldDataHelper, MakesAnEmptyProgressRecordOfAWorld) {
    WorldDefinition world(6, 2, "Canyon", true, "", "002");
    // The world gets two levels so that the LevelCount of 0 below proves they are not carried into
    // the record.
    world.UpdateLevelList({11, 12});
    const std::optional<WorldProgressData> data = WorldDataHelper::DataForDefinition(&world);
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(data->WorldID, 6);
    EXPECT_EQ(data->LevelCount(), 0) << "levels join the record as they unlock";
    EXPECT_FALSE(WorldDataHelper::DataForDefinition(nullptr).has_value());
}

}  // namespace
}  // namespace tovrin::test

// Levels from the "Levels" table: lookups, failures, numbering within worlds.

#include "remote/config/levels/LevelConfigManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/ExceptionThrower.h"
#include "remote/config/levels/LevelDataHelper.h"
#include "tests/remote/config/ConfigTestSupport.h"

namespace tovrin::test {
namespace {

/// A level row; `extra` is appended to the row text.
std::pair<std::string, std::string> LevelRow(const std::string& id, const std::string& items,
                                             const std::string& extra = "IsEnabled=1;") {
    // LevelRow("3", "PN(0):PG(0)") gives "pk_LevelID=3;LevelItems=PN(0):PG(0);IsEnabled=1;". An
    // `extra` of one's own replaces the default text, so it must repeat IsEnabled=1 if the level
    // is to load.
    return {"Levels", "pk_LevelID=" + id + ";LevelItems=" + items + ";" + extra};
}

// Its tests put rows into the Levels table, call GetLevel, and look at the definition or at the
// message of the GameException. The LevelDataHelper tests further down do without this fixture,
// since they work on definitions made by hand.
class LevelConfigManagerTest : public test::ConfigTest {
  protected:
    /// GetLevel's failure message, or "" when it succeeded.
    static std::string FailureOf(std::int32_t levelID) {
        // Catches GameException alone; another exception type would fail the test. A call that
        // returns an empty optional without throwing also ends in "".
        try {
            LevelConfigManager::GetLevel(levelID);
        } catch (const GameException& error) {
            return error.what();
        }
        return "";
    }
};

TEST_F(LevelConfigManagerTest, BuildsALevelFromItsRow) {
    AddConfigSystem();
    // The colons split the code into three platforms. The second carries offset 1.5, size "s" and
    // a coin, and the coin is looked up below at that platform's index, 1.
    UseFlight({LevelRow("12", "PN(0):PN(1.5,s)|CC(3)|A0:PG(0)",
                        "LevelName=Cliffs;LevelOrder=4;IsEnabled=1;Life=5;Star1=1;Star2=2;"
                        "Star3=3;")});
    const std::optional<LevelDefinition> level = LevelConfigManager::GetLevel(12);
    ASSERT_TRUE(level.has_value());
    EXPECT_EQ(level->LevelID, 12);
    EXPECT_EQ(level->LevelDescription, "Cliffs");
    EXPECT_EQ(level->LevelOrder, 4);
    EXPECT_EQ(level->Life, 5);
    EXPECT_EQ(level->StarRequirements, (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_FALSE(level->IsEndless);
    // `level` is const, so the platform and coin lists are read from a copy.
    LevelDefinition definition = *level;
    ASSERT_EQ(definition.PlatformList().size(), 3u);
    EXPECT_FLOAT_EQ(definition.PlatformList()[1].VerticalOffset_, 1.5f);
    EXPECT_EQ(definition.PlatformList()[1].Size, "s");
    EXPECT_EQ(definition.PlatformList()[2].PlatformType, PlatformType::Goal);
    EXPECT_EQ(definition.CoinList()[1].LevelItemType, LevelItemType::Coin);
}

TEST_F(LevelConfigManagerTest, FillsMissingColumnsWithZeroAndEmpty) {
    AddConfigSystem();
    // The row has just its ID, items and switch. StarRequirements must still have three entries,
    // each 0, and not be empty.
    UseFlight({LevelRow("3", "PN(0):PG(0)")});
    const std::optional<LevelDefinition> level = LevelConfigManager::GetLevel(3);
    ASSERT_TRUE(level.has_value());
    EXPECT_EQ(level->LevelDescription, "");
    EXPECT_EQ(level->LevelOrder, 0);
    EXPECT_EQ(level->Life, 0);
    EXPECT_EQ(level->StarRequirements, (std::vector<std::int32_t>{0, 0, 0}));
}

TEST_F(LevelConfigManagerTest, RefusesLevelsItCannotLoad) {
    struct Case {
        std::string situation;
        test::FlightRows rows;
        bool system;
        std::string message;
    };
    const std::string items = "PN(0):PG(0)";
    // The case without a ConfigSystem has to stay first: the loop adds a system for the second
    // case and does not take it away again, so a later `false` would run with one. Without a
    // Levels table the message is about IsEnabled, because an absent table answers with an absent
    // row, whose switch reads as off before the level code is looked at.
    const std::vector<Case> cases{
        {"no ConfigSystem", {LevelRow("1", items)}, false, "Cannot find Levels"},
        {"no such row", {LevelRow("2", items)}, true, "Cannot find level with ID: 1"},
        {"switched off",
         {LevelRow("1", items, "IsEnabled=0;")},
         true,
         "Level IsEnabled cannot be false"},
        {"no switch", {LevelRow("1", items, "")}, true, "Level IsEnabled cannot be false"},
        {"switch unreadable",
         {LevelRow("1", items, "IsEnabled=yes;")},
         true,
         "Level IsEnabled cannot be false"},
        {"no Levels table",
         {{"Worlds", "pk_WorldID=1;Levels=1;"}},
         true,
         "Level IsEnabled cannot be false"},
        {"empty level code", {LevelRow("1", "")}, true, "Level LevelItems cannot be empty"},
        {"no level code",
         {{"Levels", "pk_LevelID=1;IsEnabled=1;"}},
         true,
         "Level LevelItems cannot be empty"},
        {"malformed level code",
         {LevelRow("1", "PN(0):PS(1)")},
         true,
         "Index was outside the bounds of the array."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        UseFlight(c.rows);
        // Adds a system once; the cases after that reuse it with their own flight.
        if (c.system && !EagerConfigSystem::Current())
            AddConfigSystem();
        EXPECT_EQ(FailureOf(1), c.message);
    }
}

TEST_F(LevelConfigManagerTest, AnswersNothingWhenTheErrorRaiserIsOff) {
    AddConfigSystem();
    UseFlight({LevelRow("1", "PN(0):PG(0)", "IsEnabled=0;")});
    ExceptionThrower::SetIsEnabled(false);
    const std::optional<LevelDefinition> level = LevelConfigManager::GetLevel(1);
    // The switch is static, so it goes back on right after the call; tests that read failure
    // messages need GetLevel to throw.
    ExceptionThrower::SetIsEnabled(true);
    EXPECT_FALSE(level.has_value());
}

TEST_F(LevelConfigManagerTest, BuildsAFreshDefinitionOnEveryCall) {
    AddConfigSystem();
    UseFlight({LevelRow("1", "PF(0):PG(0)")});
    // Takes a copy that the next line alters. If definitions were shared between calls, `second`
    // would no longer show the Falling type from the row.
    LevelDefinition first = *LevelConfigManager::GetLevel(1);
    first.PlatformList()[0].UpdateItemToSpawnablePlatform();  // as level construction does
    LevelDefinition second = *LevelConfigManager::GetLevel(1);
    EXPECT_EQ(second.PlatformList()[0].PlatformType, PlatformType::Falling);
    UseFlight({LevelRow("1", "PN(2):PG(0)")});
    LevelDefinition third = *LevelConfigManager::GetLevel(1);
    EXPECT_FLOAT_EQ(third.PlatformList()[0].VerticalOffset_, 2.0f) << "a new flight is read";
}

TEST_F(LevelConfigManagerTest, TakesTheLevelDataHelperAsItsEntryPoint) {
    AddConfigSystem();
    UseFlight({LevelRow("8", "PN(0):PG(0)", "IsEnabled=1;LevelName=Eight;")});
    ASSERT_TRUE(LevelDataHelper::Level(8).has_value());
    EXPECT_EQ(LevelDataHelper::Level(8)->LevelDescription, "Eight");
}

// The order is ten for each world before this one plus the place in its list. In world 2, level 31
// stands first and gets 10 + 1 = 11, and level 12 stands third and gets 13. Level 99 is not in the
// list and keeps its 5.
TEST(LevelDataHelper, NumbersLevelsInBlocksOfTenPerWorld) {
    WorldDefinition world(2, 2, "Canyon", true, "", "002");
    world.UpdateLevelList({31, 7, 12});
    struct Case {
        std::int32_t levelID;
        std::int32_t expected;
    };
    for (const Case& c : {Case{31, 11}, Case{7, 12}, Case{12, 13}, Case{99, 5}}) {
        LevelDefinition level;
        level.LevelID = c.levelID;
        level.LevelOrder = 5;
        LevelDataHelper::UpdateLevelOrder(&level, &world);
        EXPECT_EQ(level.LevelOrder, c.expected) << "level " << c.levelID;
    }
}

TEST(LevelDataHelper, LeavesTheOrderWithoutAWorldOrALevel) {
    LevelDefinition level;
    level.LevelID = 1;
    level.LevelOrder = 5;
    LevelDataHelper::UpdateLevelOrder(&level, nullptr);
    EXPECT_EQ(level.LevelOrder, 5);
    WorldDefinition world(1, 1, "", true, "", "");
    world.UpdateLevelList({1});
    LevelDataHelper::UpdateLevelOrder(nullptr, &world);  // nothing to change, nothing fails
    // The same level with a real world does change, from 5 to 0 + 1 = 1, so the unchanged order
    // above was due to the missing world.
    LevelDataHelper::UpdateLevelOrder(&level, &world);
    EXPECT_EQ(level.LevelOrder, 1);
}

TEST(LevelDataHelper, TakesTheFirstPlaceOfARepeatedLevel) {
    WorldDefinition world(3, 3, "", true, "", "");
    // Level 4 has places 1 and 3. World 3 starts after 20, so the first place gives 21 where the
    // last would give 23.
    world.UpdateLevelList({4, 5, 4});
    LevelDefinition level;
    level.LevelID = 4;
    LevelDataHelper::UpdateLevelOrder(&level, &world);
    EXPECT_EQ(level.LevelOrder, 21);
}

TEST(LevelDataHelper, MakesAProgressRecordOfALevel) {
    LevelDefinition level;
    level.LevelID = 14;
    level.LevelOrder = 4;
    level.Life = 5;
    // World ID comes from the argument, the other set values from the definition: Life becomes
    // MaxLife, while stars and remaining lives start at 0.
    const LevelProgressDataPtr data = LevelDataHelper::DataForDefinition(&level, 2);
    // Stops the test on null, because the lines below dereference the pointer.
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->WorldID(), 2);
    EXPECT_EQ(data->LevelID(), 14);
    EXPECT_EQ(data->LevelOrder(), 4);
    EXPECT_EQ(data->StarCollected(), 0);
    EXPECT_EQ(data->MaxLife(), 5);
    EXPECT_EQ(data->RemainingLife(), 0) << "lives come with the attempt copy";
    EXPECT_FALSE(data->IsCompleted());
    EXPECT_EQ(LevelDataHelper::DataForDefinition(nullptr, 2), nullptr);
}

}  // namespace
}  // namespace tovrin::test

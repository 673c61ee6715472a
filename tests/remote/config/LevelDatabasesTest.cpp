// Level databases and the built-in endless level.

#include "content/levels/LevelDatabases.h"

#include <gtest/gtest.h>

#include "content/levels/BuiltInLevelDatabases.h"

namespace tovrin::test {
namespace {

// Builds a level with nothing but its ID set. That is enough here, because the lookups under test
// are checked by ID or by address.
LevelDefinition Level(std::int32_t id) {
    LevelDefinition definition;
    definition.LevelID = id;
    return definition;
}

/// Default holds levels 10, 20, 30; Special holds 5; a second Default database holds 99.
LevelDatabases ThreeDatabases() {
    LevelDatabases databases;
    LevelDatabase defaults;
    defaults.DatabaseID = static_cast<std::int32_t>(LevelDatabaseID::Default);
    defaults.LevelDefinitions = {Level(10), Level(20), Level(30)};
    LevelDatabase special;
    special.DatabaseID = static_cast<std::int32_t>(LevelDatabaseID::Special);
    special.LevelDefinitions = {Level(5)};
    // The copy keeps the Default ID and only its level list is replaced. Level 99 could therefore
    // be found only by a search that goes past the first Default database.
    LevelDatabase shadowed = defaults;
    shadowed.LevelDefinitions = {Level(99)};
    databases.Databases = {defaults, special, shadowed};
    return databases;
}

TEST(LevelDatabase, FindsDefinitionsByIdAndIndex) {
    const LevelDatabases databases = ThreeDatabases();
    const LevelDatabase& database = databases.Databases[0];
    // The assertion ends the test on null, so the next line can dereference the result.
    ASSERT_NE(database.LevelDefinitionWithID(20), nullptr);
    EXPECT_EQ(database.LevelDefinitionWithID(20)->LevelID, 20);
    EXPECT_EQ(database.LevelDefinitionWithID(21), nullptr);
    EXPECT_EQ(database.IndexOfLevelWithID(30), 2);
    EXPECT_EQ(database.IndexOfLevelWithID(31), -1);
    // Three levels give the valid indexes 0 to 2, so -1 and 3 lie just outside each end.
    for (const std::int32_t index : {-1, 3, 1000}) {
        EXPECT_EQ(database.LevelDefinitionWithIndex(index), nullptr) << "index " << index;
    }
    EXPECT_EQ(database.LevelDefinitionWithIndex(0)->LevelID, 10);
}

TEST(LevelDatabase, GivesTheFirstOfRepeatedIds) {
    LevelDatabase database;
    database.LevelDefinitions = {Level(1), Level(2), Level(2)};
    EXPECT_EQ(database.IndexOfLevelWithID(2), 1);
    // Both entries carry ID 2, so comparing IDs could not tell them apart. The address shows that
    // the entry at index 1 was returned, and that the result points into the database's own list
    // instead of to a copy.
    EXPECT_EQ(database.LevelDefinitionWithID(2), &database.LevelDefinitions[1]);
}

TEST(LevelDatabases, TakeTheFirstDatabaseWithAnId) {
    const LevelDatabases databases = ThreeDatabases();
    ASSERT_NE(databases.Database(LevelDatabaseID::Default), nullptr);
    // Databases[0] and Databases[2] share the Default ID, so only the address shows which one was
    // chosen.
    EXPECT_EQ(databases.Database(LevelDatabaseID::Default), &databases.Databases[0]);
    // Level 99 is in Databases[2]. A level missing from the first match is not looked for in a
    // later database with the same ID.
    EXPECT_EQ(databases.LevelWithID(LevelDatabaseID::Default, 99), nullptr);
    EXPECT_EQ(databases.LevelWithIndex(LevelDatabaseID::Special, 0)->LevelID, 5);
}

TEST(LevelDatabases, AnswerNothingForAMissingDatabase) {
    // With no databases at all, the pointer lookups give null and the ID lookup gives -1.
    LevelDatabases databases;
    EXPECT_EQ(databases.Database(LevelDatabaseID::Special), nullptr);
    EXPECT_EQ(databases.LevelWithIndex(LevelDatabaseID::Special, 0), nullptr);
    EXPECT_EQ(databases.LevelWithID(LevelDatabaseID::Special, 5), nullptr);
    EXPECT_EQ(databases.NextLevelAfterLevelWithID(LevelDatabaseID::Special, 5), nullptr);
    EXPECT_EQ(databases.NextLevelIDAfterLevelWithID(LevelDatabaseID::Special, 5), -1);
    EXPECT_EQ(databases.EndlessLevel(), nullptr);
}

TEST(LevelDatabases, StepToTheNextLevel) {
    const LevelDatabases databases = ThreeDatabases();
    struct Case {
        std::int32_t levelID;
        std::int32_t next;
    };
    // Level 30 is the last one and level 11 does not exist. Both give -1, so the result alone does
    // not tell the end of the list from an unknown ID.
    for (const Case& c : {Case{10, 20}, Case{20, 30}, Case{30, -1}, Case{11, -1}}) {
        EXPECT_EQ(databases.NextLevelIDAfterLevelWithID(LevelDatabaseID::Default, c.levelID),
                  c.next)
            << "after level " << c.levelID;
    }
    EXPECT_EQ(databases.NextLevelAfterLevelWithID(LevelDatabaseID::Default, 10),
              &databases.Databases[0].LevelDefinitions[1]);
}

TEST(BuiltInLevelDatabases, SupplyTheEndlessLevelFirstInTheSpecialDatabase) {
    const LevelDatabases databases = BuiltInLevelDatabases::Create();
    // The pointer leads into the databases object above, which has to outlive it.
    const LevelDefinition* endless = databases.EndlessLevel();
    ASSERT_NE(endless, nullptr);
    EXPECT_EQ(endless, databases.LevelWithIndex(LevelDatabaseID::Special, 0));
    EXPECT_TRUE(endless->IsEndless);
    EXPECT_EQ(endless->LevelID, BuiltInLevelDatabases::ENDLESS_LEVEL_ID);
    EXPECT_TRUE(endless->Groups.empty()) << "the endless layout draws from pools, not items";
    EXPECT_TRUE(endless->StarRequirements.empty());
    EXPECT_GE(endless->Life, 1);
    ASSERT_NE(databases.Database(LevelDatabaseID::Default), nullptr);
    // Asking the Default database for the endless level's ID must find nothing, so that ID stays
    // free of clashes with the ordinary levels.
    EXPECT_EQ(
        databases.LevelWithID(LevelDatabaseID::Default, BuiltInLevelDatabases::ENDLESS_LEVEL_ID),
        nullptr);
}

}  // namespace
}  // namespace tovrin::test

/*
 * Routes each level query to one database and lets that database search its own list. A missing
 * database and a missing level give the same answer, so callers cannot tell them apart. Results
 * point into Databases and stay usable only while its vectors are unchanged.
 */
#include "content/levels/LevelDatabases.h"

namespace tovrin {

const LevelDatabase* LevelDatabases::Database(LevelDatabaseID databaseID) const {
    for (const LevelDatabase& database : Databases) {
        if (database.DatabaseID == static_cast<std::int32_t>(databaseID))
            return &database;
    }
    return nullptr;
}

const LevelDefinition* LevelDatabases::LevelWithIndex(LevelDatabaseID databaseID,
                                                      std::int32_t levelIndex) const {
    const LevelDatabase* database = Database(databaseID);
    return database ? database->LevelDefinitionWithIndex(levelIndex) : nullptr;
}

const LevelDefinition* LevelDatabases::LevelWithID(LevelDatabaseID databaseID,
                                                   std::int32_t levelID) const {
    const LevelDatabase* database = Database(databaseID);
    return database ? database->LevelDefinitionWithID(levelID) : nullptr;
}

const LevelDefinition* LevelDatabases::NextLevelAfterLevelWithID(LevelDatabaseID databaseID,
                                                                 std::int32_t levelID) const {
    const LevelDatabase* database = Database(databaseID);
    if (!database)
        return nullptr;
    const std::int32_t index = database->IndexOfLevelWithID(levelID);
    // The test for -1 must come before the addition: an unknown id would otherwise give -1 + 1 = 0
    // and return the first level. After the last level, index + 1 equals the size and the bounds
    // check answers nullptr.
    return index < 0 ? nullptr : database->LevelDefinitionWithIndex(index + 1);
}

std::int32_t LevelDatabases::NextLevelIDAfterLevelWithID(LevelDatabaseID databaseID,
                                                         std::int32_t levelID) const {
    const LevelDefinition* next = NextLevelAfterLevelWithID(databaseID, levelID);
    return next ? next->LevelID : -1;
}

}  // namespace tovrin

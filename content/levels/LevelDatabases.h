#pragma once
// The set of level databases a level manager is given (a data asset). Lookups name the
// database by its LevelDatabaseID; every lookup answers nullptr (or -1) rather than failing.

#include <cstdint>
#include <vector>

#include "content/levels/LevelDatabase.h"

namespace tovrin {

struct LevelDatabases {
    /// The databases in asset order (the asset's field "LevelDatabases").
    std::vector<LevelDatabase> Databases;

    /// The first database with that id, or nullptr.
    const LevelDatabase* Database(LevelDatabaseID databaseID) const;
    const LevelDefinition* LevelWithIndex(LevelDatabaseID databaseID,
                                          std::int32_t levelIndex) const;
    const LevelDefinition* LevelWithID(LevelDatabaseID databaseID, std::int32_t levelID) const;
    /// The definition after the one with `levelID` in its database; nullptr when that one is
    /// the last or is not there.
    const LevelDefinition* NextLevelAfterLevelWithID(LevelDatabaseID databaseID,
                                                     std::int32_t levelID) const;
    /// The id of NextLevelAfterLevelWithID, or -1.
    std::int32_t NextLevelIDAfterLevelWithID(LevelDatabaseID databaseID,
                                             std::int32_t levelID) const;

    /// The endless level: the first definition of the Special database, or nullptr.
    const LevelDefinition* EndlessLevel() const {
        return LevelWithIndex(LevelDatabaseID::Special, 0);
    }
};

}  // namespace tovrin

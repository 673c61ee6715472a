/*
 * Builds the shipped databases from constants in code, with fresh values on every call. Create
 * places EndlessLevel's definition in the special database and returns the whole set by value, so
 * the caller owns it.
 */
#include "content/levels/BuiltInLevelDatabases.h"

#include <string>

namespace tovrin {

LevelDefinition BuiltInLevelDatabases::EndlessLevel() {
    LevelDefinition endless;
    endless.LevelID = ENDLESS_LEVEL_ID;
    endless.LevelOrder = 0;
    endless.Life = 1;
    endless.LevelDescription = std::string(ENDLESS_LEVEL_DESCRIPTION);
    endless.IsEndless = true;
    return endless;
}

LevelDatabases BuiltInLevelDatabases::Create() {
    LevelDatabases databases;
    LevelDatabase defaults;
    defaults.DatabaseID = static_cast<std::int32_t>(LevelDatabaseID::Default);
    defaults.DatabaseDescription = "Levels kept as data assets (the level table is the source)";
    LevelDatabase special;
    special.DatabaseID = static_cast<std::int32_t>(LevelDatabaseID::Special);
    special.DatabaseDescription = "Special modes: the endless level first";
    // LevelDatabases::EndlessLevel reads index 0 of this database, so any further special level
    // must be pushed after this one.
    special.LevelDefinitions.push_back(EndlessLevel());
    databases.Databases.push_back(std::move(defaults));
    databases.Databases.push_back(std::move(special));
    return databases;
}

}  // namespace tovrin

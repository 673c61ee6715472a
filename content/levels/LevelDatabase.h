#pragma once
// A data-asset collection of level definitions, kept beside the level table: the Special
// database supplies the endless level.

#include <cstdint>
#include <string>
#include <vector>

#include "content/LevelDefinition.h"

namespace tovrin {

enum class LevelDatabaseID : std::int32_t {
    Default = 0,
    Special = 1,
};

struct LevelDatabase {
    std::int32_t DatabaseID = 0;  ///< a LevelDatabaseID value
    std::string DatabaseDescription;
    std::vector<LevelDefinition> LevelDefinitions;

    /// The first definition with that id, or nullptr.
    const LevelDefinition* LevelDefinitionWithID(std::int32_t levelID) const;
    /// The definition at `levelIndex`, or nullptr for a negative or too large index.
    const LevelDefinition* LevelDefinitionWithIndex(std::int32_t levelIndex) const;
    /// The position of the first definition with that id, or -1.
    std::int32_t IndexOfLevelWithID(std::int32_t levelID) const;
};

}  // namespace tovrin

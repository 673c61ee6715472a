/*
 * Finds levels by position or by a linear search for the id. Returned pointers refer to elements
 * of LevelDefinitions, so a change to that vector can invalidate them.
 */
#include "content/levels/LevelDatabase.h"

namespace tovrin {

const LevelDefinition* LevelDatabase::LevelDefinitionWithID(std::int32_t levelID) const {
    // A missing id arrives as -1, which the index lookup turns into nullptr.
    return LevelDefinitionWithIndex(IndexOfLevelWithID(levelID));
}

const LevelDefinition* LevelDatabase::LevelDefinitionWithIndex(std::int32_t levelIndex) const {
    if (levelIndex < 0 || static_cast<std::size_t>(levelIndex) >= LevelDefinitions.size())
        return nullptr;
    return &LevelDefinitions[static_cast<std::size_t>(levelIndex)];
}

std::int32_t LevelDatabase::IndexOfLevelWithID(std::int32_t levelID) const {
    for (std::size_t i = 0; i < LevelDefinitions.size(); ++i) {
        if (LevelDefinitions[i].LevelID == levelID)
            return static_cast<std::int32_t>(i);
    }
    return -1;
}

}  // namespace tovrin

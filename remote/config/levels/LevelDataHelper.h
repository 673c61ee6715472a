#pragma once
// The entry points that progress and game flow use for levels: the level of an id, and the
// level's number within its world.

#include <cstdint>
#include <optional>

#include "content/LevelDefinition.h"
#include "content/levels/WorldDefinition.h"

namespace tovrin {

class LevelDataHelper {
  public:
    LevelDataHelper() = delete;

    /// LevelConfigManager::GetLevel.
    static std::optional<LevelDefinition> Level(std::int32_t levelID);

    /// The level's number as the player sees it: worlds count in blocks of ten, so the level
    /// at position i (from 0) of `world`'s list becomes (WorldOrder - 1) * 10 + i + 1. A
    /// level not in the list keeps its order; nothing happens without a level or a world.
    static void UpdateLevelOrder(LevelDefinition* level, const WorldDefinition* world);
};

}  // namespace tovrin

#pragma once
// The entry points that progress and game flow use for levels: the level of an id, its
// progress record, and the level's number within its world.

#include <cstdint>
#include <optional>

#include "content/LevelDefinition.h"
#include "content/levels/WorldDefinition.h"
#include "progress/levelprogress/LevelProgressData.h"

namespace tovrin {

class LevelDataHelper {
  public:
    LevelDataHelper() = delete;

    /// LevelConfigManager::GetLevel.
    static std::optional<LevelDefinition> Level(std::int32_t levelID);

    /// A new progress record of the level in world `worldID`: its id and order, no stars,
    /// max life = its Life (no lives left yet). nullptr without a definition.
    static LevelProgressDataPtr DataForDefinition(const LevelDefinition* definition,
                                                  std::int32_t worldID);

    /// The level's number as the player sees it: worlds count in blocks of ten, so the level
    /// at position i (from 0) of `world`'s list becomes (WorldOrder - 1) * 10 + i + 1. A
    /// level not in the list keeps its order; nothing happens without a level or a world.
    static void UpdateLevelOrder(LevelDefinition* level, const WorldDefinition* world);
};

}  // namespace tovrin

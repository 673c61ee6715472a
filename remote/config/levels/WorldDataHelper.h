#pragma once
// The entry points that progress and game flow use for worlds.

#include <cstdint>
#include <optional>

#include "content/levels/WorldDefinition.h"
#include "progress/levelprogress/WorldProgressData.h"

namespace tovrin {

class WorldDataHelper {
  public:
    WorldDataHelper() = delete;

    /// WorldsConfigManager::GetWorld.
    static std::optional<WorldDefinition> World(std::int32_t worldID);
    /// WorldsConfigManager::NextWorldID.
    static std::int32_t NextWorld(std::int32_t worldId);
    /// A progress record of the world, without saved levels; nothing without a world.
    static std::optional<WorldProgressData> DataForDefinition(const WorldDefinition* definition);
};

}  // namespace tovrin

#include "remote/config/levels/WorldDataHelper.h"

#include "remote/config/levels/WorldsConfigManager.h"

namespace tovrin {

std::optional<WorldDefinition> WorldDataHelper::World(std::int32_t worldID) {
    return WorldsConfigManager::GetWorld(worldID);
}

std::int32_t WorldDataHelper::NextWorld(std::int32_t worldId) {
    return WorldsConfigManager::NextWorldID(worldId);
}

std::optional<WorldProgressData> WorldDataHelper::DataForDefinition(
    const WorldDefinition* definition) {
    if (!definition)
        return std::nullopt;
    return WorldProgressData(definition->WorldID);
}

}  // namespace tovrin

#include "remote/config/levels/LevelDataHelper.h"

#include <algorithm>
#include <memory>

#include "remote/config/levels/LevelConfigManager.h"

namespace tovrin {

std::optional<LevelDefinition> LevelDataHelper::Level(std::int32_t levelID) {
    return LevelConfigManager::GetLevel(levelID);
}

LevelProgressDataPtr LevelDataHelper::DataForDefinition(const LevelDefinition* definition,
                                                        std::int32_t worldID) {
    if (!definition)
        return nullptr;
    return std::make_shared<LevelProgressData>(worldID, definition->LevelID, definition->LevelOrder,
                                               0, definition->Life);
}

void LevelDataHelper::UpdateLevelOrder(LevelDefinition* level, const WorldDefinition* world) {
    if (!level || !world)
        return;
    const auto found = std::find(world->Levels.begin(), world->Levels.end(), level->LevelID);
    if (found == world->Levels.end())
        return;
    const auto position = static_cast<std::int32_t>(found - world->Levels.begin());
    level->LevelOrder = position + world->WorldOrder * 10 - 9;
}

}  // namespace tovrin

/*
 * Joins a world's definition with the player's progress into the plain data that the world panel
 * and its level buttons display. The definition decides which levels appear and in what order;
 * progress adds only the unlocked state and the stars.
 */
#include "ui/levelselect/WorldUIHelper.h"

#include "progress/levelprogress/LevelProgressManager.h"
#include "progress/levelprogress/ProgressContentSource.h"

namespace tovrin {

// The return type is qualified because inside the class the plain name WorldUIData means this
// method.
std::optional<::tovrin::WorldUIData> WorldUIHelper::WorldUIData(std::int32_t worldID) {
    const std::optional<WorldDefinition> world = ProgressContentSource::FindWorld(worldID);
    if (!world)
        return std::nullopt;
    ::tovrin::WorldUIData data;
    data.WorldID = worldID;
    data.WorldName = world->WorldName;
    const WorldProgressData* progress = LevelProgressManager::World(worldID);
    const engine::Color color = world->WorldColor();
    for (std::size_t i = 0; i < world->Levels.size(); ++i) {
        LevelUIData level;
        level.LevelID = world->Levels[i];
        level.WorldID = worldID;
        // World IDs count from 1: world 3's first level has i = 0 and gives 2 * 10 + 0 + 1 = "21".
        level.LevelNumberString = std::to_string((worldID - 1) * 10 + static_cast<int>(i) + 1);
        // A world without progress yields no entries, so its levels all come out locked with zero
        // stars.
        const LevelProgressDataPtr entry = progress ? progress->Level(level.LevelID) : nullptr;
        level.IsUnlocked = entry != nullptr;
        level.StarCount = entry ? entry->StarCollected() : 0;
        level.LevelColor = color;
        data.LevelUIDatas.push_back(std::move(level));
    }
    return data;
}

}  // namespace tovrin

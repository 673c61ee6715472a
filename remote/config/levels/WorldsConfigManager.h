#pragma once
// WorldsConfigManager: the worlds of the "Worlds" table (keyed by the world id in decimal).
// The world sequence is the table's row order: NextWorldID follows the rows, not the
// "WorldOrder" column (which numbers the levels, see LevelDataHelper).

#include <cstdint>
#include <optional>
#include <string_view>

#include "content/levels/WorldDefinition.h"
#include "remote/config/ConfigTableData.h"

namespace tovrin {

class WorldsConfigManager {
  public:
    static constexpr std::string_view TABLE_WORLDS = "Worlds";
    static constexpr std::string_view ROW_WORLD_NAME = "WorldName";
    static constexpr std::string_view ROW_WORLD_ORDER = "WorldOrder";
    static constexpr std::string_view ROW_IS_ENABLED = "IsEnabled";
    static constexpr std::string_view ROW_COLOR = "Color";
    static constexpr std::string_view ROW_LEVELS = "Levels";
    static constexpr std::string_view ROW_BACKGROUND = "Background";

    static constexpr std::string_view ERROR_NULL_TABLE =
        "WorldsConfigManager:ERROR - No table named '{0}' was found.";
    static constexpr std::string_view ERROR_EMPTY_LEVELS =
        "WorldsConfigManager:ERROR - World with id '{0}', have no levels";

    WorldsConfigManager() = delete;

    /// The world with that id; nothing when the table has no such row. Without a
    /// configuration system it raises ERROR_NULL_TABLE, and for a world without levels (as
    /// every world of a flight without the table reads) ERROR_EMPTY_LEVELS, through
    /// ExceptionThrower (answering nothing when the raiser is off). A "Levels" list that is
    /// not a list of integers raises WorldsConfigParser's error.
    static std::optional<WorldDefinition> GetWorld(std::int32_t worldID);

    /// The id of the row after the one keyed `worldID`; 0 for the last row, an unknown id,
    /// a next key that is not an integer, or without a configuration system.
    static std::int32_t NextWorldID(std::int32_t worldID);

    /// The number of world rows; 0 without a configuration system or table.
    static std::int32_t GetWorldCount();

    /// The "Worlds" table (see EagerConfigSystem::GetFlightTableData).
    static std::optional<ConfigTableData> GetAllWorlds();
};

}  // namespace tovrin

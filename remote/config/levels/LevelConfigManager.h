#pragma once
// LevelConfigManager: builds a level from its row of the "Levels" table (keyed by the level id
// in decimal): the level code of "LevelItems" parsed into its item groups, then name, order,
// lives and the three star thresholds from the row. A new definition on every call; nothing
// is cached, so a new flight takes effect at the next level load.
//
// A level that cannot be loaded raises a GameException through ExceptionThrower with one of
// the ERROR_ messages (and a malformed level code raises the level parser's error); with the
// raiser switched off the call answers nothing instead.

#include <cstdint>
#include <optional>
#include <string_view>

#include "content/LevelDefinition.h"
#include "remote/config/ConfigTableRowData.h"

namespace tovrin {

class LevelConfigManager {
  public:
    static constexpr std::string_view TABLE_LEVELS = "Levels";
    /// The key column (its values are the level ids in decimal).
    static constexpr std::string_view ROW_LEVEL_ID = "pk_LevelID";
    static constexpr std::string_view ROW_LEVEL_NAME = "LevelName";
    static constexpr std::string_view ROW_LEVEL_ORDER = "LevelOrder";
    static constexpr std::string_view ROW_IS_ENABLED = "IsEnabled";
    static constexpr std::string_view ROW_LEVEL_ITEMS = "LevelItems";
    static constexpr std::string_view ROW_LIFE = "Life";
    static constexpr std::string_view ROW_STAR_1 = "Star1";
    static constexpr std::string_view ROW_STAR_2 = "Star2";
    static constexpr std::string_view ROW_STAR_3 = "Star3";

    /// No configuration system.
    static constexpr std::string_view ERROR_NO_TABLE = "Cannot find Levels";
    /// The table has no row for the id ({0}).
    static constexpr std::string_view ERROR_NO_LEVEL = "Cannot find level with ID: {0}";
    /// The row's "IsEnabled" is false or missing (also what a flight without the table gives).
    static constexpr std::string_view ERROR_DISABLED = "Level IsEnabled cannot be false";
    static constexpr std::string_view ERROR_EMPTY_ITEMS = "Level LevelItems cannot be empty";

    LevelConfigManager() = delete;

    /// The level with that id, built from its row (see the file comment for failures).
    static std::optional<LevelDefinition> GetLevel(std::int32_t levelID);

    /// Sets LevelID, LevelDescription ("LevelName", empty when missing), LevelOrder
    /// ("LevelOrder", 0) and Life ("Life", 0) from `level`.
    static void UpdateDefinition(LevelDefinition& definition, const ConfigTableRowData& level,
                                 std::int32_t levelID);

    /// Kept for callers of the original interface; changes nothing (GetLevel sets the stars).
    static void UpdateStarData(LevelDefinition& definition, std::int32_t star1, std::int32_t star2,
                               std::int32_t star3);
};

}  // namespace tovrin

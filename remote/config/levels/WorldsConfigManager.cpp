#include "remote/config/levels/WorldsConfigManager.h"

#include <string>

#include "content/levels/WorldsConfigParser.h"
#include "frame/ExceptionThrower.h"
#include "frame/TextFormat.h"
#include "remote/FlightValueConverter.h"
#include "remote/config/EagerConfigSystem.h"

namespace tovrin {

std::optional<WorldDefinition> WorldsConfigManager::GetWorld(std::int32_t worldID) {
    const std::optional<ConfigTableData> table = GetAllWorlds();
    if (!table) {
        ExceptionThrower::Throw(FormatText(ERROR_NULL_TABLE, {TABLE_WORLDS}));
        return std::nullopt;
    }
    const std::optional<ConfigTableRowData> row = table->GetRowData(std::to_string(worldID));
    if (!row)
        return std::nullopt;
    const std::string levels = row->GetValue<std::string>(ROW_LEVELS, "");
    if (levels.empty()) {
        ExceptionThrower::Throw(FormatText(ERROR_EMPTY_LEVELS, {worldID}));
        return std::nullopt;
    }
    WorldDefinition world(
        worldID, row->GetValue<std::int32_t>(ROW_WORLD_ORDER, 0),
        row->GetValue<std::string>(ROW_WORLD_NAME, ""), row->GetValue<bool>(ROW_IS_ENABLED, false),
        row->GetValue<std::string>(ROW_COLOR, ""), row->GetValue<std::string>(ROW_BACKGROUND, ""));
    world.UpdateLevelList(WorldsConfigParser::Parse(levels));
    return world;
}

std::int32_t WorldsConfigManager::NextWorldID(std::int32_t worldID) {
    const std::optional<ConfigTableData> table = GetAllWorlds();
    if (!table)
        return 0;
    const std::string key = std::to_string(worldID);
    const auto rows = table->Rows();
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
        if (rows[i] && rows[i]->PrimaryKey() == key) {
            if (!rows[i + 1])
                return 0;
            std::int32_t next = 0;
            std::string error;
            return FlightValueConverter::Convert(rows[i + 1]->PrimaryKey(), next, error) ? next : 0;
        }
    }
    return 0;
}

std::int32_t WorldsConfigManager::GetWorldCount() {
    const std::optional<ConfigTableData> table = GetAllWorlds();
    return table ? static_cast<std::int32_t>(table->Count()) : 0;
}

std::optional<ConfigTableData> WorldsConfigManager::GetAllWorlds() {
    return EagerConfigSystem::GetFlightTableData(TABLE_WORLDS);
}

}  // namespace tovrin

#include "remote/config/PlayerConfigValue.h"

#include "remote/config/EagerConfigSystem.h"

namespace tovrin {

std::optional<PlayerConfig> PlayerConfigValue::GetPlayerConfig(std::string_view playerID) {
    const std::optional<ConfigTableData> table =
        EagerConfigSystem::GetFlightTableData(PlayerConfigKeys::TABLE_NAME);
    if (!table)
        return std::nullopt;
    const std::optional<ConfigTableRowData> row = table->GetRowData(playerID);
    // A flight without the table has no row either: the caller keeps its built-in data.
    if (!row || !row->HasRow())
        return std::nullopt;
    PlayerConfig config;
    config.PlayerID = std::string(playerID);
    config.PlayerName = row->GetValue<std::string>(CHARACTER_NAME, "");
    config.IsEnabled = row->GetValue<bool>(PlayerConfigKeys::IS_ENABLED, false);
    return config;
}

}  // namespace tovrin

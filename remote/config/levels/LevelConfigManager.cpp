#include "remote/config/levels/LevelConfigManager.h"

#include <string>

#include "content/LevelConfigParser.h"
#include "frame/ExceptionThrower.h"
#include "frame/TextFormat.h"
#include "remote/config/EagerConfigSystem.h"

namespace tovrin {
namespace {

/// Raises `message`; reached past the raise only when the raiser is off.
std::optional<LevelDefinition> Fail(std::string_view message) {
    ExceptionThrower::Throw(std::string(message));
    return std::nullopt;
}

}  // namespace

std::optional<LevelDefinition> LevelConfigManager::GetLevel(std::int32_t levelID) {
    const std::optional<ConfigTableData> table =
        EagerConfigSystem::GetFlightTableData(TABLE_LEVELS);
    if (!table)
        return Fail(ERROR_NO_TABLE);
    const std::optional<ConfigTableRowData> row = table->GetRowData(std::to_string(levelID));
    if (!row)
        return Fail(FormatText(ERROR_NO_LEVEL, {levelID}));
    if (!row->GetValue<bool>(ROW_IS_ENABLED, false))
        return Fail(ERROR_DISABLED);
    const std::string levelItems = row->GetValue<std::string>(ROW_LEVEL_ITEMS, "");
    if (levelItems.empty())
        return Fail(ERROR_EMPTY_ITEMS);

    LevelDefinition definition = LevelConfigParser::Parse(levelItems);
    UpdateDefinition(definition, *row, levelID);
    definition.SetupStarRequirements(row->GetValue<std::int32_t>(ROW_STAR_1, 0),
                                     row->GetValue<std::int32_t>(ROW_STAR_2, 0),
                                     row->GetValue<std::int32_t>(ROW_STAR_3, 0));
    return definition;
}

void LevelConfigManager::UpdateDefinition(LevelDefinition& definition,
                                          const ConfigTableRowData& level, std::int32_t levelID) {
    definition.LevelID = levelID;
    definition.LevelDescription = level.GetValue<std::string>(ROW_LEVEL_NAME, "");
    definition.LevelOrder = level.GetValue<std::int32_t>(ROW_LEVEL_ORDER, 0);
    definition.Life = level.GetValue<std::int32_t>(ROW_LIFE, 0);
}

void LevelConfigManager::UpdateStarData(LevelDefinition& /*definition*/, std::int32_t /*star1*/,
                                        std::int32_t /*star2*/, std::int32_t /*star3*/) {}

}  // namespace tovrin

#include "gameplay/flow/GameplayContentSources.h"

#include "frame/EventCenter.h"
#include "gameplay/flow/FlowLinksInternal.h"
#include "gameplay/flow/GameSession.h"
#include "gameplay/flow/MultipleCharacterManager.h"
#include "progress/levelprogress/ProgressContentSource.h"
#include "progress/levelprogress/ProgressionHelper.h"
#include "progress/user/ProgressConfigSource.h"
#include "remote/OnFlightDownloadedEvent.h"
#include "remote/config/EagerConfigSystem.h"
#include "remote/config/GameConfigValue.h"
#include "remote/config/levels/WorldsConfigManager.h"

namespace tovrin {

void GameplayContentSources::Install() {
    ProgressConfigSource config;
    config.IntValue = [](std::string_view key, std::int32_t defaultValue) {
        return EagerConfigSystem::GetFlightValue<std::int32_t>(
            GameConfigValue::TABLE_NAME, key, GameConfigValue::COLUMN_NAME, defaultValue);
    };
    config.TextValue = [](std::string_view key, std::string defaultValue) {
        return EagerConfigSystem::GetFlightValue<std::string>(GameConfigValue::TABLE_NAME, key,
                                                              GameConfigValue::COLUMN_NAME,
                                                              std::move(defaultValue));
    };
    ProgressConfigSource::Install(std::move(config));

    ProgressContentSource content;
    content.World = [](std::int32_t worldID) { return FlowLinks::FindWorld(worldID); };
    content.NextWorldID = [](std::int32_t worldID) {
        return WorldsConfigManager::NextWorldID(worldID);
    };
    content.WorldCount = [] { return WorldsConfigManager::GetWorldCount(); };
    content.Level = [](std::int32_t levelID) { return FlowLinks::FindLevel(levelID); };
    content.SessionPerfectLandingCount = [] { return GameSessionManager::PerfectLandingCount(); };
    content.GenerateCharacters = [](std::int32_t maxLife) {
        MultipleCharacterManager::GenerateSkins(maxLife);
    };
    ProgressContentSource::Install(std::move(content));

    ProgressionTableSource progression;
    progression.ReadTable = []() -> std::optional<std::vector<ProgressionTableRow>> {
        const std::optional<ConfigTableData> table =
            EagerConfigSystem::GetFlightTableData(ProgressionHelper::TABLE_NAME);
        if (!table || !table->HasTable())
            return std::nullopt;
        std::vector<ProgressionTableRow> rows;
        for (const std::optional<ConfigTableRowData>& row : table->Rows()) {
            if (!row || !row->RowData())
                continue;
            ProgressionTableRow cells;
            for (const auto& [column, value] : row->RowData()->Data()) cells[column] = value;
            rows.push_back(std::move(cells));
        }
        return rows;
    };
    progression.OnTablesUpdated = [](std::function<void()> reload) {
        EventCenter::RegisterEvent<OnFlightDownloadedEvent>(EventCallback(std::move(reload)));
    };
    ProgressionTableSource::Install(std::move(progression));
}

}  // namespace tovrin

#include "gameplay/flow/LevelLaunchRequest.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <variant>

#include "content/LevelConfigParser.h"
#include "engine/core/Engine.h"
#include "frame/QoDebug.h"
#include "gameplay/flow/FlowLinksInternal.h"
#include "progress/levelprogress/LevelProgressListener.h"
#include "progress/levelprogress/LevelProgressManager.h"
#include "remote/config/levels/WorldsConfigManager.h"

namespace tovrin {
namespace {

/// The live engine's request and the trial it started: a launch queued for one engine never
/// reaches the next.
struct RequestState {
    std::variant<std::monostate, std::int32_t, std::string> pending;
    std::optional<LaunchLevel> trial;
};

RequestState& State() {
    return engine::CurrentExtension<RequestState>();
}

std::optional<LaunchLevel> Fail(const std::string& reason) {
    QoDebug::LogError(LevelLaunchRequest::TAG, "The requested level cannot be started: " + reason);
    return std::nullopt;
}

/// The world of the worlds table that lists `levelID`, or 0.
std::int32_t WorldListing(std::int32_t levelID) {
    const std::optional<ConfigTableData> worlds = WorldsConfigManager::GetAllWorlds();
    if (!worlds)
        return 0;
    for (const std::optional<ConfigTableRowData>& row : worlds->Rows()) {
        if (!row)
            continue;
        std::int32_t worldID = 0;
        const std::string key = row->PrimaryKey();
        const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), worldID);
        if (error != std::errc() || end != key.data() + key.size())
            continue;
        if (const std::optional<WorldDefinition> world = FlowLinks::FindWorld(worldID)) {
            if (std::find(world->Levels.begin(), world->Levels.end(), levelID) !=
                world->Levels.end())
                return worldID;
        }
    }
    return 0;
}

LaunchLevel TrialOf(LevelDefinition definition) {
    LaunchLevel launch;
    launch.Progress =
        std::make_shared<LevelProgressData>(LevelLaunchRequest::TRIAL_WORLD_ID, definition.LevelID,
                                            definition.LevelOrder, 0, definition.Life);
    launch.Definition = std::move(definition);
    launch.IsTrial = true;
    return launch;
}

std::optional<LaunchLevel> ResolveLevel(std::int32_t levelID) {
    std::string reason;
    std::optional<LevelDefinition> definition = FlowLinks::FindLevel(levelID, &reason);
    if (!definition)
        return Fail("level " + std::to_string(levelID) + ": " + reason);
    const std::int32_t worldID = WorldListing(levelID);
    if (LevelProgressDataPtr saved = LevelProgressManager::Level(worldID, levelID)) {
        return LaunchLevel{std::move(*definition), saved, false};
    }
    return TrialOf(std::move(*definition));
}

std::optional<LaunchLevel> ResolveCode(const std::string& levelCode) {
    LevelDefinition definition;
    try {
        definition = LevelConfigParser::Parse(levelCode);
    } catch (const std::exception& error) {
        return Fail("the level code does not read: " + std::string(error.what()));
    }
    definition.LevelID = LevelLaunchRequest::CODE_LEVEL_ID;
    definition.LevelOrder = 1;
    definition.LevelDescription = LevelLaunchRequest::CODE_LEVEL_NAME;
    return TrialOf(std::move(definition));
}

}  // namespace

void LevelLaunchRequest::RequestLevel(std::int32_t levelID) {
    State().pending = levelID;
}

void LevelLaunchRequest::RequestLevelCode(std::string levelCode) {
    State().pending = std::move(levelCode);
}

bool LevelLaunchRequest::IsPending() {
    return !std::holds_alternative<std::monostate>(State().pending);
}

std::optional<LaunchLevel> LevelLaunchRequest::Take() {
    RequestState& state = State();
    const auto pending = std::exchange(state.pending, std::monostate{});
    std::optional<LaunchLevel> launch;
    if (const auto* levelID = std::get_if<std::int32_t>(&pending))
        launch = ResolveLevel(*levelID);
    if (const auto* code = std::get_if<std::string>(&pending))
        launch = ResolveCode(*code);
    state.trial.reset();
    if (launch && launch->IsTrial)
        state.trial = *launch;
    return launch;
}

const LaunchLevel* LevelLaunchRequest::ActiveTrial(std::int32_t levelID) {
    const std::optional<LaunchLevel>& trial = State().trial;
    return trial && trial->Definition.LevelID == levelID ? &*trial : nullptr;
}

bool LevelLaunchRequest::IsTrialAttempt() {
    const LevelProgressDataPtr& attempt = LevelProgressListener::Data();
    return attempt && State().trial && attempt->WorldID() == TRIAL_WORLD_ID &&
           attempt->LevelID() == State().trial->Definition.LevelID;
}

}  // namespace tovrin

/*
 * Moves progress between the object store and memory, and builds a starting state when the store
 * has none to offer. LoadData reads the record under the path given to SetFilePath, corrects it,
 * and falls back to InitialProgress, which takes world 1 and its first level from
 * ProgressContentSource. SetFilePath and ProgressContentSource::Install therefore have to come
 * before LoadData: without the readers a fresh start gives an empty collection.
 */
#include "progress/levelprogress/ProgressSaveLoadManager.h"

#include "engine/core/Engine.h"
#include "frame/QoDebug.h"
#include "progress/SaveGameSystem.h"
#include "progress/levelprogress/LevelProgressJsonInternal.h"
#include "progress/levelprogress/ProgressContentSource.h"

namespace tovrin {
namespace {

constexpr std::int32_t kFirstWorldID = 1;

/// The progress file of the engine's run.
struct RunProgressPath {
    std::string path;
};

std::string& StoredPath() {
    return engine::CurrentExtension<RunProgressPath>().path;
}

}  // namespace

std::optional<WorldProgressData> WorldProgressDataHelper::InitialWorldData(std::int32_t worldID) {
    const std::optional<WorldDefinition> world = ProgressContentSource::FindWorld(worldID);
    // front() on an empty list is undefined, so the list is tested before its first level is
    // looked up.
    if (!world || world->Levels.empty())
        return std::nullopt;
    const std::optional<LevelDefinition> level =
        ProgressContentSource::FindLevel(world->Levels.front());
    if (!level)
        return std::nullopt;
    WorldProgressData data(worldID);
    data.SavedLevels.push_back(std::make_shared<LevelProgressData>(
        worldID, level->LevelID, level->LevelOrder, 0, level->Life));
    return data;
}

const std::string& ProgressSaveLoadManager::Path() {
    return StoredPath();
}

void ProgressSaveLoadManager::SetFilePath(const std::string& path) {
    StoredPath() = path;
}

WorldProgressCollection ProgressSaveLoadManager::LoadData() {
    StoredRecordState state = StoredRecordState::Missing;
    // The fallback is an empty collection, not InitialProgress, so the single test after Sanitize
    // covers a missing record, an unreadable one and one without worlds.
    WorldProgressCollection collection = LoadStoredRecord(TAG, Path(), WorldProgressCollection{},
                                                          &ReadWorldProgressCollection, &state);
    for (const std::string& fix : collection.Sanitize()) {
        QoDebug::LogWarning(TAG, "The stored record was corrected: " + fix);
    }
    // A missing record is normal on a first start, so the warning is kept for a record that was
    // read but held no world.
    if (collection.SavedWorlds_.empty()) {
        // Nothing stored, or nothing usable: start as a fresh install.
        if (state == StoredRecordState::Read)
            QoDebug::LogWarning(TAG, "The stored record holds no world; starting from a fresh one");
        collection = InitialProgress();
    }
    return collection;
}

bool ProgressSaveLoadManager::SaveData(const WorldProgressCollection& collection) {
    return SaveGameSystem::WriteValue(Path(), collection);
}

WorldProgressCollection ProgressSaveLoadManager::InitialProgress() {
    WorldProgressCollection collection;
    if (std::optional<WorldProgressData> first =
            WorldProgressDataHelper::InitialWorldData(kFirstWorldID))
        collection.AddNewWorld(std::move(*first));
    return collection;
}

}  // namespace tovrin

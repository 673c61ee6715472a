/*
 * Keeps the loaded progress collection of the current engine run, answers queries on it, and
 * unlocks the next level or world as levels are completed. Init must come first, then LoadData;
 * until a load has stored a collection, lookups answer null and updates do nothing. A finished
 * attempt passes through CompleteLevel into UpdateLevelProgress, which stores it, unlocks what
 * follows and saves. CatchUpWithUserData brings this record and the user's own list of completed
 * levels into agreement.
 */
#include "progress/levelprogress/LevelProgressManager.h"

#include <optional>

#include "engine/core/Engine.h"
#include "frame/ExceptionThrower.h"
#include "frame/QoDebug.h"
#include "progress/levelprogress/LevelProgressLoadCompleteEvent.h"
#include "progress/levelprogress/ProgressContentSource.h"
#include "progress/levelprogress/ProgressSaveLoadManager.h"
#include "progress/user/UserData.h"
#include "progress/user/UserManager.h"

namespace tovrin {
namespace {

struct ManagerState {
    bool initialized = false;
    std::optional<WorldProgressCollection> collection;
    /// What LoadData hands out, with the raiser off, before Init: empty progress that no
    /// manager saves.
    WorldProgressCollection detached;
};

ManagerState& State() {
    return engine::CurrentExtension<ManagerState>();
}

/// Guards against a table that makes unlocking go round in circles.
constexpr int kMaxCatchUpSteps = 10000;

/// Completes every saved, still open level that `user` has completed; true when any.
bool CompleteLevelsTheUserCompleted(WorldProgressCollection& collection, const UserData& user) {
    bool changed = false;
    for (WorldProgressData& world : collection.SavedWorlds_) {
        for (const LevelProgressDataPtr& level : world.SavedLevels) {
            if (!level->IsCompleted() && user.IsLevelCompleted(level->LevelID())) {
                QoDebug::LogWarning(LevelProgressManager::TAG,
                                    "Level " + std::to_string(level->LevelID()) +
                                        " was completed but not saved as completed; catching up");
                // Sets only the completion flag; the level's stars stay as they were.
                level->CompleteLevel();
                changed = true;
            }
        }
    }
    return changed;
}

}  // namespace

void LevelProgressManager::Init(const std::string& path) {
    // A second call is ignored, so the first path stays in use.
    if (State().initialized)
        return;
    State().initialized = true;
    ProgressSaveLoadManager::SetFilePath(path);
}

bool LevelProgressManager::IsInitialized() {
    return State().initialized;
}

WorldProgressCollection& LevelProgressManager::LoadData() {
    if (!State().initialized) {
        ExceptionThrower::Throw(ERROR_LOAD_NOT_INITIALIZED);
        WorldProgressCollection& detached = State().detached;
        // Reset on each call, so changes an earlier caller made to this object do not show up
        // again.
        detached = WorldProgressCollection{};
        return detached;
    }
    // Stored before the observers are notified, so those that query the manager see the new
    // record. A reload replaces the whole collection, so pointers from World or LastSavedWorld
    // must be fetched again.
    State().collection = ProgressSaveLoadManager::LoadData();
    LevelProgressLoadCompleteEvent::NotifyObservers();
    return *State().collection;
}

bool LevelProgressManager::SaveData() {
    if (!State().initialized) {
        ExceptionThrower::Throw(ERROR_SAVE_NOT_INITIALIZED);
        return false;
    }
    // Answers false when nothing has been loaded yet, without touching the storage.
    return State().collection && ProgressSaveLoadManager::SaveData(*State().collection);
}

WorldProgressCollection* LevelProgressManager::SavedCollection() {
    return State().collection ? &*State().collection : nullptr;
}

void LevelProgressManager::UpdateLevelProgress(const LevelProgressData& data) {
    WorldProgressCollection* collection = SavedCollection();
    if (!collection)
        return;
    collection->UpdateProgress(data);
    // Runs before the save, so a newly unlocked level is written together with the result that
    // opened it.
    PostLevelUpdateAction();
    SaveData();
}

LevelProgressDataPtr LevelProgressManager::LastUnlockedLevel(bool unlockNextLevelIfAvailable) {
    const WorldProgressData* world = LastSavedWorld();
    if (!world)
        return nullptr;
    if (LevelProgressDataPtr open = world->LastUnlockedLevel())
        return open;
    // The answer is null even when this unlocks a level; only a later call can return it.
    if (unlockNextLevelIfAvailable)
        TryUnlockingNewLevel();
    return nullptr;
}

LevelProgressDataPtr LevelProgressManager::Level(std::int32_t worldID, std::int32_t levelID) {
    const WorldProgressData* world = World(worldID);
    return world ? world->Level(levelID) : nullptr;
}

WorldProgressData* LevelProgressManager::World(std::int32_t worldID) {
    WorldProgressCollection* collection = SavedCollection();
    return collection ? collection->ProgressData(worldID) : nullptr;
}

WorldProgressData* LevelProgressManager::LastSavedWorld() {
    WorldProgressCollection* collection = SavedCollection();
    return collection ? collection->LastWorld() : nullptr;
}

std::int32_t LevelProgressManager::CompletedLevelCount() {
    const WorldProgressCollection* collection = SavedCollection();
    return collection ? collection->CompletedLevelCount() : 0;
}

bool LevelProgressManager::IsFirstLevel() {
    const WorldProgressCollection* collection = SavedCollection();
    // Without a loaded record the player counts as being on the first level, whereas
    // AreAllLevelsComplete answers false in that case.
    return !collection || collection->IsInitialLevel();
}

bool LevelProgressManager::AreAllLevelsComplete() {
    const WorldProgressCollection* collection = SavedCollection();
    return collection && collection->AreAllWorldsComplete(ProgressContentSource::CountWorlds());
}

void LevelProgressManager::TryUnlockingNewLevel() {
    WorldProgressData* world = LastSavedWorld();
    if (!world)
        return;
    const std::optional<WorldDefinition> definition =
        ProgressContentSource::FindWorld(world->WorldID);
    if (!definition)
        return;
    // The number of saved levels doubles as the index of the next one, which assumes levels are
    // saved in definition order without gaps. With 3 of 5 saved, Levels[3] is the fourth level;
    // with 5 saved, 5 < 6 holds and the next world is tried instead.
    const std::int32_t saved = world->LevelCount();
    if (definition->LevelCount() < saved + 1) {
        TryUnlockingANewWorld(world->WorldID);
        return;
    }
    const std::int32_t levelID = definition->Levels[static_cast<std::size_t>(saved)];
    const std::optional<LevelDefinition> level = ProgressContentSource::FindLevel(levelID);
    if (!level)
        return;
    // The collection exists here, since LastSavedWorld found a world in it. The change is made in
    // memory only; UpdateLevelProgress and CatchUpWithUserData save afterwards.
    SavedCollection()->UpdateProgress(
        LevelProgressData(world->WorldID, levelID, level->LevelOrder, 0, level->Life));
}

bool LevelProgressManager::TryUnlockingANewWorld(std::int32_t worldID) {
    WorldProgressCollection* collection = SavedCollection();
    const std::int32_t next = ProgressContentSource::FindNextWorldID(worldID);
    // A next id of 0 means no world follows. A world already in the record is not added again,
    // which would duplicate it.
    if (!collection || next == 0 || collection->ProgressData(next))
        return false;
    std::optional<WorldProgressData> world = WorldProgressDataHelper::InitialWorldData(next);
    if (!world)
        return false;
    collection->AddNewWorld(std::move(*world));
    return true;
}

void LevelProgressManager::PostLevelUpdateAction() {
    // Unlocks only when the last saved world has no open level.
    if (!LastUnlockedLevel(false))
        TryUnlockingNewLevel();
}

std::int32_t LevelProgressManager::CompleteLevel(LevelProgressData& attempt) {
    // Completion and stars are set on the attempt first, because UpdateLevelProgress passes it to
    // the collection and then decides from there what to unlock.
    attempt.CompleteLevel();
    const std::int32_t added = attempt.UpdateStarCollection();
    UserManager::UpdateUserData([added](UserData& user) { user.IncreaseStars(added); });
    UpdateLevelProgress(attempt);
    return added;
}

bool LevelProgressManager::CatchUpWithUserData(UserData& user) {
    WorldProgressCollection* collection = SavedCollection();
    if (!collection)
        return false;
    // First direction: levels completed in the record but not for the user are completed for the
    // user. The loop further down goes the other way.
    bool userChanged = false;
    for (const WorldProgressData& world : collection->SavedWorlds_) {
        for (const LevelProgressDataPtr& level : world.SavedLevels) {
            if (level->IsCompleted() && !user.IsLevelCompleted(level->LevelID())) {
                user.CompleteLevel(level->LevelID());
                userChanged = true;
            }
        }
    }
    bool progressChanged = false;
    // Completing a level can unlock one the user has also completed, so passes repeat until one
    // changes nothing. If the user completed levels 1 to 3 and only 1 is saved, still open, three
    // passes complete them in turn and a fourth ends the loop.
    for (int step = 0; step < kMaxCatchUpSteps; ++step) {
        if (!CompleteLevelsTheUserCompleted(*SavedCollection(), user))
            break;
        progressChanged = true;
        PostLevelUpdateAction();
    }
    if (progressChanged)
        SaveData();
    // Saves only when this is the object UserManager itself holds; for another UserData, saving is
    // left to the caller.
    if (userChanged && UserManager::Data() == &user)
        UserManager::SaveData();
    return progressChanged || userChanged;
}

}  // namespace tovrin

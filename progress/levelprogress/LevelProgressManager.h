#pragma once
// LevelProgressManager: the unlocked and completed levels and worlds, loaded once when the
// gameplay scene starts and written after every level completion. Levels are played in the
// order their world lists them; completing the last unlocked level of the newest world
// unlocks its next level, and completing a world's last level unlocks the first level of the
// next world of the worlds table.
//
// Pointers to worlds (World, LastSavedWorld) are for the moment of the call: unlocking a world
// may move them. Levels are shared objects (LevelProgressDataPtr) and stay valid.

#include <cstdint>
#include <string>

#include "progress/levelprogress/WorldProgressData.h"

namespace tovrin {

class UserData;

class LevelProgressManager {
  public:
    static constexpr const char* TAG = "Progress";
    static constexpr const char* ERROR_LOAD_NOT_INITIALIZED = "Manager was not initialized";
    static constexpr const char* ERROR_SAVE_NOT_INITIALIZED = "Manager was not Initialized";

    LevelProgressManager() = delete;

    /// Names the record's identifier (ProgressSaveLoadManager::Path), once.
    static void Init(const std::string& path);
    static bool IsInitialized();
    /// Reads the collection (see ProgressSaveLoadManager::LoadData), keeps it and raises
    /// LevelProgressLoadCompleteEvent. Before Init it raises "Manager was not initialized"
    /// through ExceptionThrower (answering an empty detached collection when the raiser is
    /// off).
    static WorldProgressCollection& LoadData();
    /// Writes the collection now. Before Init: "Manager was not Initialized". False without
    /// a collection or when the write failed.
    static bool SaveData();
    /// The loaded collection, or nullptr.
    static WorldProgressCollection* SavedCollection();

    /// Saves `data` into its world(s), unlocks what follows (PostLevelUpdateAction) and
    /// writes the collection. Nothing without a collection.
    static void UpdateLevelProgress(const LevelProgressData& data);
    /// The last saved level of the newest world that is not completed. When every saved
    /// level is completed: with `unlockNextLevelIfAvailable`, unlocks the next level (or
    /// world) and still answers null for this call; without, null.
    static LevelProgressDataPtr LastUnlockedLevel(bool unlockNextLevelIfAvailable);
    static LevelProgressDataPtr Level(std::int32_t worldID, std::int32_t levelID);
    static WorldProgressData* World(std::int32_t worldID);
    static WorldProgressData* LastSavedWorld();
    /// Completed levels over all worlds (0 without a collection).
    static std::int32_t CompletedLevelCount();
    /// True without a collection; false with more than one world; else whether the first
    /// world holds fewer than two levels.
    static bool IsFirstLevel();
    /// Every world of the table unlocked, each with more than 9 completed levels.
    static bool AreAllLevelsComplete();
    /// Unlocks the level after the newest world's saved ones, or the next world.
    static void TryUnlockingNewLevel();
    /// Appends the first level of the world after `worldID`; false when there is none, it
    /// cannot be given or it is unlocked already.
    static bool TryUnlockingANewWorld(std::int32_t worldID);
    /// Unlocks the next level when nothing unlocked is left to play.
    static void PostLevelUpdateAction();

    /// The completion of an attempt: marks the copy completed, keeps the run's stars when
    /// higher, adds the stars gained to the user record (in memory: they are written with the
    /// completion write of the user record) and saves the progress. Returns the stars added.
    static std::int32_t CompleteLevel(LevelProgressData& attempt);

    /// Brings progress and the user record's completed levels together after a start-up:
    /// a level the user record completed but progress still shows open (the app closed
    /// between the two writes of a win) is completed and what follows unlocked; a level
    /// progress completed is added to the user record. Writes what changed. Returns whether
    /// anything changed.
    static bool CatchUpWithUserData(UserData& user);
};

}  // namespace tovrin

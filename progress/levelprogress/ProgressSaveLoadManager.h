#pragma once
// ProgressSaveLoadManager: the progress record in the object store, and the progress of a
// fresh install (world 1 with its first level). WorldProgressDataHelper builds the first
// entry of a newly unlocked world from the world and level tables.

#include <cstdint>
#include <optional>
#include <string>

#include "progress/levelprogress/WorldProgressData.h"

namespace tovrin {

class WorldProgressDataHelper {
  public:
    WorldProgressDataHelper() = delete;
    /// The world's progress with its first listed level unlocked (no stars, max life from
    /// the level, no lives left yet); none for an unknown world, a world without levels or a
    /// first level the tables cannot give.
    static std::optional<WorldProgressData> InitialWorldData(std::int32_t worldID);
};

class ProgressSaveLoadManager {
  public:
    static constexpr const char* TAG = "Progress";

    ProgressSaveLoadManager() = delete;

    /// The record's identifier in the object store (empty before SetFilePath).
    static const std::string& Path();
    static void SetFilePath(const std::string& path);
    /// The stored collection (InitialProgress when nothing readable is stored, or when the
    /// stored one holds no world), corrected within the rules; corrections are logged.
    static WorldProgressCollection LoadData();
    /// Writes the collection now; false when it could not be written.
    static bool SaveData(const WorldProgressCollection& collection);
    /// A collection holding InitialWorldData(1) only (empty when world 1 cannot be given).
    static WorldProgressCollection InitialProgress();
};

}  // namespace tovrin

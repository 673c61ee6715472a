#pragma once
// WorldProgressData: the unlocked levels of one world (a level is present once it is
// unlocked), and WorldProgressCollection: every unlocked world in unlock order (the last entry
// is the newest world). The collection is the one progress record of the object store.

#include <cstdint>
#include <string>
#include <vector>

#include "progress/levelprogress/LevelProgressData.h"

namespace tovrin {

class WorldProgressData {
  public:
    WorldProgressData() = default;
    explicit WorldProgressData(std::int32_t worldID) : WorldID(worldID) {}

    std::int32_t LevelCount() const { return static_cast<std::int32_t>(SavedLevels.size()); }
    std::int32_t CompletedLevelCount() const;
    /// Keeps the saved entry when `data` has fewer stars; otherwise `data` (a copy) replaces
    /// the saved entry of its level, or is added, at the end of the list.
    void SaveLevelProgress(const LevelProgressData& data);
    /// The last saved level that is not completed, or null.
    LevelProgressDataPtr LastUnlockedLevel() const;
    /// The saved level of that id, or null.
    LevelProgressDataPtr Level(std::int32_t levelID) const;

    std::int32_t WorldID = 0;
    std::vector<LevelProgressDataPtr> SavedLevels;
};

class WorldProgressCollection {
  public:
    std::int32_t WorldCount() const { return static_cast<std::int32_t>(SavedWorlds_.size()); }
    /// The newest world, or nullptr.
    WorldProgressData* LastWorld();
    const WorldProgressData* LastWorld() const;
    void AddNewWorld(WorldProgressData world) { SavedWorlds_.push_back(std::move(world)); }
    /// Saves `levelData` into every saved world of its world id (SaveLevelProgress).
    void UpdateProgress(const LevelProgressData& levelData);
    /// The world of that id, or nullptr.
    WorldProgressData* ProgressData(std::int32_t worldID);
    const WorldProgressData* ProgressData(std::int32_t worldID) const;
    /// Completed levels over all worlds.
    std::int32_t CompletedLevelCount() const;
    /// Still on the very first level: one world with fewer than two saved levels (true for
    /// an empty collection).
    bool IsInitialLevel() const;
    /// At least `worldCount` worlds saved, each with more than 9 completed levels.
    bool AreAllWorldsComplete(std::int32_t worldCount) const;
    /// Brings a record read from storage within the rules (each world once, each level once
    /// per world, the levels' own rules); returns the corrections made.
    std::vector<std::string> Sanitize();

    std::vector<WorldProgressData> SavedWorlds_;
};

}  // namespace tovrin

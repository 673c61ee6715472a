/*
 * Keeps saved levels grouped by world and answers what is completed, what is open and what comes
 * last. The collection passes a level save to the world with the same id and adds up the worlds'
 * answers. Vector order carries meaning: the last world and the last open level are the ones
 * handed out, so saving appends and Sanitize rebuilds its lists in their existing order.
 */
#include "progress/levelprogress/WorldProgressData.h"

#include <algorithm>

namespace tovrin {
namespace {

/// Levels a world must have completed to count as complete (ten per world).
constexpr std::int32_t kLevelsPerCompleteWorld = 10;

}  // namespace

std::int32_t WorldProgressData::CompletedLevelCount() const {
    return static_cast<std::int32_t>(std::count_if(
        SavedLevels.begin(), SavedLevels.end(),
        [](const LevelProgressDataPtr& level) { return level && level->IsCompleted(); }));
}

void WorldProgressData::SaveLevelProgress(const LevelProgressData& data) {
    const auto found = std::find_if(SavedLevels.begin(), SavedLevels.end(),
                                    [&data](const LevelProgressDataPtr& level) {
                                        return level && level->LevelID() == data.LevelID();
                                    });
    if (found != SavedLevels.end()) {
        // A save with fewer stars is dropped, so a worse replay does not lower the record: with 2
        // stars saved, 1 is ignored, while 2 or 3 replace the entry.
        if (data.StarCollected() < (*found)->StarCollected())
            return;
        SavedLevels.erase(found);
    }
    // The entry is a new object at the end of the list: saving level 2 of 1, 2, 3 gives 1, 3, 2.
    // Pointers handed out earlier stay valid but keep the old values.
    SavedLevels.push_back(std::make_shared<LevelProgressData>(data));
}

LevelProgressDataPtr WorldProgressData::LastUnlockedLevel() const {
    // Searches from the back, so with level 1 completed and 2 and 3 open it gives 3.
    for (auto level = SavedLevels.rbegin(); level != SavedLevels.rend(); ++level) {
        if (*level && !(*level)->IsCompleted())
            return *level;
    }
    return nullptr;
}

LevelProgressDataPtr WorldProgressData::Level(std::int32_t levelID) const {
    for (const LevelProgressDataPtr& level : SavedLevels) {
        if (level && level->LevelID() == levelID)
            return level;
    }
    return nullptr;
}

WorldProgressData* WorldProgressCollection::LastWorld() {
    return SavedWorlds_.empty() ? nullptr : &SavedWorlds_.back();
}

const WorldProgressData* WorldProgressCollection::LastWorld() const {
    return SavedWorlds_.empty() ? nullptr : &SavedWorlds_.back();
}

void WorldProgressCollection::UpdateProgress(const LevelProgressData& levelData) {
    for (WorldProgressData& world : SavedWorlds_) {
        // A world id that is not saved yet changes nothing; worlds are not created here.
        if (world.WorldID == levelData.WorldID())
            world.SaveLevelProgress(levelData);
    }
}

WorldProgressData* WorldProgressCollection::ProgressData(std::int32_t worldID) {
    for (WorldProgressData& world : SavedWorlds_) {
        if (world.WorldID == worldID)
            return &world;
    }
    return nullptr;
}

const WorldProgressData* WorldProgressCollection::ProgressData(std::int32_t worldID) const {
    // Casting const away is allowed only as long as the non-const overload modifies nothing.
    return const_cast<WorldProgressCollection*>(this)->ProgressData(worldID);
}

std::int32_t WorldProgressCollection::CompletedLevelCount() const {
    std::int32_t count = 0;
    for (const WorldProgressData& world : SavedWorlds_) count += world.CompletedLevelCount();
    return count;
}

bool WorldProgressCollection::IsInitialLevel() const {
    if (SavedWorlds_.size() > 1)
        return false;
    // The empty test has to come first, because front() needs a world. One saved level answers
    // true, two answer false.
    return SavedWorlds_.empty() || SavedWorlds_.front().LevelCount() < 2;
}

bool WorldProgressCollection::AreAllWorldsComplete(std::int32_t worldCount) const {
    if (WorldCount() < worldCount)
        return false;
    // With a worldCount of 3 and 2 saved worlds the answer was already false. The needed number of
    // levels is the fixed constant, not the length of the world's own level list.
    return std::all_of(SavedWorlds_.begin(), SavedWorlds_.end(),
                       [](const WorldProgressData& world) {
                           return world.CompletedLevelCount() >= kLevelsPerCompleteWorld;
                       });
}

std::vector<std::string> WorldProgressCollection::Sanitize() {
    std::vector<std::string> fixes;
    std::vector<WorldProgressData> worlds;
    for (WorldProgressData& world : SavedWorlds_) {
        const bool seen = std::any_of(worlds.begin(), worlds.end(), [&world](const auto& kept) {
            return kept.WorldID == world.WorldID;
        });
        if (seen) {
            fixes.push_back("world " + std::to_string(world.WorldID) +
                            " saved twice; the first kept");
            continue;
        }
        // A level saved twice keeps its later entry (the newer save).
        std::vector<LevelProgressDataPtr> levels;
        // Walking backwards meets the newest entry first, and inserting at the front restores the
        // order: 1, 2 (old), 2 (new) becomes 1, 2 (new).
        for (auto level = world.SavedLevels.rbegin(); level != world.SavedLevels.rend(); ++level) {
            const bool later = std::any_of(
                levels.begin(), levels.end(),
                [&level](const auto& kept) { return kept->LevelID() == (*level)->LevelID(); });
            if (later) {
                fixes.push_back("level " + std::to_string((*level)->LevelID()) +
                                " saved twice; the later kept");
                continue;
            }
            for (std::string& fix : (*level)->Sanitize()) fixes.push_back(std::move(fix));
            levels.insert(levels.begin(), *level);
        }
        world.SavedLevels = std::move(levels);
        worlds.push_back(std::move(world));
    }
    SavedWorlds_ = std::move(worlds);
    return fixes;
}

}  // namespace tovrin

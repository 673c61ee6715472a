/*
 * Converts progress records to and from JSON, one level, world or collection at a time. Writing
 * nests through the to_json overloads, and reading nests through ReadObjectList with ReadWorld and
 * ReadLevel. The key strings appear once on each side and must stay identical, or a saved value is
 * not found again when it is read.
 */
#include "progress/levelprogress/LevelProgressJsonInternal.h"

#include <string>
#include <vector>

namespace tovrin {
namespace {

void ReadLevel(RecordReader& reader, LevelProgressDataPtr& level) {
    // A null pointer gets a default record first, so keys absent from the JSON leave defaults. An
    // existing object is filled in place, which every other holder of the pointer sees.
    if (!level)
        level = std::make_shared<LevelProgressData>();
    reader.Read("_LevelID", level->LevelID_);
    reader.Read("_WorldID", level->WorldID_);
    reader.Read("_LevelOrder", level->LevelOrder_);
    reader.Read("_LevelDescription", level->LevelDescription_);
    reader.Read("_StarsCollected", level->StarsCollected_);
    reader.Read("_IsCompleted", level->IsCompleted_);
    reader.Read("_ReplayCount", level->ReplayCount_);
    reader.Read("_MaxLife", level->MaxLife_);
    reader.Read("_RemainingLife", level->RemainingLife_);
    reader.Read("_CoinsCollected", level->CoinsCollected_);
    reader.Read("_StarRequirements", level->StarRequirements_);
}

void ReadWorld(RecordReader& reader, WorldProgressData& world) {
    reader.Read("WorldID", world.WorldID);
    reader.ReadObjectList("SavedLevels", world.SavedLevels, &ReadLevel);
}

template <class T>
void ReadQuietly(const engine::JsonRecord& json, T& value, void (*read)(RecordReader&, T&)) {
    // The from_json signature has no way to return the reader's messages, so they go into a local
    // list that is dropped here.
    std::vector<std::string> ignored;
    RecordReader reader(json, "", &ignored);
    read(reader, value);
}

}  // namespace

void to_json(engine::JsonRecord& json, const LevelProgressData& data) {
    json["_LevelID"] = data.LevelID_;
    json["_WorldID"] = data.WorldID_;
    json["_LevelOrder"] = data.LevelOrder_;
    json["_LevelDescription"] = data.LevelDescription_;
    json["_StarsCollected"] = data.StarsCollected_;
    json["_IsCompleted"] = data.IsCompleted_;
    json["_ReplayCount"] = data.ReplayCount_;
    json["_MaxLife"] = data.MaxLife_;
    json["_RemainingLife"] = data.RemainingLife_;
    json["_CoinsCollected"] = data.CoinsCollected_;
    json["_StarRequirements"] = data.StarRequirements_;
}

void to_json(engine::JsonRecord& json, const WorldProgressData& world) {
    json["WorldID"] = world.WorldID;
    // Starting from an explicit array makes a world without levels store [] instead of null. Null
    // pointers are skipped, so the stored list can be shorter than SavedLevels.
    engine::JsonRecord levels = engine::JsonRecord::array();
    for (const LevelProgressDataPtr& level : world.SavedLevels) {
        if (level)
            levels.push_back(*level);
    }
    json["SavedLevels"] = std::move(levels);
}

void to_json(engine::JsonRecord& json, const WorldProgressCollection& collection) {
    json["_SavedWorlds"] = collection.SavedWorlds_;
}

void ReadWorldProgressCollection(RecordReader& reader, WorldProgressCollection& collection) {
    reader.ReadObjectList("_SavedWorlds", collection.SavedWorlds_, &ReadWorld);
}

void from_json(const engine::JsonRecord& json, LevelProgressData& data) {
    // ReadLevel works on a shared pointer, so the data is copied into one, read over and copied
    // back. Starting from the current values lets absent keys keep them.
    auto level = std::make_shared<LevelProgressData>(data);
    ReadQuietly(json, level, &ReadLevel);
    data = *level;
}

void from_json(const engine::JsonRecord& json, WorldProgressData& world) {
    ReadQuietly(json, world, &ReadWorld);
}

void from_json(const engine::JsonRecord& json, WorldProgressCollection& collection) {
    ReadQuietly(json, collection, &ReadWorldProgressCollection);
}

}  // namespace tovrin

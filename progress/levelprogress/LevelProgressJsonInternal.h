#pragma once
// Internal to progress/. The stored form of the progress record:
// {"_SavedWorlds": [{"WorldID": 1, "SavedLevels": [{"_LevelID": ..., "_WorldID": ..., ...}]}]},
// fields in record order. Pulls in nlohmann-json: include it only where records are converted.

#include "engine/storage/JsonUtility.h"
#include "progress/levelprogress/WorldProgressData.h"
#include "progress/user/StoredRecord.h"

namespace tovrin {

void to_json(engine::JsonRecord& json, const LevelProgressData& data);
void to_json(engine::JsonRecord& json, const WorldProgressData& world);
void to_json(engine::JsonRecord& json, const WorldProgressCollection& collection);
/// Lenient: what is missing or does not read keeps its value.
void from_json(const engine::JsonRecord& json, LevelProgressData& data);
void from_json(const engine::JsonRecord& json, WorldProgressData& world);
void from_json(const engine::JsonRecord& json, WorldProgressCollection& collection);

/// Reads a stored collection over `collection` (see StoredRecord.h).
void ReadWorldProgressCollection(RecordReader& reader, WorldProgressCollection& collection);

}  // namespace tovrin

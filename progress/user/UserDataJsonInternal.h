#pragma once
// Internal to progress/. The stored form of the user record: one JSON object with the fields in
// record order ("_PlayerName", "_Coins", "_PendingCoins" as a list of {"Source", "Amount"},
// ..., "_LastPlayDate" as a tick count). Pulls in nlohmann-json: include it only where records
// are converted.

#include <vector>

#include "engine/storage/JsonUtility.h"
#include "progress/user/StoredRecord.h"
#include "progress/user/UserData.h"

namespace tovrin {

void to_json(engine::JsonRecord& json, const UserPendingCoin& coin);
void from_json(const engine::JsonRecord& json, UserPendingCoin& coin);
void to_json(engine::JsonRecord& json, const UserData& data);
/// Lenient: fields that are missing or do not read keep their values in `data`.
void from_json(const engine::JsonRecord& json, UserData& data);

/// Reads the fields of a stored user record over `data` (missing ones keep their values).
void ReadUserData(RecordReader& reader, UserData& data);

}  // namespace tovrin

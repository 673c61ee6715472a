#pragma once
// The engine's JSON utility for records: a record is written as one JSON object whose keys
// follow the record's field order. Backed by nlohmann-json, which is slow to compile, so
// include this header only in the .cpp files that (de)serialise records.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A record's JSON form; keys keep the order in which they were set (field order).
using JsonRecord = nlohmann::ordered_json;

/// Record text: compact unless `pretty` (then four-space indentation, as the editor shows it).
std::string ToJson(const JsonRecord& record, bool pretty = false);

/// Parses record text; nullopt for anything that is not well-formed JSON. Never throws.
std::optional<JsonRecord> FromJson(std::string_view text);

}  // namespace engine

#pragma once
// Internal: the preference store's file format.
//
//   {"format":"tovrin-preferences","version":1,"entries":[
//       {"key":"score","int":12}, {"key":"volume","float":0.5}, {"key":"lang","string":"en"}]}
//
// Entries are sorted by key. Floats that JSON cannot hold are the strings "NaN", "Infinity"
// and "-Infinity". A key or string that is not valid UTF-8 is written as its bytes in
// hexadecimal under "keyHex" / "stringHex", so every value reads back exactly.

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/PreferenceStore.h"

namespace engine::preference_file {

using Entries = std::map<std::string, PreferenceStore::Value, std::less<>>;

std::string Encode(const Entries& entries);

/// The entries of a file in this format; nullopt for anything else (not JSON, another format
/// or version, an entry with a missing or mistyped member, an integer outside 32 bits).
std::optional<Entries> Decode(std::string_view text);

}  // namespace engine::preference_file

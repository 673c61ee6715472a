#pragma once
// The key-value preference store: small typed values (32-bit integers, floats, strings) under
// string keys, kept in one file in the data folder.
//
// Semantics follow the usual engine preference store: a key holds one value of one type;
// setting a key replaces its value and type; a getter returns its default when the key is
// missing or holds another type. The file is read on the first access and written, atomically,
// by Save() (and when the Engine ends, after every object's quit and destroy callbacks). A file
// that does not read back (truncated, edited, not ours) counts as empty, with one warning, and is
// replaced by the next Save().
//
// Main thread only, like the rest of the engine.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/storage/AtomicFile.h"

namespace engine {

class PreferenceStore {
  public:
    /// The file's name in the data folder.
    static constexpr std::string_view kFileName = "prefs.json";

    /// The live Engine's store, kept in DataPaths::PersistentDataPath() / kFileName (the folder
    /// is looked up at the first access); saved when the Engine ends.
    static PreferenceStore& Instance();

    /// Saves the engine's store if it was ever loaded.
    static void SaveInstanceIfLoaded();
    /// Saves this store if it was ever loaded.
    void SaveIfLoaded();

    /// A store kept in prefs.json in the data folder, looked up at the first access.
    PreferenceStore() = default;
    /// A store kept in `file` (its folder is created at the first save).
    explicit PreferenceStore(std::filesystem::path file) : file_(std::move(file)) {}

    void SetInt(std::string_view key, std::int32_t value);
    /// The key's integer, or `defaultValue` when missing or of another type.
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;

    void SetFloat(std::string_view key, float value);
    /// The key's float, or `defaultValue` when missing or of another type (an integer key is
    /// another type). NaN and infinities are kept as such.
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;

    /// Any bytes are kept exactly, also ones that are not UTF-8.
    void SetString(std::string_view key, std::string_view value);
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    /// Whether the key holds a value of any type.
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes the store to its file atomically when anything changed since it was loaded or
    /// last saved (or the file on disk was unreadable). A failure is logged and returned; the
    /// values stay in memory and the next Save() tries again.
    FileResult Save();

    /// The file the store reads and writes (resolving the data folder if not done yet).
    std::filesystem::path FilePath() const;

    using Value = std::variant<std::int32_t, float, std::string>;

  private:
    void EnsureLoaded() const;
    void Load() const;
    void Put(std::string_view key, Value value);
    const Value* Find(std::string_view key) const;

    mutable std::filesystem::path file_;
    mutable std::map<std::string, Value, std::less<>> values_;
    mutable bool loaded_ = false;
    mutable bool dirty_ = false;
};

}  // namespace engine

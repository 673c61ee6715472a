#pragma once
// SaveGameInternal: the object store, one record per identifier, each in its own file under
// <data folder>/SaveGames/<identifier>.sav (an identifier such as "EXPORTED/level_7" makes a
// subfolder). Records are whatever the engine's JSON utility reads and writes (see
// RecordJson.h); this header pulls in nlohmann-json.
//
// File forms (reading recognises all of them whatever the current settings, so changing a
// setting never loses a record; the next write uses the current settings):
//   Json technique     the record's compact JSON text
//   Binary technique   the record in CBOR
//   encoded            "TSG1" + 12-byte nonce + AES-256-GCM cipher text + 16-byte tag of the
//                      above; the key is PBKDF2-HMAC-SHA256 of the password (fixed salt,
//                      kKeyIterations rounds), so a wrong password or a changed byte fails
//                      to decode instead of giving garbage
// Xml is not available: choosing it keeps the serializer as it was (with a warning).
// Identifiers are relative paths of names: empty ones, absolute paths, "." and ".."
// segments, empty segments, backslashes, control characters and NUL are refused with an
// error and the call falls back to its default. Writes are atomic (AtomicFile.h). A record
// that is present but does not read is renamed "<file>.unreadable-<ticks>" and the default
// is returned, so the next write cannot destroy it.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/JsonUtility.h"
#include "frame/QoDebug.h"

namespace tovrin {

enum class SaveGameSerializationTechnique { Json = 0, Binary = 1, Xml = 2 };

class SaveGameInternal {
  public:
    static constexpr const char* TAG = "SaveGame";
    static constexpr const char* FOLDER = "SaveGames";
    static constexpr const char* EXTENSION = ".sav";
    static constexpr int kKeyIterations = 20000;

    /// Sets the encode switch and password, and the serializer (Json or Binary; any other
    /// value leaves it as it was).
    static void Init(bool encode, std::string_view password,
                     SaveGameSerializationTechnique technique);

    static bool Encode();
    static SaveGameSerializationTechnique Technique();

    /// Writes the record under the identifier; false (logged) when refused or not written.
    template <class T>
    static bool Save(std::string_view identifier, const T& value);
    /// The record under the identifier, or defaultValue when it is missing, refused or does not
    /// read (logged).
    template <class T>
    static T Load(std::string_view identifier, T defaultValue);

    static bool Exists(std::string_view identifier);
    /// Removes the record; true when it is gone afterwards.
    static bool Delete(std::string_view identifier);

    /// <data folder>/SaveGames.
    static std::filesystem::path StoreDirectory();
    /// Whether the identifier can name a record (see the file comment).
    static bool IsValidIdentifier(std::string_view identifier);
    /// The record's file; nullopt for a refused identifier.
    static std::optional<std::filesystem::path> PathOf(std::string_view identifier);

    // The untyped core behind Save and Load.
    static bool WriteRecord(std::string_view identifier, const engine::JsonRecord& record);
    static std::optional<engine::JsonRecord> ReadRecord(std::string_view identifier);
    /// Logs why the record does not read and renames its file aside.
    static void KeepUnreadable(std::string_view identifier, const std::string& reason);
};

template <class T>
bool SaveGameInternal::Save(std::string_view identifier, const T& value) {
    engine::JsonRecord record;
    try {
        record = value;
    } catch (const std::exception& error) {
        QoDebug::LogError(TAG, "Cannot serialize " + std::string(identifier) + ": " + error.what());
        return false;
    }
    return WriteRecord(identifier, record);
}

template <class T>
T SaveGameInternal::Load(std::string_view identifier, T defaultValue) {
    std::optional<engine::JsonRecord> record = ReadRecord(identifier);
    if (!record)
        return defaultValue;
    try {
        return record->template get<T>();
    } catch (const std::exception& error) {
        KeepUnreadable(identifier, error.what());
        return defaultValue;
    }
}

}  // namespace tovrin

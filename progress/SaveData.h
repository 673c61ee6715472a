#pragma once
// SaveData: the save document, one string-keyed JSON dictionary (rawData) with typed access.
//
// A caller's key K never stands in the document as K itself. Numbers and bools are stored
// masked: "_K" = value + m and "__K" = m, with m a fresh random offset of every write (1..9998,
// or -9998..-1 near the type's maximum so the sum cannot overflow); a bool is m + 1 or m + 0.
// Strings, collections and records are one string entry "_K". Every write also sets
// "Quenlo_SaveData_LAST_UPDATE_TIME" (local-clock ticks) while EnableLastUpdateTime is on.
//
// Getters never fail: a missing entry gives the default with a warning, a value that does not
// convert gives the default with an error (log tag "SaveData"). The collection and record
// forms are templates (their bodies are in SaveDataInternal.h); records additionally need
// "progress/RecordJson.h" where they are used.

#include <cstdint>
#include <exception>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/Random.h"
#include "progress/DateTime.h"
#include "progress/JsonValue.h"
#include "progress/ParseApi.h"
#include "progress/SerializableArray.h"
#include "progress/SerializableDictionary.h"
#include "progress/SerializableList.h"

namespace tovrin {

class SaveData {
  public:
    static constexpr const char* TAG = "SaveData";
    static constexpr const char* LAST_UPDATE_TIME_KEY = "Quenlo_SaveData_LAST_UPDATE_TIME";

    /// The document's entries, as stored.
    JsonDictionary rawData;
    bool enableLastUpdateTime = true;

    SaveData() = default;
    /// The document of JSON text: an object becomes rawData, anything else an empty document.
    explicit SaveData(std::string_view json);
    explicit SaveData(JsonDictionary entries) : rawData(std::move(entries)) {}

    /// The entries of JSON text, or nullopt when it is not a JSON object.
    static std::optional<JsonDictionary> ParseDocument(std::string_view json);

    bool EnableLastUpdateTime() const { return enableLastUpdateTime; }
    void SetEnableLastUpdateTime(bool enable) { enableLastUpdateTime = enable; }

    /// Compact JSON text of rawData.
    std::string Serialize() const;
    /// Removes every entry, the last update time too.
    void DeleteAll();
    /// Removes "_K" only (the mask entry stays); false when it was absent.
    bool DeleteKey(std::string_view key);
    /// Whether "_K" is present.
    bool HasKey(std::string_view key) const;
    /// Sets the last update time to the local clock now, when enabled.
    void UpdateTimestamp();
    /// The stored last update time; 1970-01-01 when missing or unreadable.
    DateTime LastUpdateTime() const;

    // Numbers and bools are masked (see above), a DateTime is its ticks masked as a long, and a
    // string is "_K" as it is.
    bool GetBool(std::string_view key, bool defaultValue) const;
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const;
    std::int64_t GetLong(std::string_view key, std::int64_t defaultValue) const;
    float GetFloat(std::string_view key, float defaultValue) const;
    double GetDouble(std::string_view key, double defaultValue) const;
    std::string GetString(std::string_view key, std::string defaultValue) const;
    DateTime GetDateTime(std::string_view key, DateTime defaultValue) const;

    void SetBool(std::string_view key, bool value);
    void SetInt(std::string_view key, std::int32_t value);
    void SetLong(std::string_view key, std::int64_t value);
    void SetFloat(std::string_view key, float value);
    void SetDouble(std::string_view key, double value);
    void SetString(std::string_view key, std::string_view value);
    void SetDateTime(std::string_view key, DateTime value);

    // Collections and records. A setter returns false, logs an error and stores nothing for a
    // type it refuses; a getter gives the default for an entry that does not convert.

    /// "_K" is the JSON text of a list. Elements are stored as themselves, enums as their int,
    /// DateTimes as ticks and records as their JSON text; structures (trivially copyable
    /// classes) and JsonValue elements are refused. Arrays and lists share the stored form.
    template <class T>
    std::vector<T> GetArray(std::string_view key, std::vector<T> defaultValue) const;
    template <class T>
    bool SetArray(std::string_view key, const std::vector<T>& value);
    template <class T>
    std::vector<T> GetList(std::string_view key, std::vector<T> defaultValue) const;
    template <class T>
    bool SetList(std::string_view key, const std::vector<T>& value);
    /// "_K" is the JSON text of an object: each key as the text of its stored element, each
    /// value stored as a list element is. Structure and JsonValue keys or values are refused.
    template <class K, class V>
    std::map<K, V> GetDictionary(std::string_view key, std::map<K, V> defaultValue) const;
    template <class K, class V>
    bool SetDictionary(std::string_view key, const std::map<K, V>& value);
    /// The serializable containers are records: "_K" is their RecordJson text. JsonValue
    /// elements (keys, values) are refused.
    template <class T>
    SerializableArray<T> GetSerializableArray(std::string_view key,
                                              SerializableArray<T> defaultValue) const;
    template <class T>
    bool SetSerializableArray(std::string_view key, const SerializableArray<T>& value);
    template <class T>
    SerializableList<T> GetSerializableList(std::string_view key,
                                            SerializableList<T> defaultValue) const;
    template <class T>
    bool SetSerializableList(std::string_view key, const SerializableList<T>& value);
    template <class K, class V>
    SerializableDictionary<K, V> GetSerializableDictionary(
        std::string_view key, SerializableDictionary<K, V> defaultValue) const;
    template <class K, class V>
    bool SetSerializableDictionary(std::string_view key, const SerializableDictionary<K, V>& value);
    /// A record of a type IsSupportedClass accepts; "_K" is its RecordJson text. Another type
    /// logs an error and gives the default (or stores nothing).
    template <class T>
    T GetClass(std::string_view key, T defaultValue) const;
    template <class T>
    bool SetClass(std::string_view key, const T& value);
    /// An enum, stored masked as its int (SetInt); a type that is no enum is refused.
    template <class T>
    T GetEnum(std::string_view key, T defaultValue) const;
    template <class T>
    bool SetEnum(std::string_view key, T value);

    /// The types SetClass and GetClass accept.
    template <class T>
    static constexpr bool IsSupportedClass = (ParseApi::IsClass<T> ||
                                              ParseApi::IsStructure<T>)&&!ParseApi::IsArray<T> &&
                                             !ParseApi::IsList<T> && !ParseApi::IsDictionary<T> &&
                                             !ParseApi::IsPlainObject<T>;

    /// Restarts the stream of mask offsets (tests; it is seeded from the system otherwise).
    static void SeedMasks(std::int32_t seed);

    /// The document's keys of K's entry ("_K") and of its mask ("__K").
    static std::string ValueKey(std::string_view key) { return "_" + std::string(key); }
    static std::string MaskKey(std::string_view key) { return "__" + std::string(key); }

  private:
    static engine::RandomGenerator& MaskRandom();
    /// A mask offset: 1..9998, or -9998..-1 when `nearMaximum`.
    static int DrawMask(bool nearMaximum);

    void SetStoredText(std::string_view key, std::string text);
    const JsonValue* FindValue(std::string_view key) const;
    static void WarnMissing(std::string_view kind, std::string_view key);
    static void LogFailure(std::string_view format, std::string_view key,
                           const std::exception& error);
    static void LogUnsupported(std::string_view format, const std::string& typeName);

    template <class T>
    static JsonValue StoredElement(const T& value);
    template <class T>
    static std::string StoredKeyText(const T& key);
    template <class T>
    std::vector<T> GetSequence(std::string_view key, std::vector<T> defaultValue,
                               std::string_view kind) const;
    template <class T>
    bool SetSequence(std::string_view key, const std::vector<T>& value, std::string_view setter);
    template <class Record>
    Record GetRecord(std::string_view key, Record defaultValue, std::string_view kind) const;
    template <class Record>
    void SetRecord(std::string_view key, const Record& value);
};

}  // namespace tovrin

#include "progress/SaveDataInternal.h"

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
// forms are templates; records additionally need "progress/RecordJson.h" where they are used.

#include <cstdint>
#include <exception>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/TypeName.h"
#include "engine/device/Random.h"
#include "frame/QoDebug.h"
#include "progress/DateTime.h"
#include "progress/Json.h"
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

    // Collections and records. Setters return false (and store nothing) for a refused type.
    template <class T>
    std::vector<T> GetArray(std::string_view key, std::vector<T> defaultValue) const;
    template <class T>
    bool SetArray(std::string_view key, const std::vector<T>& value);
    template <class T>
    std::vector<T> GetList(std::string_view key, std::vector<T> defaultValue) const;
    template <class T>
    bool SetList(std::string_view key, const std::vector<T>& value);
    template <class K, class V>
    std::map<K, V> GetDictionary(std::string_view key, std::map<K, V> defaultValue) const;
    template <class K, class V>
    bool SetDictionary(std::string_view key, const std::map<K, V>& value);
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
    template <class T>
    T GetClass(std::string_view key, T defaultValue) const;
    template <class T>
    bool SetClass(std::string_view key, const T& value);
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

// ---------------------------------------------------------------------------------------------

template <class T>
JsonValue SaveData::StoredElement(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return JsonValue(static_cast<std::int32_t>(value));
    } else if constexpr (ParseApi::IsDateTime<T>) {
        return JsonValue(value.Ticks());
    } else if constexpr (ParseApi::IsClass<T> || ParseApi::IsStructure<T>) {
        return JsonValue(RecordJson<T>::ToText(value));
    } else {
        return JsonValue(value);
    }
}

template <class T>
std::string SaveData::StoredKeyText(const T& key) {
    return ParseApi::ToText(StoredElement(key));
}

template <class T>
std::vector<T> SaveData::GetSequence(std::string_view key, std::vector<T> defaultValue,
                                     std::string_view kind) const {
    const JsonValue* stored = FindValue(key);
    if (!stored) {
        WarnMissing(kind, key);
        return defaultValue;
    }
    try {
        const JsonValue parsed = Json::Deserialize(ParseApi::ToText(*stored));
        const JsonList* list = parsed.AsList();
        if (!list)
            return defaultValue;
        return ParseApi::ConvertList<T>(*list);
    } catch (const std::exception& error) {
        LogFailure("Get " + std::string(kind) + " data failed! key={0},error={1}", key, error);
        return defaultValue;
    }
}

template <class T>
bool SaveData::SetSequence(std::string_view key, const std::vector<T>& value,
                           std::string_view setter) {
    if constexpr (ParseApi::IsStructure<T> || ParseApi::IsPlainObject<T>) {
        LogUnsupported(std::string(setter) + " unsupported {0} type!", engine::TypeName<T>());
        return false;
    } else {
        JsonList list;
        list.reserve(value.size());
        for (const T& element : value) list.push_back(StoredElement(element));
        SetStoredText(key, Json::Serialize(JsonValue(std::move(list))));
        return true;
    }
}

template <class Record>
Record SaveData::GetRecord(std::string_view key, Record defaultValue, std::string_view kind) const {
    const JsonValue* stored = FindValue(key);
    if (!stored) {
        WarnMissing(kind, key);
        return defaultValue;
    }
    try {
        return RecordJson<Record>::FromText(ParseApi::ToText(*stored));
    } catch (const std::exception& error) {
        LogFailure("Get " + std::string(kind) + " data failed! key={0},error={1}", key, error);
        return defaultValue;
    }
}

template <class Record>
void SaveData::SetRecord(std::string_view key, const Record& value) {
    SetStoredText(key, RecordJson<Record>::ToText(value));
}

template <class T>
std::vector<T> SaveData::GetArray(std::string_view key, std::vector<T> defaultValue) const {
    return GetSequence<T>(key, std::move(defaultValue), "array");
}

template <class T>
bool SaveData::SetArray(std::string_view key, const std::vector<T>& value) {
    return SetSequence<T>(key, value, "SetArray");
}

template <class T>
std::vector<T> SaveData::GetList(std::string_view key, std::vector<T> defaultValue) const {
    return GetSequence<T>(key, std::move(defaultValue), "list");
}

template <class T>
bool SaveData::SetList(std::string_view key, const std::vector<T>& value) {
    return SetSequence<T>(key, value, "SetList");
}

template <class K, class V>
std::map<K, V> SaveData::GetDictionary(std::string_view key, std::map<K, V> defaultValue) const {
    const JsonValue* stored = FindValue(key);
    if (!stored) {
        WarnMissing("dictionary", key);
        return defaultValue;
    }
    try {
        const JsonValue parsed = Json::Deserialize(ParseApi::ToText(*stored));
        const JsonDictionary* dictionary = parsed.AsDictionary();
        if (!dictionary) {
            WarnMissing("dictionary", key);
            return defaultValue;
        }
        return ParseApi::ConvertDict<K, V>(dictionary);
    } catch (const std::exception& error) {
        LogFailure("Get dictionary data failed! key={0},error={1}", key, error);
        return defaultValue;
    }
}

template <class K, class V>
bool SaveData::SetDictionary(std::string_view key, const std::map<K, V>& value) {
    if constexpr (ParseApi::IsStructure<K> || ParseApi::IsPlainObject<K>) {
        LogUnsupported("SetDictionary T1 unsupported {0} type!", engine::TypeName<K>());
        return false;
    } else if constexpr (ParseApi::IsStructure<V> || ParseApi::IsPlainObject<V>) {
        LogUnsupported("SetDictionary T2 unsupported {0} type!", engine::TypeName<V>());
        return false;
    } else {
        JsonDictionary dictionary;
        for (const auto& [entryKey, entryValue] : value) {
            dictionary.Set(StoredKeyText(entryKey), StoredElement(entryValue));
        }
        SetStoredText(key, Json::Serialize(JsonValue(std::move(dictionary))));
        return true;
    }
}

template <class T>
SerializableArray<T> SaveData::GetSerializableArray(std::string_view key,
                                                    SerializableArray<T> defaultValue) const {
    return GetRecord(key, std::move(defaultValue), "serializable array");
}

template <class T>
bool SaveData::SetSerializableArray(std::string_view key, const SerializableArray<T>& value) {
    if constexpr (ParseApi::IsPlainObject<T>) {
        LogUnsupported("SetSerializableArray unsupported {0} type!", engine::TypeName<T>());
        return false;
    } else {
        SetRecord(key, value);
        return true;
    }
}

template <class T>
SerializableList<T> SaveData::GetSerializableList(std::string_view key,
                                                  SerializableList<T> defaultValue) const {
    return GetRecord(key, std::move(defaultValue), "serializable list");
}

template <class T>
bool SaveData::SetSerializableList(std::string_view key, const SerializableList<T>& value) {
    if constexpr (ParseApi::IsPlainObject<T>) {
        LogUnsupported("SetSerializableList unsupported {0} type!", engine::TypeName<T>());
        return false;
    } else {
        SetRecord(key, value);
        return true;
    }
}

template <class K, class V>
SerializableDictionary<K, V> SaveData::GetSerializableDictionary(
    std::string_view key, SerializableDictionary<K, V> defaultValue) const {
    return GetRecord(key, std::move(defaultValue), "serializable dictionary");
}

template <class K, class V>
bool SaveData::SetSerializableDictionary(std::string_view key,
                                         const SerializableDictionary<K, V>& value) {
    if constexpr (ParseApi::IsPlainObject<K>) {
        LogUnsupported("SetSerializableDictionary T1 unsupported {0} type!", engine::TypeName<K>());
        return false;
    } else if constexpr (ParseApi::IsPlainObject<V>) {
        LogUnsupported("SetSerializableDictionary T2 unsupported {0} type!", engine::TypeName<V>());
        return false;
    } else {
        SetRecord(key, value);
        return true;
    }
}

template <class T>
T SaveData::GetClass(std::string_view key, T defaultValue) const {
    if constexpr (!IsSupportedClass<T>) {
        QoDebug::LogError(TAG, "Unsupported struct/class type: " + engine::TypeName<T>());
        return defaultValue;
    } else {
        return GetRecord(key, std::move(defaultValue), "struct/class");
    }
}

template <class T>
bool SaveData::SetClass(std::string_view key, const T& value) {
    if constexpr (!IsSupportedClass<T>) {
        LogUnsupported("SetClass unsupported {0} type!", engine::TypeName<T>());
        return false;
    } else {
        SetRecord(key, value);
        return true;
    }
}

template <class T>
T SaveData::GetEnum(std::string_view key, T defaultValue) const {
    if constexpr (!std::is_enum_v<T>) {
        QoDebug::LogError(TAG, "Unsupported enum type: " + engine::TypeName<T>());
        return defaultValue;
    } else {
        const JsonValue* value = FindValue(key);
        const JsonValue* mask = rawData.Find(MaskKey(key));
        if (!value || !mask) {
            WarnMissing("enum", key);
            return defaultValue;
        }
        try {
            const auto stored =
                static_cast<std::uint32_t>(ParseApi::ParseObject<std::int32_t>(*value));
            const auto offset =
                static_cast<std::uint32_t>(ParseApi::ParseObject<std::int32_t>(*mask));
            return static_cast<T>(static_cast<std::int32_t>(stored - offset));
        } catch (const std::exception& error) {
            LogFailure("Parse int data failed! key={0},error={1}", key, error);
            return defaultValue;
        }
    }
}

template <class T>
bool SaveData::SetEnum(std::string_view key, T value) {
    if constexpr (!std::is_enum_v<T>) {
        LogUnsupported("SetEnum unsupported {0} type!", engine::TypeName<T>());
        return false;
    } else {
        SetInt(key, static_cast<std::int32_t>(value));
        return true;
    }
}

}  // namespace tovrin

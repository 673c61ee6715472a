/*
 * Turns lists, maps, records and enums into entries of the save document and back again. Setters
 * test their types at compile time: a refused type is logged, nothing is stored, and the false
 * result tells SaveDataHelper not to record the key or save. Accepted collections become JSON text
 * built from StoredElement, records become text through RecordJson, and enums go through SetInt.
 * Getters of supported types look the entry up and return the caller's default when it is missing
 * or when converting it throws a std::exception.
 */
#pragma once
// Internal to progress/: the bodies of SaveData's collection, record and enum templates.
// SaveData.h includes it; include SaveData.h instead.

#include <cstdint>
#include <exception>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/TypeName.h"
#include "frame/QoDebug.h"
#include "progress/Json.h"
#include "progress/JsonValue.h"
#include "progress/ParseApi.h"
#include "progress/SaveData.h"

namespace tovrin {

// Picks the JSON form of one list element or map value. The branches are tested in order and just
// the matching one is compiled, so a type has to support its own form and no other.
template <class T>
JsonValue SaveData::StoredElement(const T& value) {
    // The number is stored, not the name: an enumerator equal to 3 is saved as 3. Renaming it
    // keeps old saves readable, while renumbering it changes what they mean.
    if constexpr (std::is_enum_v<T>) {
        return JsonValue(static_cast<std::int32_t>(value));
    } else if constexpr (ParseApi::IsDateTime<T>) {
        return JsonValue(value.Ticks());
    } else if constexpr (ParseApi::IsClass<T> || ParseApi::IsStructure<T>) {
        // A record goes in as a string holding JSON, not as a nested object, so a list of records
        // is written as a list of strings.
        return JsonValue(RecordJson<T>::ToText(value));
    } else {
        return JsonValue(value);
    }
}

// JSON object keys must be strings, so a map key takes its element form first and is then made
// text: an enum key equal to 2 becomes "2".
template <class T>
std::string SaveData::StoredKeyText(const T& key) {
    return ParseApi::ToText(StoredElement(key));
}

// Shared by GetArray and GetList; kind only words the log messages. The result is the whole
// converted list or the whole default, so one element that throws discards the others.
template <class T>
std::vector<T> SaveData::GetSequence(std::string_view key, std::vector<T> defaultValue,
                                     std::string_view kind) const {
    const JsonValue* stored = FindValue(key);
    if (!stored) {
        WarnMissing(kind, key);
        return defaultValue;
    }
    try {
        // The entry is parsed afresh on each call, so callers that read a long list often should
        // keep the result. The parsed value needs a named local because AsList returns a pointer,
        // not a copy.
        const JsonValue parsed = Json::Deserialize(ParseApi::ToText(*stored));
        const JsonList* list = parsed.AsList();
        // Well-formed JSON of another shape, such as {"a":1}, gives the default here without a log
        // line.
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
    // The storing branch is not instantiated for a refused type, so such a call still compiles and
    // shows up at run time as a log entry and false.
    if constexpr (ParseApi::IsStructure<T> || ParseApi::IsPlainObject<T>) {
        LogUnsupported(std::string(setter) + " unsupported {0} type!", engine::TypeName<T>());
        return false;
    } else {
        // An empty vector still writes an entry, so the key no longer counts as missing
        // afterwards.
        JsonList list;
        list.reserve(value.size());
        for (const T& element : value) list.push_back(StoredElement(element));
        SetStoredText(key, Json::Serialize(JsonValue(std::move(list))));
        return true;
    }
}

// The default is used for a missing entry or a throw from FromText; any record FromText does
// return is passed on as it is.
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

// Tests no types and reports no refusal, so each setter that calls it filters its types first.
template <class Record>
void SaveData::SetRecord(std::string_view key, const Record& value) {
    SetStoredText(key, RecordJson<Record>::ToText(value));
}

template <class T>
std::vector<T> SaveData::GetArray(std::string_view key, std::vector<T> defaultValue) const {
    return GetSequence<T>(key, std::move(defaultValue), "array");
}

// Stores the same form as SetList, so either getter can read what either setter wrote.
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
        // Unlike GetSequence, a stored value of another shape is logged here, with the same
        // warning as a missing key.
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
    // Key and value types are tested separately so that the log names the refused one: T1 is the
    // key, T2 the value. When both are unsuitable, just T1 is reported.
    if constexpr (ParseApi::IsStructure<K> || ParseApi::IsPlainObject<K>) {
        LogUnsupported("SetDictionary T1 unsupported {0} type!", engine::TypeName<K>());
        return false;
    } else if constexpr (ParseApi::IsStructure<V> || ParseApi::IsPlainObject<V>) {
        LogUnsupported("SetDictionary T2 unsupported {0} type!", engine::TypeName<V>());
        return false;
    } else {
        JsonDictionary dictionary;
        // std::map iterates in the order of K, not of the key text, so integer key 2 is set before
        // 10.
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
    // The record type is deduced from defaultValue, so the wrapper is read back as one record.
    return GetRecord(key, std::move(defaultValue), "serializable array");
}

template <class T>
bool SaveData::SetSerializableArray(std::string_view key, const SerializableArray<T>& value) {
    // A type for which only IsStructure holds is refused by SetArray but passes here, since the
    // wrapper is written as one record instead of element by element.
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
    // An unsupported type is reported before any lookup, whether or not the key exists.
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
        // An enum is held as two entries, the masked number and its mask. One without the other
        // cannot be turned back, so either missing gives the default.
        const JsonValue* value = FindValue(key);
        const JsonValue* mask = rawData.Find(MaskKey(key));
        if (!value || !mask) {
            WarnMissing("enum", key);
            return defaultValue;
        }
        try {
            // Unsigned arithmetic wraps modulo 2^32 where signed overflow would be undefined. A
            // stored -2147483647 with mask 2147483647 is 2147483649 - 2147483647 = 2, the
            // enumerator numbered 2.
            const auto stored =
                static_cast<std::uint32_t>(ParseApi::ParseObject<std::int32_t>(*value));
            const auto offset =
                static_cast<std::uint32_t>(ParseApi::ParseObject<std::int32_t>(*mask));
            // The cast does not test that the number belongs to a declared enumerator, so callers
            // can receive one that has since been removed.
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

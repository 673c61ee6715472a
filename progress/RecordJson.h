#pragma once
// RecordJson<T>: a record's text through the engine's JSON utility, as the save store keeps
// records (SetClass, lists of records, the serializable containers, the object store).
//
// A record type provides the usual nlohmann-json conversions for engine::JsonRecord, in the
// record's namespace, keys in field order:
//
//   void to_json(engine::JsonRecord& json, const UserPendingCoin& coin) {
//       json["Source"] = coin.Source;
//       json["Amount"] = coin.Amount;
//   }
//   void from_json(const engine::JsonRecord& json, UserPendingCoin& coin) {
//       coin.Source = json.value("Source", coin.Source);   // missing fields keep defaults
//       coin.Amount = json.value("Amount", coin.Amount);
//   }
//
// This header pulls in nlohmann-json: include it only where records are converted.

#include <exception>
#include <string>
#include <string_view>

#include "engine/storage/JsonUtility.h"
#include "progress/ParseApi.h"
#include "progress/SerializableArray.h"
#include "progress/SerializableDictionary.h"
#include "progress/SerializableList.h"

namespace tovrin {

template <class T>
struct RecordJson {
    /// Compact text; throws ParseError when the record cannot be written.
    static std::string ToText(const T& value) {
        try {
            return engine::ToJson(engine::JsonRecord(value));
        } catch (const std::exception& error) {
            throw ParseError(error.what());
        }
    }

    /// The record of the text; throws ParseError when the text is not well-formed JSON or
    /// does not fit the record.
    static T FromText(std::string_view text) {
        std::optional<engine::JsonRecord> json = engine::FromJson(text);
        if (!json)
            throw ParseError("the text is not well-formed JSON");
        try {
            return json->template get<T>();
        } catch (const std::exception& error) {
            throw ParseError(error.what());
        }
    }
};

// The serializable containers' stored forms: {"array":[...]}, {"list":[...]},
// {"keys":[...],"values":[...]}. A missing member reads as empty.

template <class T>
void to_json(engine::JsonRecord& json, const SerializableArray<T>& value) {
    json = engine::JsonRecord::object();
    json["array"] = value.array;
}

template <class T>
void from_json(const engine::JsonRecord& json, SerializableArray<T>& value) {
    value.array.clear();
    if (json.contains("array") && !json["array"].is_null())
        json["array"].get_to(value.array);
}

template <class T>
void to_json(engine::JsonRecord& json, const SerializableList<T>& value) {
    SerializableList<T> copy = value;
    copy.OnBeforeSerialize();
    json = engine::JsonRecord::object();
    json["list"] = copy.list;
}

template <class T>
void from_json(const engine::JsonRecord& json, SerializableList<T>& value) {
    value.list.clear();
    if (json.contains("list") && !json["list"].is_null())
        json["list"].get_to(value.list);
    value.OnAfterDeserialize();
}

template <class K, class V>
void to_json(engine::JsonRecord& json, const SerializableDictionary<K, V>& value) {
    SerializableDictionary<K, V> copy = value;
    copy.OnBeforeSerialize();
    json = engine::JsonRecord::object();
    json["keys"] = copy.keys;
    json["values"] = copy.values;
}

template <class K, class V>
void from_json(const engine::JsonRecord& json, SerializableDictionary<K, V>& value) {
    value.keys.clear();
    value.values.clear();
    if (json.contains("keys") && !json["keys"].is_null())
        json["keys"].get_to(value.keys);
    if (json.contains("values") && !json["values"].is_null())
        json["values"].get_to(value.values);
    value.OnAfterDeserialize();
}

}  // namespace tovrin

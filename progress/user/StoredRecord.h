#pragma once
// Reading a player record back from the object store without ever failing the game: a
// record that is missing gives the fresh record; one that does not read at all (a broken
// file, a cipher text that does not decode, a text that is not a JSON object) is kept aside
// by the store and gives the fresh record with a warning; in a record that reads, every field
// that is missing keeps its fresh value and every field of the wrong form keeps its fresh
// value with a warning naming it, so one damaged field never costs the rest of the record.
//
// Pulls in nlohmann-json (through the engine's JSON utility): include it only in the sources
// that convert records.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/storage/JsonUtility.h"
#include "frame/QoDebug.h"
#include "progress/SaveGameInternal.h"

namespace tovrin {

/// Reads the fields of one JSON object leniently, collecting what did not read.
class RecordReader {
  public:
    /// `path` names the object in messages ("_SavedWorlds[0]").
    RecordReader(const engine::JsonRecord& json, std::string path,
                 std::vector<std::string>* problems)
        : json_(json), path_(std::move(path)), problems_(problems) {}

    /// Sets `field` from the member `key` when it is present, not null and of a fitting form.
    template <class T>
    void Read(std::string_view key, T& field) {
        const engine::JsonRecord* member = Member(key);
        if (!member)
            return;
        if (!Convert(*member, field))
            Problem(key);
    }

    /// Reads a list whose elements are objects: each element through `readElement(reader,
    /// element)`; elements that are not objects are dropped with a problem, the others kept.
    template <class T, class ReadElement>
    void ReadObjectList(std::string_view key, std::vector<T>& field, ReadElement readElement) {
        const engine::JsonRecord* member = Member(key);
        if (!member)
            return;
        if (!member->is_array()) {
            Problem(key);
            return;
        }
        std::vector<T> values;
        for (std::size_t i = 0; i < member->size(); ++i) {
            const std::string elementPath =
                path_ + std::string(key) + "[" + std::to_string(i) + "]";
            const engine::JsonRecord& element = (*member)[i];
            if (!element.is_object()) {
                problems_->push_back(elementPath);
                continue;
            }
            RecordReader elementReader(element, elementPath + ".", problems_);
            T value{};
            readElement(elementReader, value);
            values.push_back(std::move(value));
        }
        field = std::move(values);
    }

    /// Checked conversions: numbers must be whole and fit the field, texts must be texts,
    /// flags flags; `out` is only written on success.
    template <class T>
    static bool Convert(const engine::JsonRecord& json, T& out) {
        if constexpr (std::is_same_v<T, bool>) {
            if (!json.is_boolean())
                return false;
            out = json.template get<bool>();
            return true;
        } else if constexpr (std::is_integral_v<T>) {
            if (json.is_number_integer() && !json.is_number_unsigned()) {
                const std::int64_t value = json.template get<std::int64_t>();
                if (!std::in_range<T>(value))
                    return false;
                out = static_cast<T>(value);
                return true;
            }
            if (json.is_number_unsigned()) {
                const std::uint64_t value = json.template get<std::uint64_t>();
                if (!std::in_range<T>(value))
                    return false;
                out = static_cast<T>(value);
                return true;
            }
            return false;
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!json.is_string())
                return false;
            out = json.template get<std::string>();
            return true;
        } else {
            // A list of plain values: every element must convert.
            if (!json.is_array())
                return false;
            T values;
            for (const engine::JsonRecord& element : json) {
                typename T::value_type value{};
                if (!Convert(element, value))
                    return false;
                values.push_back(std::move(value));
            }
            out = std::move(values);
            return true;
        }
    }

  private:
    const engine::JsonRecord* Member(std::string_view key) const {
        const auto found = json_.find(key);
        if (found == json_.end() || found->is_null())
            return nullptr;
        return &*found;
    }
    void Problem(std::string_view key) { problems_->push_back(path_ + std::string(key)); }

    const engine::JsonRecord& json_;
    std::string path_;
    std::vector<std::string>* problems_;
};

/// What LoadStoredRecord found.
enum class StoredRecordState {
    Missing,     ///< nothing stored: the fresh record
    Unreadable,  ///< stored but not readable: the fresh record (the file is kept aside)
    Read,        ///< read; fields that did not read kept their fresh values
};

/// Reads the record under `identifier` with `readRecord(reader, record)` over `fresh`.
/// Warnings go to `tag`.
template <class T, class ReadRecord>
T LoadStoredRecord(std::string_view tag, std::string_view identifier, T fresh,
                   ReadRecord readRecord, StoredRecordState* state = nullptr) {
    const auto report = [state](StoredRecordState s) {
        if (state)
            *state = s;
    };
    const bool stored = SaveGameInternal::Exists(identifier);
    std::optional<engine::JsonRecord> json = SaveGameInternal::ReadRecord(identifier);
    if (json && !json->is_object()) {
        SaveGameInternal::KeepUnreadable(identifier, "it is not a JSON object");
        json.reset();
    }
    if (!json) {
        if (stored) {
            QoDebug::LogWarning(tag, "The stored record " + std::string(identifier) +
                                         " does not read; starting from a fresh one");
        }
        report(stored ? StoredRecordState::Unreadable : StoredRecordState::Missing);
        return fresh;
    }
    std::vector<std::string> problems;
    RecordReader reader(*json, "", &problems);
    readRecord(reader, fresh);
    if (!problems.empty()) {
        std::string names;
        for (const std::string& name : problems) names += (names.empty() ? "" : ", ") + name;
        QoDebug::LogWarning(tag,
                            "The stored record " + std::string(identifier) +
                                " has fields that do not read, kept at their defaults: " + names);
    }
    report(StoredRecordState::Read);
    return fresh;
}

}  // namespace tovrin

/*
 * Turns the raw entries of a save document into a readable list, one item for each caller key.
 * Entries sorts the names by their underscore prefix, drops mask entries and the last update time,
 * and uses Unmasked to subtract a mask from its number. CallerKeyObject then builds a JSON object
 * from that list. The document itself is only read.
 */
#include "progress/SaveDocumentView.h"

#include <cstdint>
#include <optional>

#include "progress/SaveData.h"

namespace tovrin {

namespace {

std::optional<std::int64_t> AsInteger(const JsonValue& value) {
    if (const auto* i32 = value.TryGet<std::int32_t>())
        return *i32;
    if (const auto* i64 = value.TryGet<std::int64_t>())
        return *i64;
    return std::nullopt;
}

// Integers are widened to double, which is exact up to 2^53.
std::optional<double> AsReal(const JsonValue& value) {
    if (const auto integer = AsInteger(value))
        return static_cast<double>(*integer);
    if (const auto* f = value.TryGet<float>())
        return *f;
    if (const auto* d = value.TryGet<double>())
        return *d;
    return std::nullopt;
}

// True when the trip through float loses nothing: 0.5 passes, while the double 0.1 does not.
bool FitsFloat(double value) {
    return static_cast<double>(static_cast<float>(value)) == value;
}

/// value - mask in the width the setter used: integers wrap like the getters; reals that are
/// float values are taken as floats (what GetFloat gives), others as doubles.
std::optional<JsonValue> Unmasked(const JsonValue& value, const JsonValue& mask) {
    const auto integer = AsInteger(value);
    const auto integerMask = AsInteger(mask);
    if (integer && integerMask) {
        return JsonValue(static_cast<std::int64_t>(static_cast<std::uint64_t>(*integer) -
                                                   static_cast<std::uint64_t>(*integerMask)));
    }
    // Also handles a mixed pair, such as an integer value with a real mask. If either side is not
    // a number there is no result, and Entries keeps the stored value.
    const auto real = AsReal(value);
    const auto realMask = AsReal(mask);
    if (!real || !realMask)
        return std::nullopt;
    if (FitsFloat(*real) && FitsFloat(*realMask)) {
        return JsonValue(static_cast<float>(*real) - static_cast<float>(*realMask));
    }
    return JsonValue(*real - *realMask);
}

}  // namespace

std::vector<SaveEntryView> SaveDocumentView::Entries(const JsonDictionary& rawData) {
    std::vector<SaveEntryView> callerEntries;
    std::vector<SaveEntryView> rawEntries;
    for (const JsonEntry& entry : rawData) {
        const std::string& name = entry.key;
        if (name == SaveData::LAST_UPDATE_TIME_KEY)
            continue;
        if (name.empty() || name[0] != '_') {
            rawEntries.push_back({name, entry.value, false, true});
            continue;
        }
        // For "_score" the key is "score". "__score" gives "_score" and is skipped if an entry
        // "_score" exists; without one it is listed under the key "_score".
        const std::string key = name.substr(1);
        // "__K" is the mask of K when "_K" is there (it could also be the value of key "_K").
        if (key.size() > 1 && key[0] == '_' && rawData.Contains(name.substr(1)))
            continue;
        // Starts from the stored value, so strings and entries without a usable mask are shown
        // unchanged with masked left false.
        SaveEntryView view{key, entry.value, false, false};
        if (const JsonValue* mask = rawData.Find(SaveData::MaskKey(key))) {
            if (std::optional<JsonValue> unmasked = Unmasked(entry.value, *mask)) {
                view.value = std::move(*unmasked);
                view.masked = true;
            }
        }
        callerEntries.push_back(std::move(view));
    }
    // Raw entries are gathered apart so that they follow the caller keys while both groups keep
    // document order.
    callerEntries.insert(callerEntries.end(), rawEntries.begin(), rawEntries.end());
    return callerEntries;
}

JsonValue SaveDocumentView::CallerKeyObject(const std::vector<SaveEntryView>& entries) {
    JsonDictionary object;
    // Raw names are left out because they could clash: a raw "score" and the caller key of
    // "_score" would share one name.
    for (const SaveEntryView& entry : entries) {
        if (!entry.raw)
            object.Set(entry.key, entry.value);
    }
    return JsonValue(std::move(object));
}

}  // namespace tovrin

/*
 * Turns typed reads and writes into entries of one string-keyed JSON dictionary. A numeric or bool
 * setter draws a random offset, stores the shifted value and the offset as two entries, then
 * refreshes the update time; the getter needs both entries to get the value back. Text goes
 * through a single unshifted entry. The document belongs to each object, while the generator of
 * offsets is shared by the whole process. Read errors are logged and turned into the caller's
 * default, so they do not reach game code as exceptions.
 */
#include "progress/SaveData.h"

#include <cfloat>
#include <limits>
#include <random>

namespace tovrin {

namespace {

/// Unmasking with the wrap-around of the platform's unchecked arithmetic, so that an edited
/// file can never cause an overflow.
std::int32_t Unmask(std::int32_t value, std::int32_t mask) {
    // Signed overflow is undefined in C++, but unsigned subtraction wraps modulo 2^32: a stored
    // -2147483648 with mask 1 gives 2147483647.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value) -
                                     static_cast<std::uint32_t>(mask));
}
std::int64_t Unmask(std::int64_t value, std::int64_t mask) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(value) -
                                     static_cast<std::uint64_t>(mask));
}
float Unmask(float value, float mask) {
    // Floating-point overflow gives an infinity instead of undefined behaviour, so this needs no
    // detour through another type.
    return value - mask;
}
double Unmask(double value, double mask) {
    return value - mask;
}

// Exact inverse of the integer Unmask, even when the sum wraps: 7 with mask 4120 is stored as
// 4127, and 4127 - 4120 is 7 again.
std::int32_t Mask(std::int32_t value, std::int32_t mask) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value) +
                                     static_cast<std::uint32_t>(mask));
}
std::int64_t Mask(std::int64_t value, std::int64_t mask) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(value) +
                                     static_cast<std::uint64_t>(mask));
}

}  // namespace

SaveData::SaveData(std::string_view json) {
    try {
        // Well-formed JSON that is not an object leaves rawData empty without a log line; only an
        // exception is logged.
        if (std::optional<JsonDictionary> entries = ParseDocument(json)) {
            rawData = std::move(*entries);
        }
    } catch (const std::exception& error) {
        QoDebug::LogError(TAG, std::string("Save data failed! error=") + error.what());
        rawData.Clear();
    }
}

// Exceptions of the parser pass through to the caller; the constructor catches them for its own
// use.
std::optional<JsonDictionary> SaveData::ParseDocument(std::string_view json) {
    JsonValue value = Json::Deserialize(json);
    if (JsonDictionary* entries = value.AsDictionary())
        return std::move(*entries);
    return std::nullopt;
}

std::string SaveData::Serialize() const {
    return Json::Serialize(rawData);
}

void SaveData::DeleteAll() {
    // The timestamp is not renewed here, so LastUpdateTime gives the epoch until the next setter
    // runs with timestamps enabled.
    rawData.Clear();
}

// A leftover mask does not bring the value back: numeric and bool getters need both entries and
// give the default, and the next such setter for the key overwrites the mask.
bool SaveData::DeleteKey(std::string_view key) {
    return rawData.Erase(ValueKey(key));
}

bool SaveData::HasKey(std::string_view key) const {
    // Looks at the value entry alone, so a number whose mask is absent counts as present here
    // although its getter gives the default.
    return FindValue(key) != nullptr;
}

void SaveData::UpdateTimestamp() {
    if (!enableLastUpdateTime)
        return;
    // Stored as plain ticks, with no mask. The key lacks the leading underscore that ValueKey and
    // MaskKey add, so no caller's key can collide with it.
    rawData.Set(LAST_UPDATE_TIME_KEY, JsonValue(DateTime::Now().Ticks()));
}

DateTime SaveData::LastUpdateTime() const {
    const JsonValue* stored = rawData.Find(LAST_UPDATE_TIME_KEY);
    if (!stored)
        return DateTime::UnixEpoch();
    try {
        return DateTime(ParseApi::ParseObject<std::int64_t>(*stored));
    } catch (const std::exception& error) {
        QoDebug::LogErrorFormat(TAG, "Parse last update time failed, error = {0}", {error.what()});
        return DateTime::UnixEpoch();
    }
}

// --- masked values -----------------------------------------------------------------------------

namespace {

// Shared path of the four numeric getters; T selects both the conversion and the Unmask overload.
// For key "coins", "_coins" = 4127 and "__coins" = 4120 give 7. The kind is only used in log text.
template <class T>
T GetMasked(const JsonDictionary& raw, std::string_view key, T defaultValue,
            std::string_view kind) {
    const JsonValue* value = raw.Find(SaveData::ValueKey(key));
    const JsonValue* mask = raw.Find(SaveData::MaskKey(key));
    if (!value || !mask) {
        QoDebug::LogWarning(SaveData::TAG,
                            "Get " + std::string(kind) + " data failed! key=" + std::string(key));
        return defaultValue;
    }
    try {
        return Unmask(ParseApi::ParseObject<T>(*value), ParseApi::ParseObject<T>(*mask));
    } catch (const std::exception& error) {
        QoDebug::LogErrorFormat(SaveData::TAG,
                                "Parse " + std::string(kind) + " data failed! key={0},error={1}",
                                {key, error.what()});
        return defaultValue;
    }
}

}  // namespace

bool SaveData::GetBool(std::string_view key, bool defaultValue) const {
    const JsonValue* value = FindValue(key);
    const JsonValue* mask = rawData.Find(MaskKey(key));
    if (!value || !mask) {
        WarnMissing("bool", key);
        return defaultValue;
    }
    try {
        // Compares instead of subtracting, so no overflow can arise: with mask 37, a stored 38 is
        // true and 37 is false.
        return ParseApi::ParseObject<std::int32_t>(*mask) <
               ParseApi::ParseObject<std::int32_t>(*value);
    } catch (const std::exception& error) {
        LogFailure("Parse bool data failed! key={0},error={1}", key, error);
        return defaultValue;
    }
}

std::int32_t SaveData::GetInt(std::string_view key, std::int32_t defaultValue) const {
    return GetMasked(rawData, key, defaultValue, "int");
}

std::int64_t SaveData::GetLong(std::string_view key, std::int64_t defaultValue) const {
    return GetMasked(rawData, key, defaultValue, "long");
}

float SaveData::GetFloat(std::string_view key, float defaultValue) const {
    return GetMasked(rawData, key, defaultValue, "float");
}

double SaveData::GetDouble(std::string_view key, double defaultValue) const {
    return GetMasked(rawData, key, defaultValue, "double");
}

DateTime SaveData::GetDateTime(std::string_view key, DateTime defaultValue) const {
    // The default travels as ticks through GetLong and comes back as the same time; log lines for
    // a bad entry therefore say "long".
    return DateTime(GetLong(key, defaultValue.Ticks()));
}

std::string SaveData::GetString(std::string_view key, std::string defaultValue) const {
    const JsonValue* value = FindValue(key);
    if (!value) {
        WarnMissing("string", key);
        return defaultValue;
    }
    try {
        return ParseApi::ToText(*value);
    } catch (const std::exception& error) {
        LogFailure("Parse string data failed! key={0},error={1}", key, error);
        return defaultValue;
    }
}

void SaveData::SetBool(std::string_view key, bool value) {
    const std::int32_t mask = DrawMask(false);
    // An offset from DrawMask(false) is at most 9998, so adding 1 stays far inside the int range.
    rawData.Set(ValueKey(key), JsonValue(mask + (value ? 1 : 0)));
    rawData.Set(MaskKey(key), JsonValue(mask));
    UpdateTimestamp();
}

void SaveData::SetInt(std::string_view key, std::int32_t value) {
    // The margin of 10000 is wider than the largest offset. At the threshold 2147473647 the sum is
    // at most 2147483645; above it a negative offset is drawn, so 2147483647 with -5 is stored as
    // 2147483642.
    const std::int32_t mask = DrawMask(value > std::numeric_limits<std::int32_t>::max() - 10000);
    rawData.Set(ValueKey(key), JsonValue(Mask(value, mask)));
    rawData.Set(MaskKey(key), JsonValue(mask));
    UpdateTimestamp();
}

void SaveData::SetLong(std::string_view key, std::int64_t value) {
    // The offset is drawn as an int and widened, so the sum and the mask are both stored as 64-bit
    // values.
    const std::int64_t mask = DrawMask(value > std::numeric_limits<std::int64_t>::max() - 10000);
    rawData.Set(ValueKey(key), JsonValue(Mask(value, mask)));
    rawData.Set(MaskKey(key), JsonValue(mask));
    UpdateTimestamp();
}

void SaveData::SetFloat(std::string_view key, float value) {
    // Each possible offset is a whole number below 2^24, so the cast to float is exact.
    const auto mask = static_cast<float>(DrawMask(value >= FLT_MAX));
    rawData.Set(ValueKey(key), JsonValue(value + mask));
    rawData.Set(MaskKey(key), JsonValue(mask));
    UpdateTimestamp();
}

void SaveData::SetDouble(std::string_view key, double value) {
    const auto mask = static_cast<double>(DrawMask(value >= DBL_MAX));
    rawData.Set(ValueKey(key), JsonValue(value + mask));
    rawData.Set(MaskKey(key), JsonValue(mask));
    UpdateTimestamp();
}

void SaveData::SetString(std::string_view key, std::string_view value) {
    // Needs no mask entry, and an older one under the same key is left as it is, since GetString
    // does not look at it.
    SetStoredText(key, std::string(value));
}

void SaveData::SetDateTime(std::string_view key, DateTime value) {
    SetLong(key, value.Ticks());
}

// --- helpers -------------------------------------------------------------------------------------

engine::RandomGenerator& SaveData::MaskRandom() {
    // Created on first use and kept until the process ends. All documents draw from this one
    // stream, so SeedMasks affects every SaveData object.
    static engine::RandomGenerator generator(static_cast<std::int32_t>(std::random_device{}()));
    return generator;
}

void SaveData::SeedMasks(std::int32_t seed) {
    MaskRandom().InitState(seed);
}

int SaveData::DrawMask(bool nearMaximum) {
    // The upper bound is exclusive, so 0 is never drawn and a stored integer always differs from
    // the plain one.
    return nearMaximum ? MaskRandom().Range(-9998, 0) : MaskRandom().Range(1, 9999);
}

void SaveData::SetStoredText(std::string_view key, std::string text) {
    rawData.Set(ValueKey(key), JsonValue(std::move(text)));
    UpdateTimestamp();
}

// Null means the entry is absent, which callers must test before they use the result.
const JsonValue* SaveData::FindValue(std::string_view key) const {
    return rawData.Find(ValueKey(key));
}

void SaveData::WarnMissing(std::string_view kind, std::string_view key) {
    QoDebug::LogWarning(TAG, "Get " + std::string(kind) + " data failed! key=" + std::string(key));
}

// The format takes the key as {0} and the error text as {1}.
void SaveData::LogFailure(std::string_view format, std::string_view key,
                          const std::exception& error) {
    QoDebug::LogErrorFormat(TAG, format, {key, error.what()});
}

void SaveData::LogUnsupported(std::string_view format, const std::string& typeName) {
    QoDebug::LogErrorFormat(TAG, format, {typeName});
}

}  // namespace tovrin

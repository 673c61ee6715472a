/*
 * Converts the preference map to JSON text and back, keeping each value's type in the name of the
 * member that holds it. Encode builds one object per entry through EncodeEntry; Decode reverses
 * this with GetText for the key and DecodeValue for the value. The Put/Get and Encode/Decode
 * helpers are pairs, so a change to one side must be matched in the other or stored files stop
 * loading. Decoding is all or nothing: one bad entry rejects the whole text.
 */
#include "engine/storage/PreferenceFileFormatInternal.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/Hex.h"
#include "engine/storage/JsonUtility.h"

namespace engine::preference_file {
namespace {

constexpr std::string_view kFormat = "tovrin-preferences";
constexpr int kVersion = 1;

/// Length of the UTF-8 sequence starting at text[i], or 0 when it is not well-formed
/// (overlong forms, surrogates and code points above U+10FFFF are not).
size_t Utf8SequenceLength(std::string_view text, size_t i) {
    auto byte = [&](size_t at) { return static_cast<unsigned char>(text[at]); };
    unsigned char lead = byte(i);
    if (lead < 0x80) {
        return 1;
    }
    // Picks the length from the lead byte; 0x80 to 0xBF can only continue a sequence, so they give
    // 0. For E2 82 AC the lead E2 gives 3, both followers pass the mask test and the result is 3.
    size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    // The size test must come before the loop below, which reads length - 1 bytes past the lead.
    if (length == 0 || lead > 0xF4 || lead == 0xC0 || lead == 0xC1 || i + length > text.size()) {
        return 0;
    }
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            return 0;
        }
    }
    // Only sequences of two or more bytes get here, so a second byte exists. E0 80 80 passes the
    // mask test but is refused here because 80 is below A0.
    unsigned char second = byte(i + 1);
    bool overlongOrOutOfRange = (lead == 0xE0 && second < 0xA0) ||  // overlong 3-byte
                                (lead == 0xED && second > 0x9F) ||  // surrogates
                                (lead == 0xF0 && second < 0x90) ||  // overlong 4-byte
                                (lead == 0xF4 && second > 0x8F);    // above U+10FFFF
    return overlongOrOutOfRange ? 0 : length;
}

bool IsValidUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        size_t length = Utf8SequenceLength(text, i);
        if (length == 0) {
            return false;
        }
        i += length;
    }
    return true;
}

/// Writes text under `name`, or its hexadecimal form under name + "Hex".
void PutText(JsonRecord& entry, const std::string& name, std::string_view text) {
    // JSON text must be UTF-8, and ToJson would replace invalid bytes, losing the original; the
    // hexadecimal form avoids that.
    if (IsValidUtf8(text)) {
        entry[name] = std::string(text);
    } else {
        entry[name + "Hex"] = HexText(text);
    }
}

/// Reads text written by PutText; nullopt when neither member is a valid string.
std::optional<std::string> GetText(const JsonRecord& entry, const std::string& name) {
    // The plain member decides when it is present: if it is not a string the entry is bad, and the
    // Hex member is not tried.
    if (auto plain = entry.find(name); plain != entry.end()) {
        return plain->is_string() ? std::optional(plain->get<std::string>()) : std::nullopt;
    }
    if (auto hex = entry.find(name + "Hex"); hex != entry.end() && hex->is_string()) {
        return BytesOfHex(hex->get_ref<const std::string&>(), HexCase::Lower);
    }
    return std::nullopt;
}

// JSON has no NaN or infinity, and the library would write them as null, so they become strings.
// Finite floats widen to double without loss, so narrowing on the way back restores the same
// value.
JsonRecord EncodeFloat(float value) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    return static_cast<double>(value);
}

std::optional<float> DecodeFloat(const JsonRecord& json) {
    if (json.is_number()) {
        double value = json.get<double>();
        // Checked while still a double, because converting a value outside float's range is
        // undefined. For example 1e39 exceeds the largest float, about 3.4e38, and is refused.
        if (std::fabs(value) > std::numeric_limits<float>::max()) {
            return std::nullopt;
        }
        return static_cast<float>(value);
    }
    if (json == "NaN")
        return std::numeric_limits<float>::quiet_NaN();
    if (json == "Infinity")
        return std::numeric_limits<float>::infinity();
    if (json == "-Infinity")
        return -std::numeric_limits<float>::infinity();
    return std::nullopt;
}

std::optional<std::int32_t> DecodeInt(const JsonRecord& json) {
    constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    // Must be tested first: is_number_integer is also true for unsigned numbers, and reading
    // 18446744073709551615 as signed 64-bit would turn it into -1 and pass the range check. Here
    // it is compared unsigned and refused, as is 2147483648, one above the maximum.
    if (json.is_number_unsigned()) {
        auto value = json.get<std::uint64_t>();
        return value <= static_cast<std::uint64_t>(kMax)
                   ? std::optional(static_cast<std::int32_t>(value))
                   : std::nullopt;
    }
    if (json.is_number_integer()) {
        auto value = json.get<std::int64_t>();
        return value >= kMin && value <= kMax ? std::optional(static_cast<std::int32_t>(value))
                                              : std::nullopt;
    }
    // A number written with a fraction or exponent, such as 12.0, is parsed as floating point and
    // ends up here.
    return std::nullopt;
}

JsonRecord EncodeEntry(const std::string& key, const PreferenceStore::Value& value) {
    JsonRecord entry = JsonRecord::object();
    PutText(entry, "key", key);
    if (const auto* integer = std::get_if<std::int32_t>(&value)) {
        entry["int"] = *integer;
    } else if (const auto* real = std::get_if<float>(&value)) {
        entry["float"] = EncodeFloat(*real);
    } else {
        PutText(entry, "string", std::get<std::string>(value));
    }
    return entry;
}

// The first member found, in the order int, float, string, fixes the type. If its content is
// invalid the result is nullopt; the other members are not tried as a fallback.
std::optional<PreferenceStore::Value> DecodeValue(const JsonRecord& entry) {
    if (auto integer = entry.find("int"); integer != entry.end()) {
        auto value = DecodeInt(*integer);
        return value ? std::optional<PreferenceStore::Value>(*value) : std::nullopt;
    }
    if (auto real = entry.find("float"); real != entry.end()) {
        auto value = DecodeFloat(*real);
        return value ? std::optional<PreferenceStore::Value>(*value) : std::nullopt;
    }
    auto text = GetText(entry, "string");
    return text ? std::optional<PreferenceStore::Value>(std::move(*text)) : std::nullopt;
}

}  // namespace

std::string Encode(const Entries& entries) {
    JsonRecord list = JsonRecord::array();
    // The map iterates in key order, so equal contents give identical text whatever order the
    // values were set in.
    for (const auto& [key, value] : entries) {
        list.push_back(EncodeEntry(key, value));
    }
    JsonRecord file = JsonRecord::object();
    file["format"] = kFormat;
    file["version"] = kVersion;
    file["entries"] = std::move(list);
    return ToJson(file, /*pretty=*/true) + "\n";
}

std::optional<Entries> Decode(std::string_view text) {
    std::optional<JsonRecord> file = FromJson(text);
    if (!file || !file->is_object()) {
        return std::nullopt;
    }
    auto format = file->find("format");
    auto version = file->find("version");
    auto list = file->find("entries");
    if (format == file->end() || *format != std::string(kFormat) || version == file->end() ||
        *version != kVersion || list == file->end() || !list->is_array()) {
        return std::nullopt;
    }
    Entries entries;
    for (const JsonRecord& entry : *list) {
        if (!entry.is_object()) {
            return std::nullopt;
        }
        std::optional<std::string> key = GetText(entry, "key");
        std::optional<PreferenceStore::Value> value = DecodeValue(entry);
        if (!key || !value) {
            return std::nullopt;
        }
        // If a key occurs twice in the list, the later entry wins: "score" with 1 and then 2 loads
        // as 2.
        entries.insert_or_assign(std::move(*key), std::move(*value));
    }
    return entries;
}

}  // namespace engine::preference_file

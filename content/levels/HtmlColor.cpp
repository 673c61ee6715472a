/*
 * Turns colour text into an engine colour with channels from 0 to 1. TryParse chooses the route by
 * the first character: "#" leads to the hexadecimal parser, other text is lowercased and searched
 * in the name table. Both routes work with channel values from 0 to 255 and scale them through
 * Channel.
 */
#include "content/levels/HtmlColor.h"

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Hex.h"

namespace tovrin {
namespace {

struct NamedColor {
    std::string_view name;
    std::uint32_t rgb;
};

// Names must be lower case, because the lookup compares them with lowercased input.
constexpr std::array<NamedColor, 22> kNamedColors{{
    {"red", 0xFF0000},       {"cyan", 0x00FFFF},    {"blue", 0x0000FF},   {"darkblue", 0x0000A0},
    {"lightblue", 0xADD8E6}, {"purple", 0x800080},  {"yellow", 0xFFFF00}, {"lime", 0x00FF00},
    {"fuchsia", 0xFF00FF},   {"white", 0xFFFFFF},   {"silver", 0xC0C0C0}, {"grey", 0x808080},
    {"black", 0x000000},     {"orange", 0xFFA500},  {"brown", 0xA52A2A},  {"maroon", 0x800000},
    {"green", 0x008000},     {"olive", 0x808000},   {"navy", 0x000080},   {"teal", 0x008080},
    {"aqua", 0x00FFFF},      {"magenta", 0xFF00FF},
}};

float Channel(int byte) {
    return static_cast<float>(byte) / 255.0f;
}

engine::Color FromRgb(std::uint32_t rgb) {
    return {Channel(static_cast<int>((rgb >> 16) & 0xFF)),
            Channel(static_cast<int>((rgb >> 8) & 0xFF)), Channel(static_cast<int>(rgb & 0xFF)),
            1.0f};
}

std::optional<engine::Color> ParseHex(std::string_view digits) {
    const std::size_t count = digits.size();
    if (count != 3 && count != 4 && count != 6 && count != 8)
        return std::nullopt;
    const bool shortForm = count <= 4;
    // Four digits give four channels, while six digits give 6 / 2 = 3.
    const std::size_t channels = shortForm ? count : count / 2;
    // Alpha starts at 255, so forms without alpha digits come out opaque.
    std::array<int, 4> bytes{0, 0, 0, 255};
    for (std::size_t i = 0; i < channels; ++i) {
        if (shortForm) {
            const int digit = engine::HexDigitValue(digits[i]);
            if (digit < 0)
                return std::nullopt;
            // Times 17 is digit * 16 + digit, so 8 becomes 136, which is 0x88.
            bytes[i] = digit * 17;  // "F" stands for "FF"
        } else {
            const int high = engine::HexDigitValue(digits[2 * i]);
            const int low = engine::HexDigitValue(digits[2 * i + 1]);
            if (high < 0 || low < 0)
                return std::nullopt;
            bytes[i] = high * 16 + low;
        }
    }
    return engine::Color(Channel(bytes[0]), Channel(bytes[1]), Channel(bytes[2]),
                         Channel(bytes[3]));
}

std::string LowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

}  // namespace

std::optional<engine::Color> HtmlColor::TryParse(std::string_view text) {
    // Malformed "#" text gives nullopt at once and is not tried as a name. The empty check must
    // come first, since front() needs a character.
    if (!text.empty() && text.front() == '#')
        return ParseHex(text.substr(1));
    const std::string lower = LowerAscii(text);
    for (const NamedColor& named : kNamedColors) {
        if (named.name == lower)
            return FromRgb(named.rgb);
    }
    return std::nullopt;
}

}  // namespace tovrin

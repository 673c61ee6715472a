#pragma once
// Hexadecimal digits: reading one, writing one, and bytes as two digits each (high first).

#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class HexCase { Lower, Upper };

/// The value of a hexadecimal digit, or -1 for any other character. Letters of either case
/// count, unless `only` names the one case that does.
constexpr int HexDigitValue(char c, std::optional<HexCase> only = std::nullopt) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f' && only != HexCase::Upper)
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F' && only != HexCase::Lower)
        return c - 'A' + 10;
    return -1;
}

/// The digit of the low four bits of `value`.
constexpr char HexDigit(unsigned value, HexCase letters = HexCase::Lower) {
    constexpr std::string_view kLower = "0123456789abcdef";
    constexpr std::string_view kUpper = "0123456789ABCDEF";
    return (letters == HexCase::Lower ? kLower : kUpper)[value & 0xF];
}

/// Appends the two digits of `byte`. Inline, so that standard-library-only tools can use it.
inline void AppendHexByte(std::string& out, unsigned char byte, HexCase letters = HexCase::Lower) {
    out += HexDigit(byte >> 4, letters);
    out += HexDigit(byte, letters);
}

/// `bytes` written as two digits a byte.
std::string HexText(std::string_view bytes, HexCase letters = HexCase::Lower);

/// The bytes that `hex` writes two digits each, or nothing for an odd length or a character
/// that is not a digit (of the case `only` when given).
std::optional<std::string> BytesOfHex(std::string_view hex,
                                      std::optional<HexCase> only = std::nullopt);

}  // namespace engine

/*
 * Converts bytes to hexadecimal text and back through the per-digit helpers of the header.
 */
#include "engine/core/Hex.h"

namespace engine {

std::string HexText(std::string_view bytes, HexCase letters) {
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (char c : bytes) AppendHexByte(hex, static_cast<unsigned char>(c), letters);
    return hex;
}

std::optional<std::string> BytesOfHex(std::string_view hex, std::optional<HexCase> only) {
    // Empty input passes this test and gives an empty string, not nullopt.
    if (hex.size() % 2 != 0)
        return std::nullopt;
    std::string bytes;
    bytes.reserve(hex.size() / 2);
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int high = HexDigitValue(hex[i], only);
        const int low = HexDigitValue(hex[i + 1], only);
        if (high < 0 || low < 0)
            return std::nullopt;
        // The first digit is the high one: "2f" gives 2 * 16 + 15 = 47.
        bytes += static_cast<char>(high * 16 + low);
    }
    return bytes;
}

}  // namespace engine

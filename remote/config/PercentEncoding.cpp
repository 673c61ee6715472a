/*
 * Encodes byte by byte and decodes in one forward pass, rejecting the whole text at the first
 * malformed escape. Multi-byte UTF-8 characters become several escapes.
 */
#include "remote/config/PercentEncoding.h"

#include "engine/core/Hex.h"

namespace tovrin {
namespace {

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.' || c == '~';
}

}  // namespace

std::string PercentEncoding::Encode(std::string_view text) {
    std::string encoded;
    // Worst case: each byte grows to three characters.
    encoded.reserve(text.size() * 3);
    for (char raw : text) {
        // Where char is signed, bytes from 0x80 up would otherwise be negative.
        const auto c = static_cast<unsigned char>(raw);
        if (IsUnreserved(c)) {
            encoded.push_back(raw);
        } else {
            encoded.push_back('%');
            engine::AppendHexByte(encoded, c, engine::HexCase::Upper);
        }
    }
    return encoded;
}

std::optional<std::string> PercentEncoding::Decode(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            decoded.push_back(text[i]);
            continue;
        }
        // Both digits must exist: "%4" fails (2 >= 2), "%41" passes (2 < 3).
        if (i + 2 >= text.size())
            return std::nullopt;
        const int high = engine::HexDigitValue(text[i + 1]);
        const int low = engine::HexDigitValue(text[i + 2]);
        if (high < 0 || low < 0)
            return std::nullopt;
        // "%3A" gives 3 * 16 + 10 = 58, a colon.
        decoded.push_back(static_cast<char>(high * 16 + low));
        // Skips the two digits; the loop's own step passes the percent sign.
        i += 2;
    }
    return decoded;
}

}  // namespace tovrin

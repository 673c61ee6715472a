/*
 * UTF-8 text is decoded one sequence at a time to trim, count and escape characters. The walks
 * rest on DecodeFirst, which reports a malformed byte as a unit of length 1, so they always move
 * forward and pick up again at the next byte. It reads the first byte unconditionally, so its
 * callers make sure the text is not empty.
 */
#include "content/Utf8TextInternal.h"

#include "engine/core/Hex.h"

namespace tovrin::content {
namespace {

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

struct Decoded {
    char32_t codePoint;
    std::size_t length;  ///< 1 for a byte that starts no well-formed sequence
    bool wellFormed;
};

/// Sequence length announced by a lead byte and the smallest code point it may encode.
struct LeadByte {
    std::size_t length;
    char32_t minimum;
    char32_t bits;
};

// The high bits give the length and the rest are payload: 0xC3 announces two bytes with payload 3.
// Length 0 marks bytes that cannot lead, namely continuation bytes and 0xF8 upwards.
LeadByte ReadLeadByte(unsigned char byte) {
    if (byte < 0x80)
        return {1, 0, byte};
    if ((byte & 0xE0) == 0xC0)
        return {2, 0x80, static_cast<char32_t>(byte & 0x1F)};
    if ((byte & 0xF0) == 0xE0)
        return {3, 0x800, static_cast<char32_t>(byte & 0x0F)};
    if ((byte & 0xF8) == 0xF0)
        return {4, 0x10000, static_cast<char32_t>(byte & 0x07)};
    return {0, 0, 0};
}

Decoded DecodeFirst(std::string_view text) {
    const auto lead = ReadLeadByte(static_cast<unsigned char>(text[0]));
    const Decoded invalid{static_cast<unsigned char>(text[0]), 1, false};
    // Also catches a sequence cut off by the end of the text, so the loop below never reads past
    // it.
    if (lead.length == 0 || lead.length > text.size())
        return invalid;
    char32_t codePoint = lead.bits;
    for (std::size_t i = 1; i < lead.length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (!IsContinuation(byte))
            return invalid;
        // Each continuation byte adds six bits: C3 A9 gives (3 << 6) | 0x29, which is U+00E9.
        codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    // The minimum rejects overlong forms: C0 80 decodes to 0, below the 0x80 that two bytes must
    // reach. F4 90 80 80 gives 0x110000 and fails the upper limit.
    if (codePoint < lead.minimum || codePoint > 0x10FFFF || surrogate)
        return invalid;
    return {codePoint, lead.length, true};
}

bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

/// TrimWhiteSpace for any text: walks it character by character.
std::string_view TrimWhiteSpaceByDecoding(std::string_view text) {
    std::size_t start = 0;
    std::size_t end = 0;  // one past the last character that is not white space
    bool inside = false;
    for (std::size_t at = 0; at < text.size();) {
        const Decoded decoded = DecodeFirst(text.substr(at));
        // A malformed byte carries its raw value as code point, so a stray 0x85 would match white
        // space without the wellFormed test. It counts as content and is kept.
        const bool white = decoded.wellFormed && IsWhiteSpace(decoded.codePoint);
        if (!white) {
            if (!inside)
                start = at;
            inside = true;
            // Moves on with each visible character, so white space between characters stays and
            // only the trailing run is dropped.
            end = at + decoded.length;
        }
        at += decoded.length;
    }
    return inside ? text.substr(start, end - start) : std::string_view();
}

}  // namespace

std::size_t FirstCharacterLength(std::string_view text) {
    return text.empty() ? 0 : DecodeFirst(text).length;
}

std::string_view TrimWhiteSpace(std::string_view text) {
    // The common case, ASCII at both ends, needs no decoding; anything else takes the full
    // forward walk, which alone knows where malformed sequences begin and end.
    const auto isAsciiWhite = [](char c) {
        // The range test matters because 0x85 and 0xA0 are white space as code points but may be
        // the last byte of a longer character, as in C3 A0.
        return static_cast<unsigned char>(c) < 0x80 && IsWhiteSpace(static_cast<unsigned char>(c));
    };
    std::size_t start = 0;
    while (start < text.size() && isAsciiWhite(text[start])) ++start;
    std::size_t end = text.size();
    while (end > start && isAsciiWhite(text[end - 1])) --end;
    // The equality test comes first so that text[start] is not read when everything was trimmed.
    // The fallback takes the whole text again, so mixed runs such as a space followed by U+3000
    // are removed too.
    const bool asciiEnds = start == end || (static_cast<unsigned char>(text[start]) < 0x80 &&
                                            static_cast<unsigned char>(text[end - 1]) < 0x80);
    return asciiEnds ? text.substr(start, end - start) : TrimWhiteSpaceByDecoding(text);
}

std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    // The step is at least 1 here, so the loop ends. Code points are counted, and each malformed
    // byte counts as one: a lone E3 81 gives 2.
    for (std::size_t at = 0; at < text.size(); at += FirstCharacterLength(text.substr(at))) {
        ++count;
    }
    return count;
}

std::string PrintableText(std::string_view text) {
    std::string printable;
    printable.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const Decoded decoded = DecodeFirst(text.substr(at));
        const char32_t c = decoded.codePoint;
        const bool control = c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0);
        if (decoded.wellFormed && !control && c != '\\') {
            printable.append(text.substr(at, decoded.length));
        } else if (decoded.wellFormed && c == '\\') {
            // Doubling the backslash keeps a literal \x41 in the text distinct from an escaped
            // byte.
            printable.append("\\\\");
        } else {
            // Escapes go byte by byte, so the control character U+0085 becomes \xC2\x85, and a
            // malformed byte keeps its exact value.
            for (std::size_t i = 0; i < decoded.length; ++i) {
                const auto byte = static_cast<unsigned char>(text[at + i]);
                printable.append("\\x");
                engine::AppendHexByte(printable, byte, engine::HexCase::Upper);
            }
        }
        at += decoded.length;
    }
    return printable;
}

}  // namespace tovrin::content

/*
 * Turns each text into a list of character weights and compares two lists level by level, with the
 * raw bytes as the last resort. Text runs through the UTF-8 decoder into a weight lookup, where
 * ASCII comes from a table and other characters are computed from their code point or byte.
 * Characters without weight are dropped before comparing, so they can decide only the final byte
 * comparison. The ASCII table is the only shared state; it is built on first use and constant
 * afterwards.
 */
#include "remote/CultureStringCompare.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace tovrin {
namespace {

/// Root-collation order of the ASCII characters that carry a weight, letters excluded.
constexpr std::string_view kAsciiOrder = "\t\n\v\f\r _-,;:!?.'\"()[]{}@*/\\&#%`^+<=>|~$0123456789";

// Zero doubles as the value of an untouched table entry, so a character that is not listed counts
// as weightless.
constexpr std::uint32_t kIgnorable = 0;
// The bases keep the groups apart: listed symbols and digits stay far below 1000, letters end at
// 1025, non-ASCII starts at 2000 + 0x80 = 2128, and the highest code point gives 1116111, still
// below 0x200000 = 2097152.
constexpr std::uint32_t kLetterBase = 1000;           // a = 1000 ... z = 1025
constexpr std::uint32_t kNonAsciiBase = 2000;         // + code point
constexpr std::uint32_t kInvalidByteBase = 0x200000;  // + byte, after every code point

/// One character's weights: primary (0 = none) and tertiary (1 = capital letter).
struct Weight {
    std::uint32_t primary;
    std::uint8_t tertiary;
};

std::array<Weight, 128> BuildAsciiTable() {
    std::array<Weight, 128> table{};
    for (std::size_t i = 0; i < kAsciiOrder.size(); ++i) {
        // The + 1 keeps tab, at index 0, from getting the ignorable weight.
        table[static_cast<unsigned char>(kAsciiOrder[i])] = {static_cast<std::uint32_t>(i + 1), 0};
    }
    for (char c = 'a'; c <= 'z'; ++c) {
        const std::uint32_t w = kLetterBase + static_cast<std::uint32_t>(c - 'a');
        table[static_cast<unsigned char>(c)] = {w, 0};
        table[static_cast<unsigned char>(c - 'a' + 'A')] = {w, 1};
    }
    return table;  // everything else stays {0, 0}: the ASCII controls and DEL
}

const std::array<Weight, 128>& AsciiTable() {
    static const std::array<Weight, 128> table = BuildAsciiTable();
    return table;
}

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

/// Decodes one UTF-8 sequence at text[pos]; returns the code point and advances pos, or
/// returns -1 (and advances by one byte) for a byte that does not start a valid sequence.
long DecodeUtf8(std::string_view text, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t length = 0;
    long code = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        code = lead & 0x07;
    } else {
        ++pos;
        return -1;
    }
    // A sequence cut off by the end of the text gives up only its lead byte; the bytes after it
    // are then judged on their own.
    if (pos + length > text.size()) {
        ++pos;
        return -1;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[pos + i]);
        if (!IsContinuation(byte)) {
            ++pos;
            return -1;
        }
        // Each continuation byte adds six bits: C3 A9 gives 0x03, then (0x03 << 6) | 0x29 = 0xE9.
        code = (code << 6) | (byte & 0x3F);
    }
    // Indexed by sequence length, this rejects overlong forms: C0 80 decodes to 0, below the 0x80
    // a two-byte sequence must reach.
    static constexpr long kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kMinimum[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        ++pos;
        return -1;
    }
    pos += length;
    return code;
}

Weight WeightOf(std::string_view text, std::size_t& pos) {
    // Taken before decoding, which moves pos on; an invalid byte is weighted by its own value.
    const auto first = static_cast<unsigned char>(text[pos]);
    const long code = DecodeUtf8(text, pos);
    if (code < 0)
        return {kInvalidByteBase + first, 0};
    if (code < 128)
        return AsciiTable()[static_cast<std::size_t>(code)];
    const bool c1Control = code >= 0x80 && code <= 0x9F && code != 0x85;
    if (c1Control)
        return {kIgnorable, 0};
    return {kNonAsciiBase + static_cast<std::uint32_t>(code), 0};
}

/// The weights of the characters that carry one, in text order.
std::vector<Weight> Weights(std::string_view text) {
    std::vector<Weight> weights;
    // A character takes at least one byte, so the byte count is enough room for the weights.
    weights.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const Weight w = WeightOf(text, pos);
        if (w.primary != kIgnorable)
            weights.push_back(w);
    }
    return weights;
}

template <class Project>
int CompareLevel(const std::vector<Weight>& a, const std::vector<Weight>& b, Project project) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const auto x = project(a[i]);
        const auto y = project(b[i]);
        if (x != y)
            return x < y ? -1 : 1;
    }
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return 0;
}

}  // namespace

int CultureCompare(std::string_view a, std::string_view b) {
    if (a == b)
        return 0;
    const std::vector<Weight> wa = Weights(a);
    const std::vector<Weight> wb = Weights(b);
    if (int c = CompareLevel(wa, wb, [](const Weight& w) { return w.primary; }); c != 0)
        return c;
    // Reached only when both lists have equal length and equal primaries. "Ab" against "aa" never
    // gets here: b against a has already decided it, whatever the case of the first letter.
    if (int c = CompareLevel(wa, wb, [](const Weight& w) { return w.tertiary; }); c != 0)
        return c;
    // Equal texts returned at the top, so this never sees 0. It separates texts that differ only
    // in weightless characters, such as "a" and "a" followed by U+0001.
    return a.compare(b) < 0 ? -1 : 1;
}

std::vector<std::string> CultureSorted(std::vector<std::string> texts) {
    std::sort(texts.begin(), texts.end(), CultureLess{});
    return texts;
}

}  // namespace tovrin

/*
 * Cuts text into pieces, converts vectors to and from text, groups characters and splits a line of
 * CSV. Trim and Split return views into the caller's text, which must outlive them, while the
 * other results own their data. The vector parsers build on Split and leave reading the numbers to
 * ParseApi. No state is kept between calls.
 */
#include "progress/StringApi.h"

namespace tovrin {

namespace {

// Covers the space and the range from tab to carriage return, whatever the locale.
bool IsSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool HasFlag(StringSplitOptions options, StringSplitOptions flag) {
    return (static_cast<int>(options) & static_cast<int>(flag)) != 0;
}

bool IsCsvBreak(char c) {
    return c == ',' || c == '\r' || c == '\n';
}

/// The quoted alternative at text[start] == '"': the text up to the closing quote, where
/// doubled quotes belong to the field. Like the regular expression "((?:[^"]|"")*)" with
/// backtracking: without a lone closing quote, the first quote of the last doubled pair closes
/// the field. Returns the field's end (the closing quote) or npos when there is none.
std::size_t FindClosingQuote(std::string_view text, std::size_t start) {
    std::size_t lastPair = std::string_view::npos;
    std::size_t i = start + 1;
    while (i < text.size()) {
        if (text[i] != '"') {
            ++i;
            continue;
        }
        // A pair is skipped whole so that its second quote is not taken for a closing one: "x""y"
        // closes at index 5, but without that last quote the result falls back to index 2.
        if (i + 1 < text.size() && text[i + 1] == '"') {
            lastPair = i;
            i += 2;
            continue;
        }
        return i;
    }
    return lastPair;
}

std::string FloatText(float value) {
    return ParseApi::ToText(JsonValue(value));
}

}  // namespace

std::string_view StringApi::Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

std::vector<std::string_view> StringApi::Split(std::string_view text, char separator,
                                               StringSplitOptions options) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    // Runs once more after the last separator, so "a," split at commas gives "a" and an empty
    // piece, and an empty text gives one empty piece, unless empty ones are removed.
    for (;;) {
        const std::size_t end = text.find(separator, start);
        std::string_view piece = text.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
        // Trimming comes before the empty test, so with both options a piece of blanks is dropped.
        if (HasFlag(options, StringSplitOptions::TrimEntries))
            piece = Trim(piece);
        if (!piece.empty() || !HasFlag(options, StringSplitOptions::RemoveEmptyEntries)) {
            pieces.push_back(piece);
        }
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    return pieces;
}

// Parts past the second are ignored: "1,2,3" gives (1, 2). Empty parts do count towards the two,
// and are passed on to ParseFloatText.
engine::Vector2 StringApi::SplitToVector2(std::string_view text, char separator) {
    const std::vector<std::string_view> pieces = Split(text, separator, StringSplitOptions::None);
    if (pieces.size() < 2)
        throw ParseError("\"" + std::string(text) + "\" has fewer than 2 parts");
    return {ParseApi::ParseFloatText(pieces[0]), ParseApi::ParseFloatText(pieces[1])};
}

engine::Vector3 StringApi::SplitToVector3(std::string_view text, char separator) {
    const std::vector<std::string_view> pieces = Split(text, separator, StringSplitOptions::None);
    if (pieces.size() < 3)
        throw ParseError("\"" + std::string(text) + "\" has fewer than 3 parts");
    return {ParseApi::ParseFloatText(pieces[0]), ParseApi::ParseFloatText(pieces[1]),
            ParseApi::ParseFloatText(pieces[2])};
}

std::string StringApi::SerializeVector2(engine::Vector2 value, std::string_view separator,
                                        std::string_view addStartText,
                                        std::string_view addEndText) {
    std::string text(addStartText);
    text += FloatText(value.x);
    text += separator;
    text += FloatText(value.y);
    text += addEndText;
    return text;
}

std::string StringApi::SerializeVector3(engine::Vector3 value, std::string_view separator,
                                        std::string_view addStartText,
                                        std::string_view addEndText) {
    std::string text(addStartText);
    text += FloatText(value.x);
    text += separator;
    text += FloatText(value.y);
    text += separator;
    text += FloatText(value.z);
    text += addEndText;
    return text;
}

// Groups from the left: "1234567" with 3 and "," gives "123,456,7". A separator is added just
// before a further character starts, so none trails: "123456" gives "123,456".
std::string StringApi::FormatWithSeparator(std::string_view originalString, int separateDelta,
                                           std::string_view separator) {
    // This also keeps the modulo below from dividing by zero.
    if (separateDelta <= 0)
        return std::string(originalString);
    std::string text;
    int counted = 0;
    for (std::size_t i = 0; i < originalString.size(); ++i) {
        const auto byte = static_cast<unsigned char>(originalString[i]);
        // UTF-8 continuation bytes have the form 10xxxxxx. They are copied but not counted, so a
        // separator never lands inside a character.
        const bool startsCharacter = (byte & 0xC0) != 0x80;
        if (startsCharacter && counted > 0 && counted % separateDelta == 0)
            text += separator;
        if (startsCharacter)
            ++counted;
        text.push_back(originalString[i]);
    }
    return text;
}

// Each pass adds one field and moves i forward. "a,,b" gives "a", an empty field and "b"; a comma
// at the very end adds no field, so "a," gives just "a".
std::vector<std::string> StringApi::SplitCsvLine(std::string_view lineText) {
    std::vector<std::string> fields;
    std::size_t i = 0;
    const std::size_t size = lineText.size();
    while (i < size) {
        const char c = lineText[i];
        if (IsCsvBreak(c)) {
            // An empty field; its comma is consumed, and a CR or LF is passed over.
            fields.emplace_back();
            ++i;
            continue;
        }
        std::size_t fieldEnd = 0;
        if (c == '"') {
            const std::size_t close = FindClosingQuote(lineText, i);
            if (close != std::string_view::npos) {
                // The outer quotes are dropped, while doubled ones inside stay doubled.
                fields.emplace_back(lineText.substr(i + 1, close - i - 1));
                fieldEnd = close + 1;
            }
        }
        // Zero means no quoted field was taken, since a closing quote sits at index 1 or later. An
        // opening quote without a partner is then kept as ordinary text.
        if (fieldEnd == 0) {
            std::size_t end = i;
            while (end < size && !IsCsvBreak(lineText[end])) ++end;
            fields.emplace_back(lineText.substr(i, end - i));
            fieldEnd = end;
        }
        i = fieldEnd;
        // Takes the comma that ends this field, so the empty-field branch above does not count it
        // again.
        if (i < size && lineText[i] == ',')
            ++i;
    }
    return fields;
}

}  // namespace tovrin

#pragma once
// UTF-8 helpers for level codes (internal to content/). Level codes are UTF-8, but they
// come from spreadsheets and remote tables, so any byte sequence must be handled: a byte
// that does not start a well-formed sequence counts as one character of its own.

#include <cstddef>
#include <string>
#include <string_view>

namespace tovrin::content {

/// Byte length of the first character of `text`: the whole sequence when it is well-formed
/// UTF-8 (no overlong forms, surrogates or values above U+10FFFF), else 1. 0 for "".
std::size_t FirstCharacterLength(std::string_view text);

/// `text` without white space at either end (the Unicode White_Space characters, e.g. tab,
/// line feed, carriage return, no-break space, ideographic space).
std::string_view TrimWhiteSpace(std::string_view text);

/// Number of characters of `text` in the sense of FirstCharacterLength.
std::size_t CharacterCount(std::string_view text);

/// `text` made safe for a terminal: control characters and bytes that are not well-formed
/// UTF-8 are written as \xNN (a backslash as \\); everything else is kept.
std::string PrintableText(std::string_view text);

}  // namespace tovrin::content

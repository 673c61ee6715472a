#pragma once
// Json: the game's own JSON reader and writer (the save document, cloud save, Flight replies,
// logs). Lenient reader, compact writer; both never throw on any input.
//
// Reader rules:
//   - one value: object, array, string, number, true, false, null; white space between tokens;
//     text after the first value is ignored;
//   - a word (number or literal) ends at white space or at any of { } [ ] , : and the quote;
//   - a number without a decimal point is an Int64 (0 when the word does not parse, so "1e5"
//     reads as 0); one with a point is a Double (0 when it does not parse);
//   - string escapes \" \\ \/ \b \f \n \r \t and \uXXXX (UTF-16 units; a surrogate pair makes
//     one character, a lone surrogate reads as U+FFFD); an unknown escape is dropped; a
//     malformed \u escape makes the string null; a string ends at its quote or the text's end;
//     bytes that are not well-formed UTF-8 read as U+FFFD;
//   - commas between members and elements are optional; an unrecognised word is null in its
//     place; an object or array cut off by the end of the text, or an object whose member does
//     not start with a string key followed by ':', is null;
//   - an unknown token at the top level, or nesting deeper than kMaxDepth, gives null.
// Writer rules: compact text, no white space; dictionaries in enumeration order; strings with
// \" \\ \b \f \n \r \t and lower-case \uXXXX for every other UTF-16 unit outside 32..126;
// numbers in their shortest round-trip text with "." (a float as a float), always in a form
// that the reader reads back as the same number; non-finite numbers as null.

#include <cstddef>
#include <string>
#include <string_view>

#include "progress/JsonValue.h"

namespace tovrin {

class Json {
  public:
    /// Nesting limit of the reader (objects and arrays inside each other).
    static constexpr int kMaxDepth = 512;

    /// The value of the text, or null (see the file comment).
    static JsonValue Deserialize(std::string_view json);

    /// Compact JSON text of the value.
    static std::string Serialize(const JsonValue& value);
    /// Appends the compact JSON text of the value to out.
    static void SerializeTo(const JsonValue& value, std::string& out);
    /// The same for a dictionary held outside a value (no copy into one).
    static std::string Serialize(const JsonDictionary& dictionary);
    static void SerializeTo(const JsonDictionary& dictionary, std::string& out);

    /// Appends the quoted, escaped JSON form of a UTF-8 string.
    static void WriteString(std::string_view text, std::string& out);
    /// The number texts of the writer.
    static void WriteDouble(double value, std::string& out);
    static void WriteFloat(float value, std::string& out);
};

}  // namespace tovrin

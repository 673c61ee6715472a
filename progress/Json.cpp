/*
 * Converts between JSON text and JsonValue trees. Reading is lenient: a single forward pass
 * descends through nested containers, and what it cannot recognise mostly becomes null or zero
 * instead of an error. Writing walks the tree recursively and appends compact, pure ASCII text to
 * a string owned by the caller. The two halves depend on each other: the reader takes a number
 * without a decimal point as a 64-bit integer, so the writer shapes its real numbers to suit. Both
 * share the UTF-8 decoder, which replaces malformed bytes with U+FFFD.
 */
#include "progress/Json.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <system_error>
#include <vector>

#include "engine/core/Hex.h"

namespace tovrin {

namespace {

// ---------------------------------------------------------------------------------------------
// Reading

bool IsWhiteSpace(char c) {
    // The range from tab to carriage return also takes in vertical tab and form feed, which
    // standard JSON does not count as white space.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsWordBreak(char c) {
    switch (c) {
        case '{':
        case '}':
        case '[':
        case ']':
        case ',':
        case ':':
        case '"':
            return true;
        default:
            return IsWhiteSpace(c);
    }
}

void AppendUtf8(std::uint32_t codePoint, std::string& out) {
    // The lead byte carries the top bits and each following byte six more. U+20AC takes the
    // three-byte branch and becomes E2 82 AC.
    if (codePoint < 0x80) {
        out.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}

constexpr std::uint32_t kReplacementCharacter = 0xFFFD;

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

/// Decodes one UTF-8 sequence at text[i] (a byte >= 0x80). Returns the code point and its
/// length, or U+FFFD and length 1 for a byte that does not start a well-formed sequence.
std::pair<std::uint32_t, std::size_t> DecodeUtf8(std::string_view text, std::size_t i) {
    const auto at = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
    const std::size_t left = text.size() - i;
    const unsigned char b0 = at(0);
    // Lead bytes C0 and C1 are left out because they could only begin an overlong form of an ASCII
    // character.
    if (b0 >= 0xC2 && b0 <= 0xDF && left >= 2 && IsContinuation(at(1))) {
        return {((b0 & 0x1Fu) << 6) | (at(1) & 0x3Fu), 2};
    }
    if (b0 >= 0xE0 && b0 <= 0xEF && left >= 3 && IsContinuation(at(1)) && IsContinuation(at(2))) {
        // E0 followed by a byte below A0 would encode a value under 0x800, which fits in two
        // bytes. ED followed by A0 or more would encode a surrogate, D800 to DFFF.
        const bool overlong = b0 == 0xE0 && at(1) < 0xA0;
        const bool surrogate = b0 == 0xED && at(1) >= 0xA0;
        if (!overlong && !surrogate) {
            return {((b0 & 0x0Fu) << 12) | ((at(1) & 0x3Fu) << 6) | (at(2) & 0x3Fu), 3};
        }
    }
    if (b0 >= 0xF0 && b0 <= 0xF4 && left >= 4 && IsContinuation(at(1)) && IsContinuation(at(2)) &&
        IsContinuation(at(3))) {
        // F0 followed by a byte below 90 would encode a value under 0x10000, and F4 followed by 90
        // or more would pass 0x10FFFF, the last code point.
        const bool overlong = b0 == 0xF0 && at(1) < 0x90;
        const bool tooLarge = b0 == 0xF4 && at(1) >= 0x90;
        if (!overlong && !tooLarge) {
            return {((b0 & 0x07u) << 18) | ((at(1) & 0x3Fu) << 12) | ((at(2) & 0x3Fu) << 6) |
                        (at(3) & 0x3Fu),
                    4};
        }
    }
    // Length 1 lets the caller try again at the very next byte, so one bad byte does not swallow a
    // good character after it. A genuine U+FFFD in the text comes back with length 3, which tells
    // the two apart.
    return {kReplacementCharacter, 1};
}

/// Recursive-descent reader. Elements and members of the containers being read collect on
/// two shared stacks and move into exactly sized containers when the container closes.
class Reader {
  public:
    // Keeps pointers into the text without copying it, so the text must outlive the reader.
    explicit Reader(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

    // Reads the first value and ignores whatever follows it. Empty text, or text starting with a
    // closing bracket, comma or colon, gives null.
    JsonValue ReadDocument() {
        SkipWhiteSpace();
        if (p_ == end_)
            return {};
        switch (*p_) {
            case '}':
            case ']':
            case ',':
            case ':':
                return {};
            default:
                break;
        }
        JsonValue value = ReadValue();
        // Excess nesting discards the whole document, not just the branch that went too deep.
        if (tooDeep_)
            return {};
        return value;
    }

  private:
    void SkipWhiteSpace() {
        while (p_ != end_ && IsWhiteSpace(*p_)) ++p_;
    }

    std::string_view ReadWord() {
        const char* start = p_;
        while (p_ != end_ && !IsWordBreak(*p_)) ++p_;
        return {start, static_cast<std::size_t>(p_ - start)};
    }

    /// At a non-space character that can start a value (not a closing bracket, comma or colon).
    JsonValue ReadValue() {
        const char c = *p_;
        if (c == '"') {
            std::string text;
            if (!ReadString(text))
                return {};
            return JsonValue(std::move(text));
        }
        if (c == '{')
            return ReadObject();
        if (c == '[')
            return ReadArray();
        // The first character is not a word break here, so the word has at least one character and
        // the cursor moves on. The loop in ReadArray needs that to come to an end.
        const std::string_view word = ReadWord();
        // The first character alone decides that a word is a number: "12abc" goes to ReadNumber
        // and gives 0, while "+5" and ".5" give null.
        if ((c >= '0' && c <= '9') || c == '-')
            return ReadNumber(word);
        if (word == "true")
            return JsonValue(true);
        if (word == "false")
            return JsonValue(false);
        return {};  // "null" and every unrecognised word
    }

    static JsonValue ReadNumber(std::string_view word) {
        const char* first = word.data();
        const char* last = first + word.size();
        if (word.find('.') == std::string_view::npos) {
            std::int64_t integer = 0;
            auto [end, error] = std::from_chars(first, last, integer);
            // from_chars stores the leading digits even when it stops early, so "12abc" would
            // leave 12 without this reset. "1e5" also ends as 0, since it has no point and the
            // integer parse stops at the "e". Values beyond 64 bits give 0 as well.
            if (error != std::errc() || end != last)
                integer = 0;
            return JsonValue(integer);
        }
        double real = 0;
        auto [end, error] = std::from_chars(first, last, real);
        // The whole word must be used up here too: "1.5x" gives 0, as does a value outside the
        // range of a double.
        if (error != std::errc() || end != last)
            real = 0;
        return JsonValue(real);
    }

    /// At the opening quote. False when a \u escape is malformed (the string is then read on
    /// to its end and its value is null).
    bool ReadString(std::string& out) {
        ++p_;
        bool wellFormed = true;
        while (p_ != end_) {
            const char* run = p_;
            // Plain ASCII is gathered into a run and appended in one go. The cast makes bytes from
            // 0x80 up negative, whatever the signedness of char, so they end the run and go
            // through UTF-8 checking.
            while (p_ != end_ && *p_ != '"' && *p_ != '\\' && static_cast<signed char>(*p_) >= 0) {
                ++p_;
            }
            out.append(run, static_cast<std::size_t>(p_ - run));
            if (p_ == end_)
                break;
            if (static_cast<signed char>(*p_) < 0) {
                ReadNonAscii(out);
                continue;
            }
            // Steps past the quote or the backslash in the same test. Text that ends before the
            // closing quote is accepted with what was read so far.
            if (*p_++ == '"')
                break;
            if (p_ == end_)
                break;
            // ReadEscape must stand on the left of &&. After one malformed escape the other order
            // would skip the call, leave the escape letter unread, and let a later escaped quote
            // end the string too early.
            wellFormed = ReadEscape(out) && wellFormed;
        }
        return wellFormed;
    }

    /// Copies one well-formed UTF-8 sequence, or writes U+FFFD for a stray byte, so that
    /// every string read is valid UTF-8 (and two keys never differ only in invalid bytes).
    void ReadNonAscii(std::string& out) {
        const std::string_view rest(p_, static_cast<std::size_t>(end_ - p_));
        const auto [codePoint, length] = DecodeUtf8(rest, 0);
        if (codePoint == kReplacementCharacter && length == 1) {
            AppendUtf8(kReplacementCharacter, out);
        } else {
            out.append(p_, length);
        }
        p_ += length;
    }

    /// After a backslash, at the escape letter.
    bool ReadEscape(std::string& out) {
        const char e = *p_++;
        switch (e) {
            case '"':
            case '\\':
            case '/':
                out.push_back(e);
                return true;
            case 'b':
                out.push_back('\b');
                return true;
            case 'f':
                out.push_back('\f');
                return true;
            case 'n':
                out.push_back('\n');
                return true;
            case 'r':
                out.push_back('\r');
                return true;
            case 't':
                out.push_back('\t');
                return true;
            case 'u':
                return ReadUnicodeEscape(out);
            default:
                return true;  // unknown escapes are dropped
        }
    }

    /// Four hex digits at p_; consumes only the hex digits it finds.
    std::optional<std::uint32_t> ReadHexUnit() {
        std::uint32_t unit = 0;
        for (int i = 0; i < 4; ++i) {
            const int digit = p_ == end_ ? -1 : engine::HexDigitValue(*p_);
            if (digit < 0)
                return std::nullopt;
            unit = unit * 16 + static_cast<std::uint32_t>(digit);
            ++p_;
        }
        return unit;
    }

    bool ReadUnicodeEscape(std::string& out) {
        const std::optional<std::uint32_t> unit = ReadHexUnit();
        if (!unit)
            return false;
        if (*unit >= 0xD800 && *unit <= 0xDBFF) {
            // Six characters are a backslash, the letter u and four hex digits; the length test
            // keeps p_[0] and p_[1] inside the text.
            if (end_ - p_ >= 6 && p_[0] == '\\' && p_[1] == 'u') {
                const char* save = p_;
                p_ += 2;
                const std::optional<std::uint32_t> low = ReadHexUnit();
                if (low && *low >= 0xDC00 && *low <= 0xDFFF) {
                    AppendUtf8(0x10000 + ((*unit - 0xD800) << 10) + (*low - 0xDC00), out);
                    return true;
                }
                p_ = save;  // not a pair: the next escape is read on its own
            }
            AppendUtf8(kReplacementCharacter, out);
            return true;
        }
        // A low surrogate with no high one before it has no UTF-8 form, so it is replaced.
        if (*unit >= 0xDC00 && *unit <= 0xDFFF) {
            AppendUtf8(kReplacementCharacter, out);
            return true;
        }
        AppendUtf8(*unit, out);
        return true;
    }

    // Counts the container about to be read and refuses it beyond Json::kMaxDepth, which also
    // bounds the recursion. The flag is not cleared again, so the enclosing containers give up in
    // turn. A refused container leaves depth_ raised, which no longer matters once the document is
    // null.
    bool Enter() {
        if (++depth_ > Json::kMaxDepth)
            tooDeep_ = true;
        return !tooDeep_;
    }

    JsonValue ReadArray() {
        if (!Enter())
            return {};
        ++p_;
        // Marks where this array's elements start on the shared stack. Nested arrays work above
        // this point and shrink the stack back to their own base before returning.
        const std::size_t base = values_.size();
        for (;;) {
            SkipWhiteSpace();
            if (p_ == end_)
                return AbandonArray(base);
            const char c = *p_;
            // Commas are merely skipped, so [1,,2], [1 2] and [1,2,] all read without extra
            // elements.
            if (c == ',') {
                ++p_;
            } else if (c == ']') {
                ++p_;
                return FinishArray(base);
            } else if (c == '}' || c == ':') {
                ++p_;
                values_.emplace_back();  // a stray bracket or colon is an unrecognised element
            } else {
                // The element is held in a local until it is complete, since a nested array uses
                // the same stack while it is being read.
                JsonValue element = ReadValue();
                if (tooDeep_)
                    return AbandonArray(base);
                values_.push_back(std::move(element));
            }
        }
    }

    JsonValue FinishArray(std::size_t base) {
        JsonList list;
        list.reserve(values_.size() - base);
        for (std::size_t i = base; i < values_.size(); ++i) list.push_back(std::move(values_[i]));
        // Drops the moved-from elements but keeps the vector's capacity, so later arrays can reuse
        // the memory.
        values_.resize(base);
        --depth_;
        return JsonValue(std::move(list));
    }

    // Gives null for an array that was not closed or held something nested too deeply. Restoring
    // the stack matters because an enclosing array may still have elements below the base.
    JsonValue AbandonArray(std::size_t base) {
        values_.resize(base);
        --depth_;
        return {};
    }

    // Follows the same stack scheme as ReadArray, but is stricter: anything other than a comma, a
    // closing brace or a well-formed member makes the whole object null. The cursor stays where
    // reading stopped, and an enclosing container carries on from there.
    JsonValue ReadObject() {
        if (!Enter())
            return {};
        ++p_;
        const std::size_t base = members_.size();
        for (;;) {
            SkipWhiteSpace();
            if (p_ == end_)
                return AbandonObject(base);
            const char c = *p_;
            if (c == ',') {
                ++p_;
                continue;
            }
            if (c == '}') {
                ++p_;
                return FinishObject(base);
            }
            if (c != '"' || !ReadMember())
                return AbandonObject(base);
        }
    }

    /// At a member's key; false when the member is malformed or nesting went too deep.
    bool ReadMember() {
        std::string key;
        if (!ReadString(key))
            return false;
        SkipWhiteSpace();
        if (p_ == end_ || *p_ != ':')
            return false;
        ++p_;
        SkipWhiteSpace();
        if (p_ == end_)
            return false;
        JsonValue value;
        // ReadValue must not be called on these characters, so they are handled first.
        // {"a":,"b":1} gives null for "a" and 1 for "b".
        switch (*p_) {
            case ':':
                ++p_;
                break;  // unrecognised value
            case '}':
            case ']':
            case ',':
                break;  // a missing value is null
            default:
                value = ReadValue();
                if (tooDeep_)
                    return false;
        }
        // Members are stacked in text order and repeated keys are not filtered here; the
        // JsonDictionary constructor receives them all.
        members_.push_back(JsonEntry{std::move(key), std::move(value)});
        return true;
    }

    JsonValue FinishObject(std::size_t base) {
        std::vector<JsonEntry> entries;
        entries.reserve(members_.size() - base);
        for (std::size_t i = base; i < members_.size(); ++i) {
            entries.push_back(std::move(members_[i]));
        }
        members_.resize(base);
        --depth_;
        return JsonValue(JsonDictionary(std::move(entries)));
    }

    JsonValue AbandonObject(std::size_t base) {
        members_.resize(base);
        --depth_;
        return {};
    }

    // The next unread character. It is compared with end_ before being read, as the text need not
    // end in a zero byte.
    const char* p_;
    const char* end_;
    int depth_ = 0;
    bool tooDeep_ = false;
    std::vector<JsonValue> values_;
    std::vector<JsonEntry> members_;
};

// ---------------------------------------------------------------------------------------------
// Writing

void AppendUnicodeEscape(std::uint32_t unit, std::string& out) {
    // Takes one UTF-16 unit, at most 0xFFFF. The shifted values are not masked here, so HexDigit
    // has to use just the low four bits of its argument.
    const char escape[6] = {'\\',
                            'u',
                            engine::HexDigit(unit >> 12),
                            engine::HexDigit(unit >> 8),
                            engine::HexDigit(unit >> 4),
                            engine::HexDigit(unit)};
    out.append(escape, 6);
}

// Tells which bytes WriteString may copy as they are. Delete (127) and bytes from 0x80 up are
// excluded, which keeps the output printable ASCII.
bool IsPlain(unsigned char c) {
    return c >= 32 && c <= 126 && c != '"' && c != '\\';
}

void WriteSpecialAscii(unsigned char c, std::string& out) {
    switch (c) {
        case '"':
            out.append("\\\"", 2);
            break;
        case '\\':
            out.append("\\\\", 2);
            break;
        case '\b':
            out.append("\\b", 2);
            break;
        case '\f':
            out.append("\\f", 2);
            break;
        case '\n':
            out.append("\\n", 2);
            break;
        case '\r':
            out.append("\\r", 2);
            break;
        case '\t':
            out.append("\\t", 2);
            break;
        default:
            AppendUnicodeEscape(c, out);
    }
}

/// Makes shortest number text safe for the reader: a text without a decimal point is read as
/// a 64-bit integer, so exponent forms get one ("1e+20" -> "1.0e+20") and integers too large
/// for 64 bits are written in exponent form.
template <class Real>
void AppendRealText(Real value, std::string& out) {
    // JSON has no notation for infinity or NaN, so both are written as null and read back as null.
    if (!std::isfinite(value)) {
        out.append("null", 4);
        return;
    }
    char buffer[64];
    // Without a format argument, to_chars picks the shorter of fixed and exponent form that still
    // reads back to the same value. 100000.0 becomes "1e+05" and leaves this function as
    // "1.0e+05".
    char* end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    if (text.find('.') != std::string_view::npos) {
        out.append(text);
        return;
    }
    std::size_t exponent = text.find('e');
    if (exponent == std::string_view::npos) {
        std::int64_t integer = 0;
        // Whole numbers that fit 64 bits stay without a point: 3.0 is written "3" and reads back
        // as an integer.
        if (std::from_chars(text.data(), text.data() + text.size(), integer).ec == std::errc()) {
            out.append(text);
            if (integer == 0 && std::signbit(value))
                out.append(".0", 2);  // keeps -0 a double
            return;
        }
        // Reached by fixed-form whole numbers beyond 64 bits, which ReadNumber would turn into 0.
        // 12345678901234567000 is rewritten as 1.2345678901234567e+19, whose point makes it read
        // as a double.
        end =
            std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
        text = std::string_view(buffer, static_cast<std::size_t>(end - buffer));
        if (text.find('.') != std::string_view::npos) {
            out.append(text);
            return;
        }
        exponent = text.find('e');
    }
    out.append(text.substr(0, exponent));
    out.append(".0", 2);
    out.append(text.substr(exponent));
}

template <class Integer>
void AppendInteger(Integer value, std::string& out) {
    // The longest 64-bit value, -9223372036854775808, has 20 characters, so to_chars cannot run
    // out of room.
    char buffer[24];
    char* end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    out.append(buffer, static_cast<std::size_t>(end - buffer));
}

// Declared ahead because lists and dictionaries call it for their contents while it calls them in
// turn.
void WriteValue(const JsonValue& value, std::string& out);

void WriteList(const JsonList& list, std::string& out) {
    out.push_back('[');
    bool first = true;
    for (const JsonValue& element : list) {
        if (!first)
            out.push_back(',');
        first = false;
        WriteValue(element, out);
    }
    out.push_back(']');
}

void WriteDictionary(const JsonDictionary& dictionary, std::string& out) {
    out.push_back('{');
    bool first = true;
    for (const JsonEntry& entry : dictionary) {
        if (!first)
            out.push_back(',');
        first = false;
        Json::WriteString(entry.key, out);
        out.push_back(':');
        WriteValue(entry.value, out);
    }
    out.push_back('}');
}

void WriteValue(const JsonValue& value, std::string& out) {
    // The type tag selects the matching accessor, so the results are dereferenced without a check.
    // A new JsonType needs its own case, because there is no default and it would write nothing,
    // leaving invalid JSON.
    switch (value.Type()) {
        case JsonType::Null:
            out.append("null", 4);
            break;
        case JsonType::Bool:
            if (*value.TryGet<bool>()) {
                out.append("true", 4);
            } else {
                out.append("false", 5);
            }
            break;
        case JsonType::Int32:
            AppendInteger(*value.TryGet<std::int32_t>(), out);
            break;
        case JsonType::Int64:
            AppendInteger(*value.TryGet<std::int64_t>(), out);
            break;
        case JsonType::Float:
            AppendRealText(*value.TryGet<float>(), out);
            break;
        case JsonType::Double:
            AppendRealText(*value.TryGet<double>(), out);
            break;
        case JsonType::String:
            Json::WriteString(*value.AsString(), out);
            break;
        case JsonType::List:
            WriteList(*value.AsList(), out);
            break;
        case JsonType::Dictionary:
            WriteDictionary(*value.AsDictionary(), out);
            break;
    }
}

}  // namespace

JsonValue Json::Deserialize(std::string_view json) {
    return Reader(json).ReadDocument();
}

std::string Json::Serialize(const JsonValue& value) {
    std::string out;
    SerializeTo(value, out);
    return out;
}

// Appends to the string without clearing it, so a caller can build a larger text around the value.
void Json::SerializeTo(const JsonValue& value, std::string& out) {
    WriteValue(value, out);
}

std::string Json::Serialize(const JsonDictionary& dictionary) {
    std::string out;
    SerializeTo(dictionary, out);
    return out;
}

void Json::SerializeTo(const JsonDictionary& dictionary, std::string& out) {
    WriteDictionary(dictionary, out);
}

// Alternates between copying a run of plain characters and escaping the one that ended it.
// Dictionary keys and string values both come through here.
void Json::WriteString(std::string_view text, std::string& out) {
    out.push_back('"');
    std::size_t i = 0;
    const std::size_t size = text.size();
    while (i < size) {
        const std::size_t run = i;
        while (i < size && IsPlain(static_cast<unsigned char>(text[i]))) ++i;
        out.append(text.data() + run, i - run);
        if (i == size)
            break;
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            WriteSpecialAscii(c, out);
            ++i;
            continue;
        }
        // A malformed byte decodes as U+FFFD with length 1, so it is written as an escape and the
        // loop still moves forward.
        const auto [codePoint, length] = DecodeUtf8(text, i);
        i += length;
        if (codePoint < 0x10000) {
            AppendUnicodeEscape(codePoint, out);
        } else {
            // Splits a code point above 0xFFFF into the surrogate pair that ReadUnicodeEscape
            // joins again. For 0x1F600 the offset is 0xF600, giving 0xD83D and 0xDE00.
            const std::uint32_t offset = codePoint - 0x10000;
            AppendUnicodeEscape(0xD800 + (offset >> 10), out);
            AppendUnicodeEscape(0xDC00 + (offset & 0x3FF), out);
        }
    }
    out.push_back('"');
}

void Json::WriteDouble(double value, std::string& out) {
    AppendRealText(value, out);
}

// Stays in float so that the shortest text is found for that type: 0.1f gives "0.1", while
// widening to double first would give "0.10000000149011612".
void Json::WriteFloat(float value, std::string& out) {
    AppendRealText(value, out);
}

}  // namespace tovrin

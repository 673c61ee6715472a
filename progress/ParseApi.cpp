/*
 * Turns stored values into text and parses text into bools, integers and reals, independent of the
 * locale. ToText is the common first step, and the parsers then demand that the whole trimmed text
 * be consumed, throwing ParseError with the untrimmed text otherwise. ToInt32 is the exception: it
 * takes bools and reals directly, so it accepts values that the text route rejects. ExtractString
 * stands apart, cutting a piece out of a text and reporting a miss with nullopt instead of
 * throwing. No state is kept between calls.
 */
#include "progress/ParseApi.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "progress/Json.h"

namespace tovrin {

namespace {

bool IsSpace(char c) {
    // The range from tab to carriage return also covers line feed, vertical tab and form feed.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Returns a view into the caller's text; a text of nothing but spaces becomes empty, which the
// number parsers then reject.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Folds ASCII letters only; other bytes must match exactly.
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

/// Removes one leading '+'; false when a second sign follows it ("+-1", "++1").
bool StripPlus(std::string_view& body) {
    // An empty body passes here and is left for the number parse to refuse.
    if (body.empty() || body.front() != '+')
        return true;
    body.remove_prefix(1);
    // std::from_chars takes a leading '-' but no '+'. Without this check "+-1" would lose its plus
    // and parse as -1.
    return body.empty() || (body.front() != '+' && body.front() != '-');
}

[[noreturn]] void ThrowNotA(std::string_view text, std::string_view typeName) {
    throw ParseError("\"" + std::string(text) + "\" is not a valid " + std::string(typeName));
}

template <class Real>
std::string RealText(Real value) {
    // NaN and the infinities are spelled out because std::to_chars writes them as "nan" and "inf".
    // ParseRealText reads these spellings back, since std::from_chars ignores their case.
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    // The overload follows Real, so a float 0.1 gives "0.1" and not the longer digits of its
    // double value. The shortest form fits easily in 64 characters.
    char* end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    std::string text(buffer, end);
    // Gives the exponent an upper-case letter: 1e+20 becomes 1E+20.
    for (char& c : text) {
        if (c == 'e')
            c = 'E';
    }
    return text;
}

/// Spaces, an optional sign, a decimal or exponent number (or Infinity / NaN), spaces.
/// Overflow does not convert.
template <class Real>
Real ParseRealText(std::string_view text, std::string_view typeName) {
    std::string_view body = Trim(text);
    if (!StripPlus(body))
        ThrowNotA(text, typeName);
    Real value = 0;
    const auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), value);
    // The end check refuses trailing text such as "1.5x"; the error check covers an empty body and
    // a number outside the type's range, such as "1e39" for a float.
    if (error != std::errc() || end != body.data() + body.size())
        ThrowNotA(text, typeName);
    return value;
}

}  // namespace

std::string ParseApi::ToText(const JsonValue& value) {
    switch (value.Type()) {
        case JsonType::Null:
            // Every conversion that goes through the text therefore fails for null; a caller that
            // wants a default must test for null first.
            throw ParseError("the value is null");
        case JsonType::Bool:
            // ParseBoolText reads these back, but the integer parsers do not: a stored true fails
            // as an integer through its text, while ToInt32 gives 1.
            return *value.TryGet<bool>() ? "True" : "False";
        case JsonType::Int32:
            return std::to_string(*value.TryGet<std::int32_t>());
        case JsonType::Int64:
            return std::to_string(*value.TryGet<std::int64_t>());
        case JsonType::Float:
            return RealText(*value.TryGet<float>());
        case JsonType::Double:
            return RealText(*value.TryGet<double>());
        case JsonType::String:
            return *value.AsString();
        case JsonType::List:
        case JsonType::Dictionary:
            return Json::Serialize(value);
    }
    throw ParseError("unknown value type");
}

bool ParseApi::ParseBoolText(std::string_view text) {
    // The digits are compared before trimming, so " true " converts but " 1 " does not.
    if (text == "0")
        return false;
    if (text == "1")
        return true;
    const std::string_view trimmed = Trim(text);
    if (EqualsIgnoreCase(trimmed, "true"))
        return true;
    if (EqualsIgnoreCase(trimmed, "false"))
        return false;
    ThrowNotA(text, "bool");
}

std::int64_t ParseApi::ParseSignedText(std::string_view text, std::int64_t min, std::int64_t max,
                                       std::string_view typeName) {
    std::string_view body = Trim(text);
    if (!StripPlus(body))
        ThrowNotA(text, typeName);
    // Parsed at full 64-bit width first and narrowed to min..max afterwards, so one routine serves
    // the signed sizes. "40000" for a 16-bit integer parses here and fails the range check below.
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), value);
    if (error == std::errc::result_out_of_range) {
        throw ParseError("\"" + std::string(text) + "\" is too large or too small for a " +
                         std::string(typeName));
    }
    // Catches an empty body, and "12a", where parsing stops at the 'a'.
    if (error != std::errc() || end != body.data() + body.size())
        ThrowNotA(text, typeName);
    if (value < min || value > max) {
        throw ParseError("\"" + std::string(text) + "\" is too large or too small for a " +
                         std::string(typeName));
    }
    return value;
}

std::uint64_t ParseApi::ParseUnsignedText(std::string_view text, std::uint64_t max,
                                          std::string_view typeName) {
    std::string_view body = Trim(text);
    if (!StripPlus(body))
        ThrowNotA(text, typeName);
    // std::from_chars accepts no minus sign for an unsigned type, so the sign is handled by hand:
    // "-00" goes on as "00", while "-5" throws.
    bool negativeZero = false;
    if (!body.empty() && body.front() == '-') {
        // "-0" is zero; any other negative number is out of range.
        negativeZero = body.find_first_not_of('0', 1) == std::string_view::npos && body.size() > 1;
        if (!negativeZero) {
            throw ParseError("\"" + std::string(text) + "\" is too large or too small for a " +
                             std::string(typeName));
        }
        body.remove_prefix(1);
    }
    if (body.empty() || body.front() == '+' || body.front() == '-')
        ThrowNotA(text, typeName);
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), value);
    // Two overflows share one message: a number beyond 64 bits, and one that fits there but
    // exceeds max, such as "256" with a max of 255.
    if (error == std::errc::result_out_of_range || (error == std::errc() && value > max)) {
        throw ParseError("\"" + std::string(text) + "\" is too large or too small for a " +
                         std::string(typeName));
    }
    if (error != std::errc() || end != body.data() + body.size())
        ThrowNotA(text, typeName);
    return value;
}

double ParseApi::ParseDoubleText(std::string_view text) {
    return ParseRealText<double>(text, "double");
}

float ParseApi::ParseFloatText(std::string_view text) {
    // Parses straight to float; going through double could round twice.
    return ParseRealText<float>(text, "float");
}

std::int32_t ParseApi::ToInt32(const JsonValue& value) {
    // A double holds both 32-bit limits exactly, so the comparisons below lose nothing.
    constexpr double kMin = std::numeric_limits<std::int32_t>::min();
    constexpr double kMax = std::numeric_limits<std::int32_t>::max();
    const auto fromReal = [&](double real) {
        // Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
        const double rounded = std::nearbyint(real);  // to even, the default rounding mode
        // Tested after rounding, so 2147483647.4 passes and 2147483647.5 does not. The negated
        // form also catches NaN, for which both comparisons are false. It must come before the
        // cast, which is undefined for a value out of range.
        if (!(rounded >= kMin && rounded <= kMax)) {
            throw ParseError("the value " + ToText(value) + " is too large or too small for a " +
                             "32-bit integer");
        }
        return static_cast<std::int32_t>(rounded);
    };
    switch (value.Type()) {
        case JsonType::Bool:
            return *value.TryGet<bool>() ? 1 : 0;
        case JsonType::Int32:
            return *value.TryGet<std::int32_t>();
        case JsonType::Int64:
            // Goes through the text to share the range check and its message; 5000000000 throws
            // instead of wrapping.
            return static_cast<std::int32_t>(
                ParseSignedText(ToText(value), static_cast<std::int64_t>(kMin),
                                static_cast<std::int64_t>(kMax), "32-bit integer"));
        case JsonType::Float:
            return fromReal(*value.TryGet<float>());
        case JsonType::Double:
            return fromReal(*value.TryGet<double>());
        case JsonType::String:
            // Text must be a whole number: the string "2.5" throws, although the Double 2.5 gives
            // 2.
            return static_cast<std::int32_t>(
                ParseSignedText(*value.AsString(), static_cast<std::int64_t>(kMin),
                                static_cast<std::int64_t>(kMax), "32-bit integer"));
        // Null, List and Dictionary end here.
        default:
            throw ParseError("a " + std::string(JsonTypeName(value.Type())) +
                             " value does not convert to a 32-bit integer");
    }
}

// With "a=1;b=2;" and the keys "=" and ";" the result is "1", or "1;" when containSecondKey is
// set. Searching from the back gives "1;b=2".
std::optional<std::string> ParseApi::ExtractString(std::string_view text, std::string_view firstKey,
                                                   std::string_view secondKey,
                                                   bool containSecondKey,
                                                   bool isSecondKeySearchFromBack) {
    const std::size_t first = text.find(firstKey);
    if (first == std::string_view::npos)
        return std::nullopt;
    const std::size_t start = first + firstKey.size();
    const std::size_t second =
        isSecondKeySearchFromBack ? text.rfind(secondKey) : text.find(secondKey, start);
    // The second test matters for the search from the back, whose match may lie before start; the
    // length below would then wrap around.
    if (second == std::string_view::npos || second < start)
        return std::nullopt;
    const std::size_t end = containSecondKey ? second + secondKey.size() : second;
    return std::string(text.substr(start, end - start));
}

}  // namespace tovrin

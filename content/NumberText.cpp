#include "content/NumberTextInternal.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <system_error>

namespace tovrin::content {
namespace {

bool IsAsciiWhiteSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view TrimAsciiWhiteSpace(std::string_view text) {
    while (!text.empty() && IsAsciiWhiteSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsAsciiWhiteSpace(text.back())) text.remove_suffix(1);
    return text;
}

/// from_chars reads "-" but not "+"; drops a leading "+" that is followed by a digit or ".".
std::string_view DropPlusSign(std::string_view text) {
    if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+') {
        text.remove_prefix(1);
    }
    return text;
}

/// The shape of a decimal number, checked before conversion so that from_chars never sees
/// "inf", "nan" or hexadecimal text. `order` is the power of ten of the first significant
/// digit (saturated), used to tell underflow from overflow.
struct DecimalShape {
    bool valid = false;
    long order = 0;
};

std::size_t SkipDigits(std::string_view text, std::size_t at) {
    while (at < text.size() && IsDigit(text[at])) ++at;
    return at;
}

/// Reads "[eE][+-]digits" at `at`; returns the exponent (saturated) or nullopt.
std::optional<long> ReadExponent(std::string_view text, std::size_t at) {
    if (at == text.size())
        return 0;
    if (text[at] != 'e' && text[at] != 'E')
        return std::nullopt;
    ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        negative = text[at++] == '-';
    if (at == text.size())
        return std::nullopt;
    long exponent = 0;
    for (; at < text.size(); ++at) {
        if (!IsDigit(text[at]))
            return std::nullopt;
        exponent = std::min(exponent * 10 + (text[at] - '0'), 1'000'000L);
    }
    return negative ? -exponent : exponent;
}

DecimalShape ReadDecimalShape(std::string_view text) {
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        ++at;
    const std::size_t integerStart = at;
    while (at < text.size() && text[at] == '0') ++at;
    const std::size_t significantStart = at;
    at = SkipDigits(text, at);
    const long significantIntegerDigits = static_cast<long>(at - significantStart);
    bool hasDigits = at > integerStart;
    long leadingFractionZeros = 0;
    if (at < text.size() && text[at] == '.') {
        const std::size_t fractionStart = ++at;
        while (at < text.size() && text[at] == '0') ++at;
        leadingFractionZeros = static_cast<long>(at - fractionStart);
        at = SkipDigits(text, at);
        hasDigits = hasDigits || at > fractionStart;
    }
    if (!hasDigits)
        return {};
    const auto exponent = ReadExponent(text, at);
    if (!exponent)
        return {};
    const long firstDigit =
        significantIntegerDigits > 0 ? significantIntegerDigits - 1 : -(leadingFractionZeros + 1);
    return {true, firstDigit + *exponent};
}

/// Short plain decimals ("1.5", "-0.75", "12"), which level codes are made of, exactly and
/// without from_chars: a mantissa below 2^24 and a power of ten up to 10^10 are both exact
/// floats, so their quotient is the correctly rounded value. nullopt for anything else.
std::optional<float> ParseShortDecimal(std::string_view text) {
    constexpr std::uint32_t kExactMantissaLimit = 1u << 24;
    static constexpr float kPowersOfTen[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f,
                                             1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
    std::size_t at = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+'))
        ++at;
    std::uint32_t mantissa = 0;
    std::size_t digits = 0;
    std::size_t fractionDigits = 0;
    bool inFraction = false;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '.' && !inFraction) {
            inFraction = true;
            continue;
        }
        if (!IsDigit(c))
            return std::nullopt;
        mantissa = mantissa * 10 + static_cast<std::uint32_t>(c - '0');
        if (mantissa >= kExactMantissaLimit)
            return std::nullopt;
        ++digits;
        if (inFraction && ++fractionDigits >= std::size(kPowersOfTen))
            return std::nullopt;
    }
    if (digits == 0)
        return std::nullopt;
    const float value = static_cast<float>(mantissa) / kPowersOfTen[fractionDigits];
    return negative ? -value : value;
}

}  // namespace

std::optional<float> ParseDecimalFloat(std::string_view text) {
    text = TrimAsciiWhiteSpace(text);
    if (const auto quick = ParseShortDecimal(text))
        return quick;
    const DecimalShape shape = ReadDecimalShape(text);
    if (!shape.valid)
        return std::nullopt;
    text = DropPlusSign(text);
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (end != text.data() + text.size())
        return std::nullopt;
    if (error == std::errc::result_out_of_range) {
        // Too small to hold is zero (keeping the sign); too large is not a float at all.
        if (shape.order >= 0)
            return std::nullopt;
        return text.front() == '-' ? -0.0f : 0.0f;
    }
    if (error != std::errc())
        return std::nullopt;
    return value;
}

std::optional<std::int32_t> ParseDecimalInt(std::string_view text) {
    text = DropPlusSign(TrimAsciiWhiteSpace(text));
    if (text.empty())
        return std::nullopt;
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

}  // namespace tovrin::content

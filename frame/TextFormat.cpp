/*
 * Builds message text in one left-to-right pass over the format. FormatText turns its arguments
 * into strings and hands them to FormatTexts, which uses ParsePlaceholder to recognise each
 * numbered slot. Floating-point arguments and FloatText share ShortestText.
 */
#include "frame/TextFormat.h"

#include <charconv>
#include <vector>

namespace tovrin {
namespace {

template <class Float>
std::string ShortestText(Float value) {
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (error != std::errc())
        return "NaN";
    return std::string(buffer, end);
}

/// Parses "{digits}" at `format[open]`; returns the index and the position after '}'.
bool ParsePlaceholder(std::string_view format, size_t open, size_t& index, size_t& next) {
    // For "{12}" with open at 0, the loop reads 1 and then 12, stops at the brace, and next
    // becomes 4.
    size_t position = open + 1;
    size_t value = 0;
    size_t digits = 0;
    while (position < format.size() && format[position] >= '0' && format[position] <= '9') {
        value = value * 10 + static_cast<size_t>(format[position] - '0');
        ++position;
        // A seventh digit rejects the placeholder, which keeps value far from overflow.
        if (++digits > 6)
            return false;
    }
    if (digits == 0 || position >= format.size() || format[position] != '}')
        return false;
    index = value;
    next = position + 1;
    return true;
}

}  // namespace

FormatArg::FormatArg(double value) : text_(ShortestText(value)) {}
FormatArg::FormatArg(float value) : text_(ShortestText(value)) {}

std::string FloatText(double value) {
    return ShortestText(value);
}
std::string FloatText(float value) {
    return ShortestText(value);
}

std::string FormatText(std::string_view format, std::initializer_list<FormatArg> args) {
    std::vector<std::string> texts;
    texts.reserve(args.size());
    for (const FormatArg& arg : args) texts.push_back(arg.Text());
    return FormatTexts(format, texts);
}

std::string FormatTexts(std::string_view format, std::span<const std::string> args) {
    std::string out;
    out.reserve(format.size() + 16);
    size_t position = 0;
    while (position < format.size()) {
        const char c = format[position];
        const bool doubled = position + 1 < format.size() && format[position + 1] == c;
        // Tested before placeholders, so "{{0}}" gives "{0}" and never reads an argument.
        if ((c == '{' || c == '}') && doubled) {
            out += c;
            position += 2;
            continue;
        }
        size_t index = 0;
        size_t next = 0;
        if (c == '{' && ParsePlaceholder(format, position, index, next) && index < args.size()) {
            // The inserted text is not scanned again, so braces inside an argument stay as they
            // are.
            out += args[index];
            position = next;
            continue;
        }
        // A rejected placeholder loses nothing: its brace is copied here and later passes copy the
        // rest.
        out += c;
        ++position;
    }
    return out;
}

}  // namespace tovrin

#include "remote/FlightValueConverter.h"

#include <cctype>
#include <charconv>

namespace tovrin {
namespace {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\r\v\f";
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

std::string NotA(std::string_view type, std::string_view text) {
    return "\"" + std::string(text.substr(0, 80)) + "\" is not a valid " + std::string(type);
}

template <class Number>
bool ParseNumber(std::string_view text, Number& out, std::string& error, std::string_view type) {
    std::string_view trimmed = Trim(text);
    if (trimmed.size() > 1 && trimmed.front() == '+' && trimmed[1] != '-')
        trimmed.remove_prefix(1);
    Number value{};
    const char* end = trimmed.data() + trimmed.size();
    const auto [ptr, code] = std::from_chars(trimmed.data(), end, value);
    if (trimmed.empty() || code != std::errc() || ptr != end) {
        error = code == std::errc::result_out_of_range
                    ? "\"" + std::string(trimmed.substr(0, 80)) + "\" is out of range for " +
                          std::string(type)
                    : NotA(type, text);
        return false;
    }
    out = value;
    return true;
}

}  // namespace

bool FlightValueConverter::Convert(std::string_view text, bool& out, std::string& error) {
    if (text == "1") {
        out = true;
    } else if (text == "0") {
        out = false;
    } else if (EqualsIgnoreCase(Trim(text), "true")) {
        out = true;
    } else if (EqualsIgnoreCase(Trim(text), "false")) {
        out = false;
    } else {
        error = NotA("Boolean", text);
        return false;
    }
    return true;
}

bool FlightValueConverter::Convert(std::string_view text, std::int32_t& out, std::string& error) {
    return ParseNumber(text, out, error, "Int32");
}

bool FlightValueConverter::Convert(std::string_view text, std::int64_t& out, std::string& error) {
    return ParseNumber(text, out, error, "Int64");
}

bool FlightValueConverter::Convert(std::string_view text, float& out, std::string& error) {
    return ParseNumber(text, out, error, "Single");
}

bool FlightValueConverter::Convert(std::string_view text, double& out, std::string& error) {
    return ParseNumber(text, out, error, "Double");
}

bool FlightValueConverter::Convert(std::string_view text, std::string& out, std::string&) {
    out = std::string(text);
    return true;
}

}  // namespace tovrin

/*
 * Converts value texts by wrapping a ParseApi call in a lambda for each target type and passing it
 * to one shared runner. The runner turns a thrown ParseError into false plus a message, so callers
 * see a result instead of that exception; other exception types pass through.
 */
#include "remote/FlightValueConverter.h"

#include "progress/ParseApi.h"

namespace tovrin {
namespace {

/// Runs one of ParseApi's text parses, turning its ParseError into a false result.
template <class Parse, class T>
bool Run(Parse parse, T& out, std::string& error) {
    try {
        // The assignment happens only once the parse has returned, so a throw leaves the caller's
        // value as it was.
        out = parse();
        return true;
    } catch (const ParseError& failure) {
        error = failure.what();
        return false;
    }
}

}  // namespace

bool FlightValueConverter::Convert(std::string_view text, bool& out, std::string& error) {
    return Run([text] { return ParseApi::ParseBoolText(text); }, out, error);
}

bool FlightValueConverter::Convert(std::string_view text, std::int32_t& out, std::string& error) {
    return Run(
        [text] {
            // The bounds given to the parse keep the narrowing cast lossless: 2147483648 is one
            // above INT32_MAX and fails.
            return static_cast<std::int32_t>(
                ParseApi::ParseSignedText(text, INT32_MIN, INT32_MAX, "32-bit integer"));
        },
        out, error);
}

bool FlightValueConverter::Convert(std::string_view text, std::int64_t& out, std::string& error) {
    return Run(
        [text] { return ParseApi::ParseSignedText(text, INT64_MIN, INT64_MAX, "64-bit integer"); },
        out, error);
}

bool FlightValueConverter::Convert(std::string_view text, float& out, std::string& error) {
    return Run([text] { return ParseApi::ParseFloatText(text); }, out, error);
}

bool FlightValueConverter::Convert(std::string_view text, double& out, std::string& error) {
    return Run([text] { return ParseApi::ParseDoubleText(text); }, out, error);
}

// Copying text cannot fail to parse, so the error text is left untouched.
bool FlightValueConverter::Convert(std::string_view text, std::string& out, std::string&) {
    out = std::string(text);
    return true;
}

}  // namespace tovrin

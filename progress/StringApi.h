#pragma once
// StringApi: splitting texts into typed values and joining values into texts, as the
// framework's tables and debug tools write them. Pieces convert with ParseApi::ParseObject.

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "progress/ParseApi.h"

namespace tovrin {

/// How Split treats its pieces; flags, combine with |.
enum class StringSplitOptions : int {
    None = 0,
    RemoveEmptyEntries = 1,  ///< drop pieces that are empty (after trimming, with TrimEntries)
    TrimEntries = 2,         ///< trim white space around every piece
};
constexpr StringSplitOptions operator|(StringSplitOptions a, StringSplitOptions b) {
    return static_cast<StringSplitOptions>(static_cast<int>(a) | static_cast<int>(b));
}

class StringApi {
  public:
    /// Trims the text, splits it on the separator and converts every piece to T.
    template <class T>
    static std::vector<T> SplitToList(std::string_view text, char separator,
                                      StringSplitOptions options = StringSplitOptions::None);
    template <class T>
    static std::vector<T> SplitToArray(std::string_view text, char separator,
                                       StringSplitOptions options = StringSplitOptions::None) {
        return SplitToList<T>(text, separator, options);
    }
    /// The first two (three) pieces as floats; throws ParseError when there are fewer.
    static engine::Vector2 SplitToVector2(std::string_view text, char separator);
    static engine::Vector3 SplitToVector3(std::string_view text, char separator);

    /// addStartText + the values joined by separator + addEndText.
    template <class T>
    static std::string SerializeArray(const std::vector<T>& values, std::string_view separator,
                                      std::string_view addStartText = {},
                                      std::string_view addEndText = {});
    template <class T>
    static std::string SerializeList(const std::vector<T>& values, std::string_view separator,
                                     std::string_view addStartText = {},
                                     std::string_view addEndText = {}) {
        return SerializeArray(values, separator, addStartText, addEndText);
    }
    /// Each pair as "( " + key + ", " + value + ")", joined by separator and wrapped.
    template <class K, class V>
    static std::string SerializeDictionary(const std::map<K, V>& dict, std::string_view separator,
                                           std::string_view addStartText = {},
                                           std::string_view addEndText = {});
    static std::string SerializeVector2(engine::Vector2 value, std::string_view separator,
                                        std::string_view addStartText = {},
                                        std::string_view addEndText = {});
    static std::string SerializeVector3(engine::Vector3 value, std::string_view separator,
                                        std::string_view addStartText = {},
                                        std::string_view addEndText = {});

    /// The separator inserted after every separateDelta characters (UTF-8 characters, from the
    /// left), never at the very end: ("1234567", 3, ",") gives "123,456,7".
    static std::string FormatWithSeparator(std::string_view originalString, int separateDelta,
                                           std::string_view separator);

    /// The fields of one CSV line. At each position a field is empty (a comma, CR or LF
    /// follows), a double-quoted run (the text between the quotes; doubled quotes stay two
    /// characters) or a run of characters other than comma, CR and LF; an optional comma
    /// follows each field. So "a,,b" gives a, "", b and a trailing comma adds no field.
    static std::vector<std::string> SplitCsvLine(std::string_view lineText);

    /// Splits on the separator with the options, without conversion.
    static std::vector<std::string_view> Split(std::string_view text, char separator,
                                               StringSplitOptions options);
    static std::string_view Trim(std::string_view text);

    /// A value's text as the joins write it (numbers in shortest round-trip text, bools as
    /// "True"/"False", enums as their number).
    template <class T>
    static std::string ValueText(const T& value);
};

// ---------------------------------------------------------------------------------------------

template <class T>
std::vector<T> StringApi::SplitToList(std::string_view text, char separator,
                                      StringSplitOptions options) {
    std::vector<T> values;
    for (std::string_view piece : Split(Trim(text), separator, options)) {
        values.push_back(ParseApi::ParseObject<T>(JsonValue(piece)));
    }
    return values;
}

template <class T>
std::string StringApi::ValueText(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return std::to_string(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (ParseApi::IsDateTime<T>) {
        return std::to_string(value.Ticks());
    } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view> ||
                         std::is_same_v<T, const char*>) {
        return std::string(value);
    } else {
        return ParseApi::ToText(JsonValue(value));
    }
}

template <class T>
std::string StringApi::SerializeArray(const std::vector<T>& values, std::string_view separator,
                                      std::string_view addStartText, std::string_view addEndText) {
    std::string text(addStartText);
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            text += separator;
        text += ValueText(values[i]);
    }
    text += addEndText;
    return text;
}

template <class K, class V>
std::string StringApi::SerializeDictionary(const std::map<K, V>& dict, std::string_view separator,
                                           std::string_view addStartText,
                                           std::string_view addEndText) {
    std::string text(addStartText);
    bool first = true;
    for (const auto& [key, value] : dict) {
        if (!first)
            text += separator;
        first = false;
        text += "( " + ValueText(key) + ", " + ValueText(value) + ")";
    }
    text += addEndText;
    return text;
}

}  // namespace tovrin

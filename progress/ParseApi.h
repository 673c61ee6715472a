#pragma once
// ParseApi: typed conversion of stored values (save document entries, Flight cells, JSON
// replies). A value converts to T from its text, as the platform prints it: "True"/"False"
// for a bool, shortest round-trip text for numbers, the JSON text for a list or dictionary.
//
// Type categories used by the save store:
//   - the plain object type is JsonValue; a DateTime is its tick count (a 64-bit integer);
//   - a structure is a trivially copyable class (engine::Vector2, a plain record of numbers);
//   - a class is any other class type except std::string and JsonValue (lists and
//     dictionaries are classes too, as on the platform; the store excludes them by name);
//   - records (classes and structures) convert through the engine's JSON utility; that needs
//     "progress/RecordJson.h" included where such a conversion is instantiated.

#include <array>
#include <cstdint>
#include <deque>
#include <limits>
#include <list>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "progress/DateTime.h"
#include "progress/JsonValue.h"

namespace tovrin {

/// A stored value does not convert to the asked type.
class ParseError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// Record text through the engine's JSON utility; defined in progress/RecordJson.h.
template <class T>
struct RecordJson;

namespace parse_detail {
template <class T>
struct IsListType : std::false_type {};
template <class T, class A>
struct IsListType<std::vector<T, A>> : std::true_type {};
template <class T, class A>
struct IsListType<std::list<T, A>> : std::true_type {};
template <class T, class A>
struct IsListType<std::deque<T, A>> : std::true_type {};

template <class T>
struct IsDictionaryType : std::false_type {};
template <class K, class V, class C, class A>
struct IsDictionaryType<std::map<K, V, C, A>> : std::true_type {};
template <class K, class V, class H, class E, class A>
struct IsDictionaryType<std::unordered_map<K, V, H, E, A>> : std::true_type {};
template <>
struct IsDictionaryType<JsonDictionary> : std::true_type {};

template <class T>
struct IsArrayType : std::is_array<T> {};
template <class T, std::size_t N>
struct IsArrayType<std::array<T, N>> : std::true_type {};
}  // namespace parse_detail

class ParseApi {
  public:
    template <class T>
    static constexpr bool IsPlainObject = std::is_same_v<T, JsonValue>;
    template <class T>
    static constexpr bool IsList = parse_detail::IsListType<T>::value;
    template <class T>
    static constexpr bool IsDictionary = parse_detail::IsDictionaryType<T>::value;
    template <class T>
    static constexpr bool IsArray = parse_detail::IsArrayType<T>::value;
    template <class T>
    static constexpr bool IsDateTime = std::is_same_v<T, DateTime>;
    template <class T>
    static constexpr bool IsStructure = std::is_class_v<T>&& std::is_trivially_copyable_v<T> &&
                                        !IsPlainObject<T> && !IsArray<T> && !IsDateTime<T>;
    template <class T>
    static constexpr bool IsClass = std::is_class_v<T> && !IsStructure<T> && !IsPlainObject<T> &&
                                    !std::is_same_v<T, std::string> && !IsDateTime<T>;

    /// The value's text as the platform prints it; throws ParseError for null.
    static std::string ToText(const JsonValue& value);

    /// Converts a stored value to T (see the file comment); throws ParseError on failure.
    template <class T>
    static T ParseObject(const JsonValue& obj);

    /// Every element converted with ParseObject.
    template <class T>
    static std::vector<T> ConvertList(const JsonList& list);

    /// Keys and values converted; an absent dictionary gives an empty one.
    template <class K, class V>
    static std::map<K, V> ConvertDict(const JsonDictionary* dict);

    /// The elements of the list under key, each turned to text and converted; empty when the
    /// key is missing. Throws ParseError when the value is not a list.
    template <class T>
    static std::vector<T> ParseList(const JsonDictionary& data, std::string_view key);

    /// The converted value under key, or defaultValue when data is absent, the key is missing
    /// or the value is null.
    template <class T>
    static T ParseDict(const JsonDictionary* data, std::string_view key, T defaultValue);
    template <class T>
    static T ParseDict(const std::map<std::string, std::string>* data, std::string_view key,
                       T defaultValue);

    /// The inner dictionary under key, converted; empty when missing or not a dictionary.
    template <class K, class V>
    static std::map<K, V> ParseDict(const JsonDictionary& data, std::string_view key);

    /// The text after the first occurrence of firstKey up to the next occurrence of secondKey
    /// after it (or its last occurrence in the whole text when isSecondKeySearchFromBack), with
    /// secondKey included when containSecondKey; nullopt when either key is not found there.
    static std::optional<std::string> ExtractString(std::string_view text,
                                                    std::string_view firstKey,
                                                    std::string_view secondKey,
                                                    bool containSecondKey,
                                                    bool isSecondKeySearchFromBack);

    // The culture-independent text parses behind ParseObject; each throws ParseError.
    static bool ParseBoolText(std::string_view text);
    static std::int64_t ParseSignedText(std::string_view text, std::int64_t min, std::int64_t max,
                                        std::string_view typeName);
    static std::uint64_t ParseUnsignedText(std::string_view text, std::uint64_t max,
                                           std::string_view typeName);
    static double ParseDoubleText(std::string_view text);
    static float ParseFloatText(std::string_view text);
    /// The value as a 32-bit integer (numbers rounded to even, bools 0/1, texts parsed).
    static std::int32_t ToInt32(const JsonValue& value);

  private:
    template <class Integer>
    static Integer ParseIntegerText(std::string_view text);
};

// ---------------------------------------------------------------------------------------------

template <class Integer>
Integer ParseApi::ParseIntegerText(std::string_view text) {
    constexpr std::string_view name = sizeof(Integer) == 1   ? "byte"
                                      : sizeof(Integer) == 2 ? "16-bit integer"
                                      : sizeof(Integer) == 4 ? "32-bit integer"
                                                             : "64-bit integer";
    if constexpr (std::is_signed_v<Integer>) {
        return static_cast<Integer>(ParseSignedText(text, std::numeric_limits<Integer>::min(),
                                                    std::numeric_limits<Integer>::max(), name));
    } else {
        return static_cast<Integer>(
            ParseUnsignedText(text, std::numeric_limits<Integer>::max(), name));
    }
}

template <class T>
T ParseApi::ParseObject(const JsonValue& obj) {
    if constexpr (IsPlainObject<T>) {
        return obj;
    } else if constexpr (std::is_same_v<T, bool>) {
        return ParseBoolText(ToText(obj));
    } else if constexpr (std::is_integral_v<T>) {
        return ParseIntegerText<T>(ToText(obj));
    } else if constexpr (std::is_same_v<T, float>) {
        return ParseFloatText(ToText(obj));
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<T>(ParseDoubleText(ToText(obj)));
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(ToInt32(obj));
    } else if constexpr (std::is_same_v<T, std::string>) {
        return ToText(obj);
    } else if constexpr (IsDateTime<T>) {
        return DateTime(ParseIntegerText<std::int64_t>(ToText(obj)));
    } else {
        static_assert(IsClass<T> || IsStructure<T>, "ParseObject: unsupported type");
        return RecordJson<T>::FromText(ToText(obj));
    }
}

template <class T>
std::vector<T> ParseApi::ConvertList(const JsonList& list) {
    std::vector<T> converted;
    converted.reserve(list.size());
    for (const JsonValue& element : list) converted.push_back(ParseObject<T>(element));
    return converted;
}

template <class K, class V>
std::map<K, V> ParseApi::ConvertDict(const JsonDictionary* dict) {
    std::map<K, V> converted;
    if (!dict)
        return converted;
    for (const JsonEntry& entry : *dict) {
        converted.insert_or_assign(ParseObject<K>(JsonValue(entry.key)),
                                   ParseObject<V>(entry.value));
    }
    return converted;
}

template <class T>
std::vector<T> ParseApi::ParseList(const JsonDictionary& data, std::string_view key) {
    std::vector<T> converted;
    const JsonValue* value = data.Find(key);
    if (!value)
        return converted;
    const JsonList* list = value->AsList();
    if (!list)
        throw ParseError("the value under \"" + std::string(key) + "\" is not a list");
    converted.reserve(list->size());
    for (const JsonValue& element : *list) {
        converted.push_back(ParseObject<T>(JsonValue(ToText(element))));
    }
    return converted;
}

template <class T>
T ParseApi::ParseDict(const JsonDictionary* data, std::string_view key, T defaultValue) {
    if (!data)
        return defaultValue;
    const JsonValue* value = data->Find(key);
    if (!value || value->IsNull())
        return defaultValue;
    return ParseObject<T>(*value);
}

template <class T>
T ParseApi::ParseDict(const std::map<std::string, std::string>* data, std::string_view key,
                      T defaultValue) {
    if (!data)
        return defaultValue;
    const auto found = data->find(std::string(key));
    if (found == data->end())
        return defaultValue;
    return ParseObject<T>(JsonValue(found->second));
}

template <class K, class V>
std::map<K, V> ParseApi::ParseDict(const JsonDictionary& data, std::string_view key) {
    const JsonValue* value = data.Find(key);
    return ConvertDict<K, V>(value ? value->AsDictionary() : nullptr);
}

}  // namespace tovrin

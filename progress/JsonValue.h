#pragma once
// JsonValue: the boxed value of the save document and of the game's own JSON reader/writer.
//
// A value is one of null, bool, 32-bit integer, 64-bit integer, 32-bit float, 64-bit float,
// string, list or dictionary. The reader produces only null, bool, Int64, Double, String, List
// and Dictionary; the save document's setters also store Int32 and Float. A dictionary keeps
// its keys in insertion order ("enumeration order"); setting an existing key keeps its place.
//
// Strings hold UTF-8 bytes; the writer turns invalid bytes into U+FFFD.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace tovrin {

class JsonValue;
struct JsonEntry;

/// A JSON array.
using JsonList = std::vector<JsonValue>;

enum class JsonType : std::uint8_t {
    Null = 0,
    Bool = 1,
    Int32 = 2,
    Int64 = 3,
    Float = 4,
    Double = 5,
    String = 6,
    List = 7,
    Dictionary = 8,
};

/// A string-keyed dictionary in insertion order. Lookups are linear for a few keys and go
/// through a hash index (built on the first lookup, kept up to date) for more.
class JsonDictionary {
  public:
    JsonDictionary();
    ~JsonDictionary();
    JsonDictionary(const JsonDictionary& other);
    JsonDictionary(JsonDictionary&& other) noexcept;
    JsonDictionary& operator=(const JsonDictionary& other);
    JsonDictionary& operator=(JsonDictionary&& other) noexcept;
    /// Builds from entries in order; a repeated key keeps its first place and its last value.
    explicit JsonDictionary(std::vector<JsonEntry> entries);

    std::size_t size() const;
    bool empty() const;
    void reserve(std::size_t count);

    std::vector<JsonEntry>::const_iterator begin() const;
    std::vector<JsonEntry>::const_iterator end() const;
    std::vector<JsonEntry>::iterator begin();
    std::vector<JsonEntry>::iterator end();

    /// The value under key, or nullptr.
    const JsonValue* Find(std::string_view key) const;
    JsonValue* Find(std::string_view key);
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }

    /// Sets key to value: replaces in place when present, appends otherwise.
    void Set(std::string_view key, JsonValue value);
    /// The value under key, inserting null when absent.
    JsonValue& operator[](std::string_view key);
    /// Removes key; false when it was absent. Keeps the order of the others.
    bool Erase(std::string_view key);
    void Clear();

    bool operator==(const JsonDictionary& other) const;

  private:
    struct Index;
    std::size_t IndexOf(std::string_view key) const;  // npos when absent
    /// Keeps the first place of each key and its last value (the slow path of the constructor).
    void RemoveDuplicateKeys();
    bool HasDuplicateKeys() const;
    void AddToIndex(std::size_t position) const;
    void BuildIndex() const;

    std::vector<JsonEntry> entries_;
    mutable std::unique_ptr<Index> index_;
};

class JsonValue {
  public:
    JsonValue() noexcept = default;
    JsonValue(std::nullptr_t) noexcept {}
    JsonValue(bool value) noexcept : data_(value) {}
    JsonValue(std::int32_t value) noexcept : data_(value) {}
    JsonValue(std::int64_t value) noexcept : data_(value) {}
    /// Other integer types: up to 32 signed bits become Int32, wider ones Int64.
    template <class Integer,
              std::enable_if_t<std::is_integral_v<Integer> && !std::is_same_v<Integer, bool> &&
                                   !std::is_same_v<Integer, std::int32_t> &&
                                   !std::is_same_v<Integer, std::int64_t>,
                               int> = 0>
    JsonValue(Integer value) noexcept {
        if constexpr (std::is_signed_v<Integer> && sizeof(Integer) <= 4) {
            data_ = static_cast<std::int32_t>(value);
        } else if constexpr (!std::is_signed_v<Integer> && sizeof(Integer) < 4) {
            data_ = static_cast<std::int32_t>(value);
        } else {
            data_ = static_cast<std::int64_t>(value);
        }
    }
    JsonValue(float value) noexcept : data_(value) {}
    JsonValue(double value) noexcept : data_(value) {}
    JsonValue(const char* value) : data_(std::string(value)) {}
    JsonValue(std::string_view value) : data_(std::string(value)) {}
    JsonValue(std::string value) noexcept : data_(std::move(value)) {}
    JsonValue(JsonList value) noexcept : data_(std::move(value)) {}
    JsonValue(JsonDictionary value) noexcept : data_(std::move(value)) {}

    JsonType Type() const { return static_cast<JsonType>(data_.index()); }
    bool IsNull() const { return Type() == JsonType::Null; }
    bool IsBool() const { return Type() == JsonType::Bool; }
    bool IsString() const { return Type() == JsonType::String; }
    bool IsList() const { return Type() == JsonType::List; }
    bool IsDictionary() const { return Type() == JsonType::Dictionary; }
    /// Int32, Int64, Float or Double.
    bool IsNumber() const;

    /// The stored alternative, or nullptr when the value holds another type.
    template <class T>
    const T* TryGet() const {
        return std::get_if<T>(&data_);
    }
    template <class T>
    T* TryGet() {
        return std::get_if<T>(&data_);
    }
    const std::string* AsString() const { return TryGet<std::string>(); }
    const JsonList* AsList() const { return TryGet<JsonList>(); }
    JsonList* AsList() { return TryGet<JsonList>(); }
    const JsonDictionary* AsDictionary() const { return TryGet<JsonDictionary>(); }
    JsonDictionary* AsDictionary() { return TryGet<JsonDictionary>(); }

    /// Same type and same content (a Float 1 differs from a Double 1).
    bool operator==(const JsonValue& other) const { return data_ == other.data_; }

  private:
    // Alternative order matches JsonType.
    std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string,
                 JsonList, JsonDictionary>
        data_;
};

struct JsonEntry {
    std::string key;
    JsonValue value;

    bool operator==(const JsonEntry& other) const = default;
};

inline std::size_t JsonDictionary::size() const {
    return entries_.size();
}
inline bool JsonDictionary::empty() const {
    return entries_.empty();
}
inline void JsonDictionary::reserve(std::size_t count) {
    entries_.reserve(count);
}
inline std::vector<JsonEntry>::const_iterator JsonDictionary::begin() const {
    return entries_.begin();
}
inline std::vector<JsonEntry>::const_iterator JsonDictionary::end() const {
    return entries_.end();
}
inline std::vector<JsonEntry>::iterator JsonDictionary::begin() {
    return entries_.begin();
}
inline std::vector<JsonEntry>::iterator JsonDictionary::end() {
    return entries_.end();
}

/// The name of a type for messages ("Int64", "Dictionary").
std::string_view JsonTypeName(JsonType type);

}  // namespace tovrin

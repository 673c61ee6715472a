#pragma once
// Values that cross the native bridge: the plain values a phone's native classes take and
// return (booleans, numbers, text), plus data objects and callback proxies.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {

class NativeObject;
class NativeProxy;

/// One argument or result. Integers are kept as 64-bit and floating numbers as double; the
/// typed getters convert when the value fits. Empty (void) by default.
class NativeValue {
  public:
    NativeValue() = default;
    NativeValue(bool value) : value_(value) {}
    NativeValue(int value) : value_(static_cast<std::int64_t>(value)) {}
    NativeValue(long value) : value_(static_cast<std::int64_t>(value)) {}
    NativeValue(long long value) : value_(static_cast<std::int64_t>(value)) {}
    NativeValue(float value) : value_(static_cast<double>(value)) {}
    NativeValue(double value) : value_(value) {}
    NativeValue(const char* value) : value_(std::string(value)) {}
    NativeValue(std::string_view value) : value_(std::string(value)) {}
    NativeValue(std::string value) : value_(std::move(value)) {}
    NativeValue(std::shared_ptr<NativeObject> value) : value_(std::move(value)) {}
    NativeValue(std::shared_ptr<NativeProxy> value) : value_(std::move(value)) {}

    bool IsEmpty() const { return std::holds_alternative<std::monostate>(value_); }

    std::optional<bool> AsBool() const;
    /// An integer, or nullopt when it is not one or does not fit 32 bits.
    std::optional<std::int32_t> AsInt() const;
    std::optional<std::int64_t> AsLong() const;
    /// A floating or integer number.
    std::optional<double> AsDouble() const;
    std::optional<float> AsFloat() const;
    std::optional<std::string> AsString() const;
    std::shared_ptr<NativeObject> AsObject() const;
    std::shared_ptr<NativeProxy> AsProxy() const;

    /// The value as T (bool, int, std::int64_t, float, double, std::string), or nullopt.
    template <class T>
    std::optional<T> As() const;

    /// Readable form for logs: true, 12, 0.5, "text", <object Class>, <proxy Interface>.
    std::string ToString() const;

  private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string,
                 std::shared_ptr<NativeObject>, std::shared_ptr<NativeProxy>>
        value_;
};

using NativeArgs = std::vector<NativeValue>;

/// A native data object: a class name and named fields (e.g. the texts of an alert).
class NativeObject {
  public:
    explicit NativeObject(std::string className) : className_(std::move(className)) {}

    const std::string& className() const { return className_; }
    void Set(std::string_view field, NativeValue value) {
        fields_.insert_or_assign(std::string(field), std::move(value));
    }
    /// The field's value; empty when it was never set.
    NativeValue Get(std::string_view field) const;

  private:
    std::string className_;
    std::map<std::string, NativeValue, std::less<>> fields_;
};

/// Game code implementing a native interface (a listener): the native side calls Invoke
/// with one of the interface's method names.
class NativeProxy {
  public:
    using Handler = std::function<NativeValue(std::string_view method, const NativeArgs& args)>;

    NativeProxy(std::string interfaceName, Handler handler)
        : interfaceName_(std::move(interfaceName)), handler_(std::move(handler)) {}

    const std::string& interfaceName() const { return interfaceName_; }
    NativeValue Invoke(std::string_view method, const NativeArgs& args = {}) const {
        return handler_ ? handler_(method, args) : NativeValue();
    }

  private:
    std::string interfaceName_;
    Handler handler_;
};

template <class T>
std::optional<T> NativeValue::As() const {
    if constexpr (std::is_same_v<T, bool>) {
        return AsBool();
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        return AsInt();
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        return AsLong();
    } else if constexpr (std::is_same_v<T, float>) {
        return AsFloat();
    } else if constexpr (std::is_same_v<T, double>) {
        return AsDouble();
    } else {
        static_assert(std::is_same_v<T, std::string>, "no native conversion to this type");
        return AsString();
    }
}

}  // namespace engine

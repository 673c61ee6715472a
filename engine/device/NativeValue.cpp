/*
 * Reads and prints the variant behind a NativeValue. Getters check which alternative is held and
 * answer nullopt or null on a mismatch instead of throwing. AsInt builds on AsLong and AsFloat on
 * AsDouble, adding only a range check. Conversion goes one way: an integer can be read as a
 * floating number, but a double is not read as an integer, nor a bool as a number.
 */
#include "engine/device/NativeValue.h"

#include <cmath>
#include <limits>
#include <sstream>

namespace engine {

std::optional<bool> NativeValue::AsBool() const {
    const bool* value = std::get_if<bool>(&value_);
    return value ? std::optional(*value) : std::nullopt;
}

std::optional<std::int64_t> NativeValue::AsLong() const {
    const std::int64_t* value = std::get_if<std::int64_t>(&value_);
    return value ? std::optional(*value) : std::nullopt;
}

std::optional<std::int32_t> NativeValue::AsInt() const {
    std::optional<std::int64_t> value = AsLong();
    // Checked before narrowing, since the cast would change the value: 2147483648 is readable
    // through AsLong but gives nullopt here.
    if (!value || *value < std::numeric_limits<std::int32_t>::min() ||
        *value > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(*value);
}

std::optional<double> NativeValue::AsDouble() const {
    if (const double* value = std::get_if<double>(&value_)) {
        return *value;
    }
    if (const std::int64_t* value = std::get_if<std::int64_t>(&value_)) {
        // An integer 12 reads as 12.0; magnitudes above 2^53 may be rounded to the nearest double.
        return static_cast<double>(*value);
    }
    return std::nullopt;
}

std::optional<float> NativeValue::AsFloat() const {
    std::optional<double> value = AsDouble();
    // Only finite values are range-checked, so infinity and NaN pass through. A finite 1e39 is
    // refused because casting it to float would be undefined. Lost precision is accepted: 0.1
    // becomes the nearest float.
    if (!value ||
        (std::isfinite(*value) && std::fabs(*value) > std::numeric_limits<float>::max())) {
        return std::nullopt;
    }
    return static_cast<float>(*value);
}

std::optional<std::string> NativeValue::AsString() const {
    const std::string* value = std::get_if<std::string>(&value_);
    return value ? std::optional(*value) : std::nullopt;
}

std::shared_ptr<NativeObject> NativeValue::AsObject() const {
    const auto* value = std::get_if<std::shared_ptr<NativeObject>>(&value_);
    // Null can mean another type or a held null pointer; ToString tells them apart, printing
    // "null" for the latter.
    return value ? *value : nullptr;
}

std::shared_ptr<NativeProxy> NativeValue::AsProxy() const {
    const auto* value = std::get_if<std::shared_ptr<NativeProxy>>(&value_);
    return value ? *value : nullptr;
}

std::string NativeValue::ToString() const {
    // std::visit picks the overload by the held type. A new alternative in value_ needs its own
    // overload, or an implicit conversion could select one of these.
    struct Printer {
        std::string operator()(std::monostate) const { return "void"; }
        std::string operator()(bool value) const { return value ? "true" : "false"; }
        std::string operator()(std::int64_t value) const { return std::to_string(value); }
        std::string operator()(double value) const {
            // Default stream formatting keeps six significant digits: 0.5 prints as 0.5, but
            // 1234567.0 as 1.23457e+06, so the text does not always convert back to the same
            // number.
            std::ostringstream text;
            text << value;
            return text.str();
        }
        // The quotes tell the text "12" from the number 12.
        std::string operator()(const std::string& value) const { return "\"" + value + "\""; }
        std::string operator()(const std::shared_ptr<NativeObject>& value) const {
            return value ? "<object " + value->className() + ">" : "null";
        }
        std::string operator()(const std::shared_ptr<NativeProxy>& value) const {
            return value ? "<proxy " + value->interfaceName() + ">" : "null";
        }
    };
    return std::visit(Printer{}, value_);
}

NativeValue NativeObject::Get(std::string_view field) const {
    auto found = fields_.find(field);
    return found != fields_.end() ? found->second : NativeValue();
}

}  // namespace engine

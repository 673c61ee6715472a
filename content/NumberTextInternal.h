#pragma once
// Number reading for level code arguments (internal to content/): decimal text with "."
// as the decimal point, independent of the process locale.

#include <cstdint>
#include <optional>
#include <string_view>

namespace tovrin::content {

/// A decimal float: optional sign, digits with an optional "." part, optional exponent,
/// surrounded by optional ASCII white space. A value too large for a 32-bit float (or
/// "inf"/"nan") is not a number; a value too small to hold becomes zero.
std::optional<float> ParseDecimalFloat(std::string_view text);

/// A decimal 32-bit integer: optional sign and digits, surrounded by optional ASCII white
/// space. A value outside the 32-bit range is not a number.
std::optional<std::int32_t> ParseDecimalInt(std::string_view text);

}  // namespace tovrin::content

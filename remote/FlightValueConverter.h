#pragma once
// How Flight value texts become typed values: ParseApi's text conversions, the same the save
// store uses (a value is always converted from its text), without exceptions:
//   bool: "1" true, "0" false, otherwise "true"/"false" in any case;
//   integers and floating point: the culture-independent number text of the type, white
//     space around it allowed ("2.5" is not an int; a value outside the type fails);
//   std::string: the text itself.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace tovrin {

template <class T>
inline constexpr bool kIsFlightValueType =
    std::is_same_v<T, bool> || std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t> ||
    std::is_same_v<T, float> || std::is_same_v<T, double> || std::is_same_v<T, std::string>;

class FlightValueConverter {
  public:
    /// Converts `text` into `out`; on failure leaves `out` alone and puts the reason in `error`.
    static bool Convert(std::string_view text, bool& out, std::string& error);
    static bool Convert(std::string_view text, std::int32_t& out, std::string& error);
    static bool Convert(std::string_view text, std::int64_t& out, std::string& error);
    static bool Convert(std::string_view text, float& out, std::string& error);
    static bool Convert(std::string_view text, double& out, std::string& error);
    static bool Convert(std::string_view text, std::string& out, std::string& error);
};

}  // namespace tovrin

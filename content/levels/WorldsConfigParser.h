#pragma once
// Reads the "Levels" column of a world row: level ids separated by ",".

#include <cstdint>
#include <string_view>
#include <vector>

namespace tovrin {

class WorldsConfigParser {
  public:
    static constexpr std::string_view LEVEL_SEPERATOR = ",";
    /// Raised for a piece that is not a decimal integer.
    static constexpr std::string_view ERROR_NOT_AN_INTEGER =
        "Input string was not in a correct format.";
    /// Raised for a decimal integer outside the 32-bit range.
    static constexpr std::string_view ERROR_OUT_OF_RANGE =
        "Value was either too large or too small for an Int32.";

    WorldsConfigParser() = delete;

    /// The ids in order, duplicates kept; empty pieces are dropped and white space around an
    /// id is allowed ("3, 4,,5" gives 3, 4, 5). A piece that is not a 32-bit integer raises
    /// ERROR_NOT_AN_INTEGER or ERROR_OUT_OF_RANGE through ExceptionThrower; with the raiser
    /// off that piece is skipped.
    static std::vector<std::int32_t> Parse(std::string_view levelItemsString);
};

}  // namespace tovrin

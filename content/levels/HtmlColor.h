#pragma once
// Colours written as HTML colour text, as the world table stores them: "#" followed by 3, 4,
// 6 or 8 hexadecimal digits (RGB, RGBA, RRGGBB, RRGGBBAA; alpha 1 when not given), or one of
// the colour names below (any letter case):
//   red cyan blue darkblue lightblue purple yellow lime fuchsia white silver grey black
//   orange brown maroon green olive navy teal aqua magenta

#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace tovrin {

class HtmlColor {
  public:
    HtmlColor() = delete;

    /// The colour `text` names, or nullopt when it is no HTML colour. Surrounding white space
    /// is not accepted, as in the colour tables designers write.
    static std::optional<engine::Color> TryParse(std::string_view text);
};

}  // namespace tovrin

#pragma once
// Percent-encoding of web addresses, as the "GameConfig" address values store them
// (https%3A%2F%2F...): the game keeps them encoded and the screens decode them before opening.

#include <optional>
#include <string>
#include <string_view>

namespace tovrin {

class PercentEncoding {
  public:
    PercentEncoding() = delete;

    /// `text` with every byte outside A-Z a-z 0-9 - _ . ~ written as %XX (upper-case hex).
    static std::string Encode(std::string_view text);

    /// Every %XX (either case of hex) replaced by its byte; "+" stays "+". nullopt when a "%"
    /// is not followed by two hex digits.
    static std::optional<std::string> Decode(std::string_view text);
};

}  // namespace tovrin

#pragma once
// One item code of a level code, split into its parts: "PM(-1,1,l)" has the group letter
// "P", the identifier "M" and the arguments {"-1", "1", "l"}.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tovrin {

/// The identifiers of the item codes, matched exactly (case-sensitive).
struct CodeDefinitionIdentifiers {
    static constexpr std::string_view SPACE = "0";
    static constexpr std::string_view NORMAL_PLATFORM = "N";
    static constexpr std::string_view FALLING_PLATFORM = "F";
    static constexpr std::string_view MOVING_PLATFORM = "M";
    static constexpr std::string_view GOAL_PLATFORM = "G";
    static constexpr std::string_view SPIKE = "S";
    static constexpr std::string_view MOVING_SPIKE = "MS";
    static constexpr std::string_view COIN = "C";
    static constexpr std::string_view TUTORIAL_HAND = "TH";
};

struct CodeDefinition {
    std::string Identifier;              ///< the item code, e.g. "MS"; may be empty
    std::string GroupName;               ///< one character (a UTF-8 sequence or a lone byte)
    std::vector<std::string> Arguments;  ///< as written, possibly empty

    CodeDefinition() = default;
    CodeDefinition(std::string identifier, std::string groupName,
                   std::vector<std::string> arguments)
        : Identifier(std::move(identifier)),
          GroupName(std::move(groupName)),
          Arguments(std::move(arguments)) {}

    bool operator==(const CodeDefinition&) const = default;
};

}  // namespace tovrin

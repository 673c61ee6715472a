#pragma once
// Checks of a level code for level designers (tovrin-tool level parse): what the parser
// accepts but level construction will not play as the designer meant. Level construction
// places the n-th item of the layers "P", "C" and "A" in slot n; an item without a template
// stops its layer; the level is won on the goal platform and needs two countable platforms.
// The coin layer places coins and the accessory layer tutorial hands (the item pools the
// game scene gives them); both place empty slots.

#include <string>
#include <string_view>
#include <vector>

#include "content/LevelDefinition.h"

namespace tovrin {

class LevelCodeCheck {
  public:
    LevelCodeCheck() = delete;

    /// All warnings for `levelCode`, column entries first, each one line of text (control
    /// characters and malformed UTF-8 escaped). Raises as LevelConfigParser::Parse does for
    /// a code that does not parse.
    static std::vector<std::string> Check(std::string_view levelCode);

    /// The warnings that depend on the parsed level alone: layer lengths, groups that are
    /// never read, items without a template, the goal and the countable platforms.
    static std::vector<std::string> CheckDefinition(const LevelDefinition& definition);

    /// Whether level construction can place `item` in the layer `groupName` ("P", "C" or
    /// "A"); false for any other group.
    static bool HasTemplate(std::string_view groupName, const LevelItem& item);

    /// A short description such as "static 1.5 s", "moving -1 vertical l", "spike 2
    /// inverted", "coin 3" or "space".
    static std::string Describe(const LevelItem& item);

    /// `text` with control characters and malformed UTF-8 written as \xNN.
    static std::string Printable(std::string_view text);

    /// Display width of `text` in characters (for aligning tables).
    static std::size_t Width(std::string_view text);
};

}  // namespace tovrin

#pragma once
// Reads level codes. A level code lists the level's slots from left to right:
//
//   PN(0):PN(1.5,s)|CC(3)|A0:PM(-1,1,l):PF(0.5):PS(2,1):PMS(0,0,0):PG(0)
//
// Column entries are separated by ":", the item codes of one entry by "|". An item code is
// a group letter ("P", "C", "A", or any other character), an identifier (see
// CodeDefinitionIdentifiers) and arguments separated by ",", "(" or ")". Spaces are removed
// from a column entry before it is read, so "P N ( 2 , s )" is PN(2,s) while "PN 2 s" is the
// unknown code "PN2s". An entry with a single code is filled up with empty slots in "C" and
// "A", so a lone platform code keeps the three layers aligned.
//
// Malformed codes fail through ExceptionThrower (GameException while it is on): an entry
// of only separators with ERROR_WRONG_DEFINITION, a missing required argument with
// LevelItem::ERROR_MISSING_ARGUMENT, a malformed number with LevelItem::ERROR_NOT_A_NUMBER.
// Unknown identifiers are skipped silently. Any byte sequence is accepted as input; a byte
// that is not part of well-formed UTF-8 counts as one character.

#include <optional>
#include <string_view>
#include <vector>

#include "content/CodeDefinition.h"
#include "content/LevelDefinition.h"
#include "content/LevelItemDefinition.h"

namespace tovrin {

class LevelConfigParser {
  public:
    static constexpr char COLUMN_SEPARATOR = ':';
    static constexpr char ITEM_SEPARATOR = '|';
    static constexpr std::string_view ERROR_WRONG_DEFINITION = "Wrong definition";

    LevelConfigParser() = delete;

    /// A new definition holding the items of `levelItemsString`, groups in order of first
    /// use. LevelID, LevelOrder, Life, LevelDescription and StarRequirements keep their
    /// initial values. Raises on the first malformed entry; no partial definition escapes.
    static LevelDefinition Parse(std::string_view levelItemsString);

    /// The column entries of a level code: the pieces between ":"s, empty pieces dropped.
    /// The views refer into `levelItemsString`.
    static std::vector<std::string_view> ColumnEntries(std::string_view levelItemsString);

    /// The (group, item) pairs of one column entry, in order; nullopt when the entry holds
    /// no item code at all (only white space or "|"s). Unknown identifiers add nothing.
    static std::optional<std::vector<LevelItemDefinition>> ParseArgument(std::string_view argument);

    /// The item codes of one column entry; a single code gets "C0" and "A0" appended.
    static std::vector<CodeDefinition> CreateCodeDefinitions(std::string_view input);

    /// One item code split into group letter, identifier and arguments. Raises
    /// ERROR_WRONG_DEFINITION when nothing but separators is left (and, with the error
    /// raiser off, returns an empty definition, which matches no code).
    static CodeDefinition CreateCodeDefinition(std::string_view input);
};

}  // namespace tovrin

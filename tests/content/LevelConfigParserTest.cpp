/*
 * Pins how LevelConfigParser turns a level code into a LevelDefinition. A code is cut at ":" into
 * column entries, an entry at "|" into item codes, and each item code into a group letter, an
 * identifier and arguments, from which an item is made and added to its group. The tests take
 * these stages one by one through ColumnEntries, CreateCodeDefinitions, CreateCodeDefinition and
 * ParseArgument, then check Parse as a whole. Errors depend on a switch that
 * ExceptionThrowerSwitch sets: with it on, malformed input raises a message, and with it off,
 * zeros and empty definitions take its place. The last tests compare Parse with the same stages
 * done one at a time.
 */
#include "content/LevelConfigParser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <string>
#include <vector>

#include "LevelItemTestSupport.h"

namespace tovrin::test {
namespace {

using D = MovementDirection;
using PT = PlatformType;
using Defs = std::vector<LevelItemDefinition>;

/// The (group, item) pairs a single-code entry gives once filled with "C0" and "A0".
Defs Filled(const std::string& group, const LevelItem& item) {
    // The given item comes first and the fillers follow as C, then A, whatever the group is. For a
    // lone coin code this means two items in C, one in A and none in P.
    return {{group, item}, {"C", expect::Space()}, {"A", expect::Space()}};
}

Defs Filled(const LevelItem& platform) {
    return Filled("P", platform);
}

// One column entry and the items it must give, in order. The comparison is between vectors, so a
// changed order fails too.
struct EntryCase {
    std::string entry;
    Defs expected;
};

void ExpectEntries(const std::vector<EntryCase>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE("column entry: \"" + c.entry + "\"");
        const auto items = LevelConfigParser::ParseArgument(c.entry);
        // The list must exist before it is dereferenced below. A failed ASSERT returns from this
        // helper only: the remaining rows are skipped, while the calling test goes on.
        ASSERT_TRUE(items.has_value());
        EXPECT_EQ(*items, c.expected);
    }
}

TEST(LevelConfigParserTest, EachItemCodeGivesItsItemWithItsDefaults) {
    // Arguments are read by position: PM takes offset, direction, size, while PMS takes offset,
    // flag, direction. The flag is an integer of which the sign decides, since 1 and 2 invert the
    // spike but 0 and -1 do not. A direction that is left out becomes horizontal.
    ExpectEntries({
        {"PN(1.5)", Filled(expect::Platform(PT::Static, 1.5f))},
        {"PN(1.5,s)", Filled(expect::Platform(PT::Static, 1.5f, "s"))},
        {"PF(-2)", Filled(expect::Platform(PT::Falling, -2.0f))},
        {"PF(0.5,l)", Filled(expect::Platform(PT::Falling, 0.5f, "l"))},
        {"PM(0)", Filled(expect::Mover(0.0f, D::Horizontal))},
        {"PM(0,1)", Filled(expect::Mover(0.0f, D::Vectircal))},
        {"PM(-1,1,l)", Filled(expect::Mover(-1.0f, D::Vectircal, "l"))},
        {"PM(3,2,s)", Filled(expect::Mover(3.0f, D::SlantUpperRight, "s"))},
        {"PG(0)", Filled(expect::Platform(PT::Goal, 0.0f))},
        {"PG(2,s)", Filled(expect::Platform(PT::Goal, 2.0f))},  // the goal keeps size "m"
        {"PS(2,1)", Filled(expect::Spike(2.0f, true))},
        {"PS(0,0)", Filled(expect::Spike(0.0f, false))},
        {"PS(0,2)", Filled(expect::Spike(0.0f, true))},
        {"PS(0,-1)", Filled(expect::Spike(0.0f, false))},
        {"PS(0,1,l)", Filled(expect::Spike(0.0f, true))},  // spikes keep size "m"
        {"PMS(0,0)", Filled(expect::MovingSpike(0.0f, false, D::Horizontal))},
        {"PMS(1,1,1)", Filled(expect::MovingSpike(1.0f, true, D::Vectircal))},
        {"PMS(0,0,0)", Filled(expect::MovingSpike(0.0f, false, D::Horizontal))},
        {"CC(3)", Filled("C", expect::Marker(LevelItemType::Coin, 3.0f))},
        {"ATH(1)", Filled("A", expect::Marker(LevelItemType::TutorialHand, 1.0f))},
        {"P0", Filled(expect::Space())},
        {"P0(5,x,7)", Filled(expect::Space())},  // extra arguments are ignored
        {"PN(1,s,extra,9)", Filled(expect::Platform(PT::Static, 1.0f, "s"))},
        {"PN(1,xl)", Filled(expect::Platform(PT::Static, 1.0f, "xl"))},  // marks stored as written
    });
}

TEST(LevelConfigParserTest, CommasBracketsAndSpacesAreTheSameSeparator) {
    // Runs of separators give no empty arguments, so "PN((2,,s))" still yields just 2 and s. An
    // opening bracket needs no closing one, as "PN,2)s(" shows.
    const Defs smallAtTwo = Filled(expect::Platform(PT::Static, 2.0f, "s"));
    ExpectEntries({
        {"PN(2,s)", smallAtTwo},
        {"PN(2)(s)", smallAtTwo},
        {"P N ( 2 , s )", smallAtTwo},
        {"PN((2,,s))", smallAtTwo},
        {"PN,2)s(", smallAtTwo},
        {"  PN(2,s)  ", smallAtTwo},
        {"PN(2,s)\r", smallAtTwo},
        {"P\rN(2\r,s)", smallAtTwo},  // carriage returns vanish, even inside tokens
        {"\tPN(2,s)\n", smallAtTwo},
        {"\xC2\xA0PN(2,s)\xE3\x80\x80", smallAtTwo},  // no-break and ideographic space trimmed
    });
}

TEST(LevelConfigParserTest, SpacesAreRemovedBeforeAnEntryIsSplitIntoArguments) {
    // Spaces vanish from a column entry first, so "PN 2 s" reads as the unknown code
    // "PN2s"; only an item code handed to CreateCodeDefinition directly splits at spaces.
    ExpectEntries({{"PN 2 s", {{"C", expect::Space()}, {"A", expect::Space()}}}});
    // In CodeDefinition the identifier comes before the group, so "PN" is written as "N", "P". The
    // parentheses around the expected value are needed because braces do not stop the macro from
    // splitting its arguments at commas.
    EXPECT_EQ(LevelConfigParser::CreateCodeDefinition("PN 2 s"),
              (CodeDefinition{"N", "P", {"2", "s"}}));
}

TEST(LevelConfigParserTest, OnlyTheAsciiSpaceIsRemovedInsideAnEntry) {
    // White space other than " " is trimmed at the ends of an entry but kept inside it.
    ExpectEntries({
        {"PN(1,\xC2\xA0s)", Filled(expect::Platform(PT::Static, 1.0f, "\xC2\xA0s"))},
        {"PN(1,s\tx)", Filled(expect::Platform(PT::Static, 1.0f, "s\tx"))},
        {"PN(\t2\t)", Filled(expect::Platform(PT::Static, 2.0f))},  // numbers allow it around
    });
}

TEST(LevelConfigParserTest, OnlyEntriesWithASingleCodeAreFilledUp) {
    const LevelItem platform = expect::Platform(PT::Static, 0.0f);
    const LevelItem coin = expect::Marker(LevelItemType::Coin, 1.0f);
    // What counts is the number of codes, not of items made from them. Empty pieces between bars
    // are not codes, so "||PN(0)||" has one and is filled. "PX(1)|CC(1)" has two, so it is not
    // filled, and once PX is skipped only the coin is left.
    ExpectEntries({
        {"PN(0)", Filled(platform)},
        {"PN(0)|", Filled(platform)},
        {"||PN(0)||", Filled(platform)},
        {"CC(1)", Filled("C", coin)},  // a lone coin code shifts the coin layer
        {"PN(0)|CC(1)", {{"P", platform}, {"C", coin}}},
        {"PN(0)|CC(1)|A0", {{"P", platform}, {"C", coin}, {"A", expect::Space()}}},
        {"PN(0)|PN(0)|PN(0)|PN(0)",
         {{"P", platform}, {"P", platform}, {"P", platform}, {"P", platform}}},
        {"PX(1)", {{"C", expect::Space()}, {"A", expect::Space()}}},  // filled, then skipped
        {"PX(1)|CC(1)", {{"C", coin}}},
    });
}

TEST(LevelConfigParserTest, GroupLettersAreNotTiedToCodes) {
    // The first letter only names the group and the rest picks the item, so CN puts a static
    // platform into C and PC puts a coin into P. No case folding takes place: "p" is a group apart
    // from "P".
    ExpectEntries({
        {"XN(1)", Filled("X", expect::Platform(PT::Static, 1.0f))},
        {"CN(1)|PC(2)",
         {{"C", expect::Platform(PT::Static, 1.0f)},
          {"P", expect::Marker(LevelItemType::Coin, 2.0f)}}},
        {"pN(1)", Filled("p", expect::Platform(PT::Static, 1.0f))},
        {"0N(1)", Filled("0", expect::Platform(PT::Static, 1.0f))},
    });
}

TEST(LevelConfigParserTest, IdentifiersMatchExactlyAndUnknownOnesAreSkipped) {
    // The second code in each entry prevents filling, so the coin is all that remains once the
    // first code is skipped. "PN0" is read as identifier "N0", and "P" has an empty identifier.
    // Neither matches, and neither raises an error.
    for (const std::string entry : {"Pn(1)|CC(1)", "PX(1)|CC(1)", "PMSX(1,1)|CC(1)",
                                    "Pms(1,1)|CC(1)", "P|CC(1)", "PNN(1)|CC(1)", "PN0|CC(1)"}) {
        SCOPED_TRACE(entry);
        const auto items = LevelConfigParser::ParseArgument(entry);
        ASSERT_TRUE(items.has_value());
        EXPECT_EQ(*items, (Defs{{"C", expect::Marker(LevelItemType::Coin, 1.0f)}}));
    }
}

TEST(LevelConfigParserTest, EntriesWithoutAnyCodeGiveNoList) {
    // No list at all means that the entry held no code. This differs from "PX(1)", which does give
    // a list, and from "()", which counts as a code without a group letter and raises an error.
    for (const std::string entry : {"", " ", "   ", "|", "| |", "\t\r\n", "\xE3\x80\x80"}) {
        SCOPED_TRACE("column entry: \"" + entry + "\"");
        EXPECT_FALSE(LevelConfigParser::ParseArgument(entry).has_value());
    }
}

TEST(LevelConfigParserTest, CodeDefinitionsSplitGroupIdentifierAndArguments) {
    struct Case {
        std::string input;
        CodeDefinition expected;
    };
    // The group is one whole UTF-8 character and the identifier is whatever follows it up to the
    // first separator: "PMS(0,0,0)" gives P, MS and three zeros. If the leading bytes are no valid
    // sequence, one byte is taken and the others stay in the identifier, so no byte is lost:
    // \xC0\x80N gives \xC0 and \x80N.
    const std::vector<Case> cases = {
        {"PN(1.5,s)", {"N", "P", {"1.5", "s"}}},
        {"PMS(0,0,0)", {"MS", "P", {"0", "0", "0"}}},
        {"P", {"", "P", {}}},
        {"A0", {"0", "A", {}}},
        {"(PN)", {"N", "P", {}}},
        {"\xC3\xA9N(1)", {"N", "\xC3\xA9", {"1"}}},                  // é: two bytes, one letter
        {"\xE6\x97\xA5M(1)", {"M", "\xE6\x97\xA5", {"1"}}},          // 日: three bytes
        {"\xF0\x9F\x98\x80G(0)", {"G", "\xF0\x9F\x98\x80", {"0"}}},  // 😀: four bytes
        {"e\xCC\x81N(1)", {"\xCC\x81N", "e", {"1"}}},  // a combining accent is its own letter
        // Malformed UTF-8: the offending byte alone is the group letter.
        {"\xC3N(1)", {"N", "\xC3", {"1"}}},
        {"\xFFN(1)", {"N", "\xFF", {"1"}}},
        {"\x80N(1)", {"N", "\x80", {"1"}}},
        {"\xC0\x80N(1)", {"\x80N", "\xC0", {"1"}}},                  // overlong form of U+0000
        {"\xED\xA0\x80N(1)", {"\xA0\x80N", "\xED", {"1"}}},          // a surrogate
        {"\xF4\x90\x80\x80N(1)", {"\x90\x80\x80N", "\xF4", {"1"}}},  // above U+10FFFF
        {"\xE6\x97", {"\x97", "\xE6", {}}},                          // cut short at the end
        {std::string("\0N(1)", 5), {"N", std::string(1, '\0'), {"1"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("item code: \"" + c.input + "\"");
        EXPECT_EQ(LevelConfigParser::CreateCodeDefinition(c.input), c.expected);
    }
}

TEST(LevelConfigParserTest, CodeDefinitionsOfAnEntryAreFilledWithEmptySlots) {
    // Filling happens at this stage already, before items are made: the added definitions have
    // identifier "0" and no arguments, the same as a written C0 or A0. Spaces are gone by then, so
    // "P N (2 , s)" reads as PN(2,s).
    EXPECT_EQ(
        LevelConfigParser::CreateCodeDefinitions("P N (2 , s)"),
        (std::vector<CodeDefinition>{{"N", "P", {"2", "s"}}, {"0", "C", {}}, {"0", "A", {}}}));
    EXPECT_EQ(LevelConfigParser::CreateCodeDefinitions("PN(0)|CC(1)"),
              (std::vector<CodeDefinition>{{"N", "P", {"0"}}, {"C", "C", {"1"}}}));
    // Two pieces that hold nothing but spaces give an empty result, not an error.
    EXPECT_TRUE(LevelConfigParser::CreateCodeDefinitions(" | ").empty());
}

TEST(LevelConfigParserTest, TheWorkedExampleGivesThreeGroupsInOrder) {
    // The code has seven columns. Only the second names all three layers and the other six are
    // single codes, so P, C and A end up with seven items each.
    const LevelDefinition level = LevelConfigParser::Parse(
        "PN(0):PN(1.5,s)|CC(3)|A0:PM(-1,1,l):PF(0.5):PS(2,1):PMS(0,0,0):PG(0)");
    ASSERT_EQ(level.Groups.size(), 3u);
    EXPECT_EQ(level.Groups[0].GroupName, "P");
    EXPECT_EQ(level.Groups[1].GroupName, "C");
    EXPECT_EQ(level.Groups[2].GroupName, "A");
    EXPECT_EQ(level.Groups[0].LevelItems,
              (std::vector<LevelItem>{
                  expect::Platform(PT::Static, 0.0f), expect::Platform(PT::Static, 1.5f, "s"),
                  expect::Mover(-1.0f, D::Vectircal, "l"), expect::Platform(PT::Falling, 0.5f),
                  expect::Spike(2.0f, true), expect::MovingSpike(0.0f, false, D::Horizontal),
                  expect::Platform(PT::Goal, 0.0f)}));
    // Five are countable: the spike and the moving spike are not.
    const auto& platforms = level.Groups[0].LevelItems;
    EXPECT_EQ(std::count_if(platforms.begin(), platforms.end(),
                            [](const LevelItem& item) { return item.IsCountable; }),
              5);
    // The coin of height 3 belongs to the second column, hence index 1. The other columns bring an
    // empty slot each.
    std::vector<LevelItem> coins(7, expect::Space());
    coins[1] = expect::Marker(LevelItemType::Coin, 3.0f);
    EXPECT_EQ(level.Groups[1].LevelItems, coins);
    EXPECT_EQ(level.Groups[2].LevelItems, std::vector<LevelItem>(7, expect::Space()));
}

TEST(LevelConfigParserTest, ParseKeepsTheInitialValuesOfTheLevelFields) {
    // A level code carries items only. These fields keep the values a new LevelDefinition starts
    // with, and the caller has to set them after parsing.
    const LevelDefinition level = LevelConfigParser::Parse("PN(0):PG(0)");
    EXPECT_EQ(level.LevelID, 0);
    EXPECT_EQ(level.LevelOrder, 1);
    EXPECT_EQ(level.Life, 3);
    EXPECT_EQ(level.LevelDescription, "");
    EXPECT_FALSE(level.IsEndless);
    EXPECT_FALSE(level.DidRevive);
    EXPECT_TRUE(level.StarRequirements.empty());
}

TEST(LevelConfigParserTest, GroupsAppearInOrderOfFirstUse) {
    struct Case {
        std::string code;
        std::vector<std::string> groups;
    };
    // Filling affects the order. In "XN(1):PN(0)" the first entry is filled, so X, C and A exist
    // before the second entry creates P. In "PN(0)|PN(1):PG(0)" the first entry has two codes and
    // creates P alone, and C and A follow with the filled PG(0).
    const std::vector<Case> cases = {
        {"CC(1)|PN(0)|A0", {"C", "P", "A"}},
        {"ATH(0)|CC(1)|PN(0):PN(0)", {"A", "C", "P"}},
        {"XN(1):PN(0)", {"X", "C", "A", "P"}},
        {"PN(0)|PN(1):PG(0)", {"P", "C", "A"}},
        {"PN(0)|PN(1)", {"P"}},
        {"pN(0)|PN(0)", {"p", "P"}},  // group names are case-sensitive
        {"\xC3\xA9N(0)|\xC3\xA8N(0)", {"\xC3\xA9", "\xC3\xA8"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("level code: \"" + c.code + "\"");
        const LevelDefinition level = LevelConfigParser::Parse(c.code);
        std::vector<std::string> names;
        for (const auto& group : level.Groups) names.push_back(group.GroupName);
        EXPECT_EQ(names, c.groups);
    }
}

TEST(LevelConfigParserTest, GroupLengthsAreNotCorrected) {
    // The middle entry has two codes and gives A nothing. The empty slot that comes with PG(0)
    // therefore becomes the second item of A, one place ahead of the goal, which is third in P.
    LevelDefinition level = LevelConfigParser::Parse("PN(0):PN(1)|CC(1):PG(0)");
    EXPECT_EQ(level.GetGroupItemCount("P"), 3);
    EXPECT_EQ(level.GetGroupItemCount("C"), 3);
    EXPECT_EQ(level.GetGroupItemCount("A"), 2);
}

TEST(LevelConfigParserTest, WeirdCodesWithoutItemsGiveAnEmptyLevel) {
    for (const std::string code : {"", ":", ":::", "::::::::", "|", ": | :", "   ", " : : ", "\r\n",
                                   "|||:|||", "PX(1)|QY(2)"}) {
        SCOPED_TRACE("level code: \"" + code + "\"");
        // Not const, because PlatformList adds the group when it is absent. The check that Groups
        // is empty has to come before that call.
        LevelDefinition level = LevelConfigParser::Parse(code);
        EXPECT_TRUE(level.Groups.empty());
        EXPECT_TRUE(level.PlatformList().empty());  // asking for it creates an empty "P"
        ASSERT_EQ(level.Groups.size(), 1u);
        EXPECT_EQ(level.Groups[0].GroupName, "P");
    }
}

TEST(LevelConfigParserTest, NumbersAreReadAsDecimalText) {
    struct Case {
        std::string entry;
        float offset;
    };
    // Compared for exact equality, so a value has to round to the nearest float. Numbers too small
    // for a float become zero without an error, as 1e-50 does, while 1e39 is refused as too large.
    // The row for -0 does not check the sign, since -0.0f equals 0.0f.
    const std::vector<Case> cases = {
        {"PN(+1)", 1.0f},
        {"PN(-.5)", -0.5f},
        {"PN(1.)", 1.0f},
        {"PN(.25)", 0.25f},
        {"PN(1e2)", 100.0f},
        {"PN(1E-2)", 0.01f},
        {"PN(00012.50)", 12.5f},
        {"PN(-0)", -0.0f},
        {"PN(3.4028235e38)", FLT_MAX},
        {"PN(1e-50)", 0.0f},
        {"PN(0e99999)", 0.0f},
        {"PN(0.1)", 0.1f},
        {"PN(123456789012345678901234567890)", 123456789012345678901234567890.0f},
        {"PN(0.000000000000000000000000000000000000000000001)", 1e-45f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("column entry: \"" + c.entry + "\"");
        const auto items = LevelConfigParser::ParseArgument(c.entry);
        ASSERT_TRUE(items.has_value());
        ASSERT_FALSE(items->empty());
        EXPECT_EQ(items->front().LevelItem.VerticalOffset_, c.offset);
    }
}

TEST(LevelConfigParserTest, IntegerArgumentsCoverTheWholeInt32Range) {
    struct Case {
        std::string entry;
        std::int32_t direction;
    };
    // The lowest value is written as a subtraction because 2147483648 does not fit a 32-bit int
    // literal. The direction is kept as the number that was read, whether or not an enumerator has
    // that value. One step further, 2147483648 raises an error.
    for (const Case& c : std::vector<Case>{{"PM(0,2147483647)", 2147483647},
                                           {"PM(0,-2147483648)", -2147483647 - 1},
                                           {"PM(0,+7)", 7},
                                           {"PM(0,007)", 7}}) {
        SCOPED_TRACE("column entry: \"" + c.entry + "\"");
        const auto items = LevelConfigParser::ParseArgument(c.entry);
        ASSERT_TRUE(items.has_value());
        EXPECT_EQ(static_cast<std::int32_t>(items->front().LevelItem.Direction), c.direction);
    }
}

TEST(LevelConfigParserTest, MalformedCodesFailWithTheirMessage) {
    const std::string wrong(LevelConfigParser::ERROR_WRONG_DEFINITION);
    const std::string missing(LevelItem::ERROR_MISSING_ARGUMENT);
    const std::string notNumber(LevelItem::ERROR_NOT_A_NUMBER);
    // The text itself is checked once here, since the rows below only compare with the constant.
    EXPECT_EQ(wrong, "Wrong definition");
    struct Case {
        std::string code;
        std::string message;
    };
    // A code is wrong when no group letter is left once separators and carriage returns are gone.
    // "PN(0)|\r|CC(1)" has such a piece, because its middle part is not yet empty when the entry
    // is split. A single bad item fails the whole level code, even in the last column. Arguments
    // past the last one used are not read as numbers, but integer arguments accept no fraction:
    // "PM(0,1.5)" fails.
    const std::vector<Case> cases = {
        {"()", wrong},
        {"(,)", wrong},
        {",,,", wrong},
        {"PN(0):( ):PG(0)", wrong},
        {"PN(0)|()", wrong},
        {"PN(0)|\r|CC(1)", wrong},
        {"PN", missing},
        {"PN()", missing},
        {"PF", missing},
        {"PM", missing},
        {"PG", missing},
        {"PS", missing},
        {"PS(1)", missing},
        {"PMS(0)", missing},
        {"CC", missing},
        {"ATH", missing},
        {"PN(0):PN:PG(0)", missing},
        {"PN(x)", notNumber},
        {"PS(x)", notNumber},  // the offset is read before the missing flag is noticed
        {"PN(1.2.3)", notNumber},
        {"PN(1e)", notNumber},
        {"PN(1e+)", notNumber},
        {"PN(-)", notNumber},
        {"PN(.)", notNumber},
        {"PN(+-1)", notNumber},
        {"PN(0x10)", notNumber},
        {"PN(inf)", notNumber},
        {"PN(nan)", notNumber},
        {"PN(Infinity)", notNumber},
        {"PN(1e39)", notNumber},
        {"PN(-1e39)", notNumber},
        {"PN(\xD9\xA3)", notNumber},  // Arabic-Indic digit three
        {"PM(0,x)", notNumber},
        {"PM(0,1.5)", notNumber},
        {"PM(0,2147483648)", notNumber},
        {"PS(0,1.0)", notNumber},
        {"PS(0,99999999999)", notNumber},
        {"PMS(0,1,h)", notNumber},
        {"CC(abc)", notNumber},
        {"ATH(1,5)|CC(x)", notNumber},
        {"PN(0):PG(0):PN(y)", notNumber},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("level code: \"" + c.code + "\"");
        EXPECT_EQ(RaisedMessage([&] { LevelConfigParser::Parse(c.code); }), c.message);
    }
}

TEST(LevelConfigParserTest, WithTheErrorRaiserOffMalformedCodesUseZeroAndEmptyDefinitions) {
    // The switch has to be a named object: a temporary would be destroyed at the end of this
    // statement, before the cases run.
    ExceptionThrowerSwitch off(false);
    ExpectEntries({
        {"PN", Filled(expect::Platform(PT::Static, 0.0f))},
        {"PN(x,s)", Filled(expect::Platform(PT::Static, 0.0f, "s"))},
        {"PS(1)", Filled(expect::Spike(1.0f, false))},
        {"PM(2,x)", Filled(expect::Mover(2.0f, D::Horizontal))},
        {"CC", Filled("C", expect::Marker(LevelItemType::Coin, 0.0f))},
        {"PN(1)|()", {{"P", expect::Platform(PT::Static, 1.0f)}}},  // two codes: no filling
        {"()", {{"C", expect::Space()}, {"A", expect::Space()}}},
    });
    // The empty definition has neither group nor identifier, so making items skips it like an
    // unknown code. It still counts as a code, which is why "()" alone is filled and "PN(1)|()" is
    // not.
    EXPECT_EQ(LevelConfigParser::CreateCodeDefinition("()"), CodeDefinition());
}

TEST(LevelConfigParserTest, ColumnEntriesDropEmptyPieces) {
    // Only pieces of length zero are dropped. The entry with a single space stays in the list, and
    // ParseArgument later finds no code in it.
    EXPECT_EQ(LevelConfigParser::ColumnEntries("::PN(0):: :PG(0):"),
              (std::vector<std::string_view>{"PN(0)", " ", "PG(0)"}));
    EXPECT_TRUE(LevelConfigParser::ColumnEntries("").empty());
    EXPECT_TRUE(LevelConfigParser::ColumnEntries(":::").empty());
}

TEST(LevelConfigParserTest, BytesInsideTokensAreKeptAsWritten) {
    // A NUL byte and invalid UTF-8 in the size mark are stored, not cut or replaced.
    const std::string code("PN(0,s\0\xFF)", 9);
    LevelDefinition level = LevelConfigParser::Parse(code);
    ASSERT_EQ(level.PlatformList().size(), 1u);
    EXPECT_EQ(level.PlatformList()[0].Size, std::string("s\0\xFF", 3));
}

TEST(LevelConfigParserTest, ALongCodeKeepsEveryColumn) {
    std::string code;
    // Each round adds one single-code column whose height is its index, so index 4999 must hold
    // 4999. With the goal that makes 5001 columns, and filling gives C and A the same length.
    for (int i = 0; i < 5000; ++i) code += "PN(" + std::to_string(i) + "):";
    code += "PG(0)";
    LevelDefinition level = LevelConfigParser::Parse(code);
    ASSERT_EQ(level.PlatformList().size(), 5001u);
    EXPECT_EQ(level.PlatformList()[4999].VerticalOffset_, 4999.0f);
    EXPECT_EQ(level.CoinList().size(), 5001u);
    EXPECT_EQ(level.AccessoryList().size(), 5001u);
}

}  // namespace
}  // namespace tovrin::test

namespace tovrin::test {
namespace {

/// Parse done by the documented steps: each column entry through ParseArgument, each item
/// added in order. Parse itself takes a faster path that must give the same result.
LevelDefinition ParseStepByStep(std::string_view code) {
    LevelDefinition definition;
    for (const auto entry : LevelConfigParser::ColumnEntries(code)) {
        const auto items = LevelConfigParser::ParseArgument(entry);
        // An entry without a code adds nothing, not even empty slots.
        if (!items)
            continue;
        // Groups come into being on their first item, so the order of these calls fixes the order
        // of the groups.
        for (const auto& item : *items) definition.AddItem(item.GroupName, item.LevelItem);
    }
    return definition;
}

std::string Outcome(std::string_view code, LevelDefinition (*parse)(std::string_view)) {
    std::string json;
    // Folds success and failure into one string, so that two parsers can be compared by result or
    // by message. An empty message means nothing was raised, and the prefix keeps a message from
    // passing for JSON.
    const std::string message = RaisedMessage([&] { json = LevelDefinitionToJson(parse(code)); });
    return message.empty() ? json : "raised: " + message;
}

TEST(LevelConfigParserTest, ParseAgreesWithTheDocumentedStepsEvenOnFailures) {
    // Rows with two mistakes, such as "PN(x)|PS(1)", show which one is met first, and both ways of
    // parsing must agree on it. The fourth and fifth of the rows that follow them use many groups:
    // "PN(0)|CC(1):CC(2):..." ends with eight and the row starting with aN(1) with nine, fillers
    // included.
    const std::vector<std::string> codes = {
        "PN(0):PN(1.5,s)|CC(3)|A0:PM(-1,1,l):PF(0.5):PS(2,1):PMS(0,0,0):PG(0)",
        "PN|()",  // "Wrong definition" comes first: codes are split before items are made
        "()|PN",
        "PN(x)|PS(1)",
        "PN(0)|CC(1):CC(2):XN(1)|YN(2)|ZN(3)|WN(4)|VN(5)|P0",
        "aN(1):bN(1):cN(1):dN(1):eN(1):fN(1):aN(2):fN(2):PN(0)",
        "PX(1):::| |:PN(0)|\r|CC(1)",
        "\xC3\xA9N(1):\xFFN(2):\xC3\xA9N(3)",
        "P N ( 2 , s ):PN 2 s:PN(2)(s)",
    };
    // With the raiser off, the malformed codes run through to a full definition, so the
    // replacement values are compared as well.
    for (const bool enabled : {true, false}) {
        ExceptionThrowerSwitch raiser(enabled);
        for (const auto& code : codes) {
            SCOPED_TRACE("level code: \"" + code + "\", error raiser " + (enabled ? "on" : "off"));
            EXPECT_EQ(Outcome(code, LevelConfigParser::Parse), Outcome(code, ParseStepByStep));
        }
    }
}

TEST(LevelConfigParserTest, ManyGroupsKeepTheirOrderAndItems) {
    std::string code;
    for (int round = 0; round < 2; ++round) {
        // Each round is one entry of 26 codes, so nothing is filled up and no C or A group
        // appears. The second round must find the groups of the first again, which leaves 26
        // groups with two items each.
        for (char letter = 'a'; letter <= 'z'; ++letter) code += std::string(1, letter) + "N(1)|";
        code += ":";
    }
    const LevelDefinition level = LevelConfigParser::Parse(code);
    ASSERT_EQ(level.Groups.size(), 26u);
    for (std::size_t i = 0; i < 26; ++i) {
        EXPECT_EQ(level.Groups[i].GroupName, std::string(1, static_cast<char>('a' + i)));
        EXPECT_EQ(level.Groups[i].LevelItems.size(), 2u);
    }
}

}  // namespace
}  // namespace tovrin::test

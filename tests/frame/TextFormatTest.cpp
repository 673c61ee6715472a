/*
 * Checks numbered placeholders, escaped braces and number output in the text formatter.
 */
#include "frame/TextFormat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tovrin::test {
namespace {

struct FormatCase {
    const char* format;
    std::string expected;
};

// The same rules hold for arguments of any kind and for arguments that are already texts.
TEST(TextFormatTest, PlaceholdersAreReplacedByNumberAndBracesEscape) {
    // Holds the texts that the mixed arguments below should turn into, so each case can expect the
    // same result from both functions.
    const std::vector<std::string> texts = {"QuenloGames.PoolSystem", "12", "0.25"};
    const FormatCase cases[] = {
        {"[{0}]", "[QuenloGames.PoolSystem]"},
        {"{1} then {0}", "12 then QuenloGames.PoolSystem"},
        {"{0}{0}", "QuenloGames.PoolSystemQuenloGames.PoolSystem"},
        {"{{0}}", "{0}"},
        {"{3} stays", "{3} stays"},
        {"{x} and { and }", "{x} and { and }"},
        {"tail {", "tail {"},
        {"{2}", "0.25"},
        {"", ""},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(FormatText(c.format, {"QuenloGames.PoolSystem", 12, 0.25}), c.expected);
        EXPECT_EQ(FormatTexts(c.format, texts), c.expected);
    }
}

TEST(TextFormatTest, NumbersUseTheirShortestExactText) {
    // Shortest means the fewest digits that still read back as the same value in the argument's
    // own type. 0.1f therefore gives 0.1, not the longer digits it would show as a double.
    EXPECT_EQ(FormatText("{0} {1} {2} {3}", {1.0, 0.1f, -3, 1e30}), "1 0.1 -3 1e+30");
}

}  // namespace
}  // namespace tovrin::test

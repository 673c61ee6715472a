#include "content/Utf8TextInternal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tovrin::test {
using namespace tovrin::content;
namespace {

TEST(Utf8TextTest, TrimRemovesUnicodeWhiteSpaceAtBothEndsOnly) {
    struct Case {
        std::string input;
        std::string trimmed;
    };
    const std::vector<Case> cases = {
        {"", ""},
        {" \t\r\n", ""},
        {"  a b  ", "a b"},
        {"\xC2\xA0x\xE2\x80\x8A", "x"},      // no-break space, hair space
        {"\xE2\x80\xA8x\xE3\x80\x80", "x"},  // line separator, ideographic space
        {"\xC2\x85x\xE2\x80\xAF", "x"},      // next line, narrow no-break space
        {"\xE2\x80\x8Bx", "\xE2\x80\x8Bx"},  // zero-width space is not white space
        {"\xFF \xFF", "\xFF \xFF"},          // malformed bytes are not white space
        {" \xC2", "\xC2"},                   // a cut-short sequence at the end is kept
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("input: \"" + c.input + "\"");
        EXPECT_EQ(TrimWhiteSpace(c.input), c.trimmed);
    }
}

TEST(Utf8TextTest, PrintableTextEscapesControlsAndMalformedBytes) {
    EXPECT_EQ(PrintableText("PN(1,s)"), "PN(1,s)");
    EXPECT_EQ(PrintableText("\xC3\xA9"), "\xC3\xA9");
    EXPECT_EQ(PrintableText("a\tb\n"), "a\\x09b\\x0A");
    EXPECT_EQ(PrintableText("\x1B[2J"), "\\x1B[2J");
    EXPECT_EQ(PrintableText("\xC2\x9B"), "\\xC2\\x9B");  // C1 control (CSI)
    EXPECT_EQ(PrintableText("\xFF\xC3"), "\\xFF\\xC3");
    EXPECT_EQ(PrintableText("a\\b"), "a\\\\b");
    EXPECT_EQ(PrintableText(std::string("\0", 1)), "\\x00");
}

TEST(Utf8TextTest, FirstCharacterLengthTakesWholeSequencesOrOneByte) {
    EXPECT_EQ(FirstCharacterLength(""), 0u);
    EXPECT_EQ(FirstCharacterLength("Px"), 1u);
    EXPECT_EQ(FirstCharacterLength("\xC3\xA9x"), 2u);
    EXPECT_EQ(FirstCharacterLength("\xEF\xBF\xBDx"), 3u);
    EXPECT_EQ(FirstCharacterLength("\xF4\x8F\xBF\xBFx"), 4u);  // U+10FFFF
    EXPECT_EQ(FirstCharacterLength("\xE0\x80\x80"), 1u);       // overlong
    EXPECT_EQ(FirstCharacterLength("\xF8\x88\x80\x80\x80"), 1u);
    EXPECT_EQ(FirstCharacterLength("\xC3"), 1u);
}

}  // namespace
}  // namespace tovrin::test

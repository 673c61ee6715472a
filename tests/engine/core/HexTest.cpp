#include "engine/core/Hex.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace engine::test {
namespace {

TEST(HexTest, DigitValuesOfEitherCaseOrOfTheCaseAsked) {
    struct Case {
        char c;
        int either;
        int lowerOnly;
        int upperOnly;
    };
    const Case cases[] = {
        {'0', 0, 0, 0},    {'9', 9, 9, 9},    {'a', 10, 10, -1}, {'f', 15, 15, -1},
        {'A', 10, -1, 10}, {'F', 15, -1, 15}, {'g', -1, -1, -1}, {'G', -1, -1, -1},
        {'/', -1, -1, -1}, {':', -1, -1, -1}, {'@', -1, -1, -1}, {'`', -1, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.c));
        EXPECT_EQ(HexDigitValue(c.c), c.either);
        EXPECT_EQ(HexDigitValue(c.c, HexCase::Lower), c.lowerOnly);
        EXPECT_EQ(HexDigitValue(c.c, HexCase::Upper), c.upperOnly);
    }
}

TEST(HexTest, DigitsAreTheLowFourBitsInTheCaseAsked) {
    EXPECT_EQ(HexDigit(0), '0');
    EXPECT_EQ(HexDigit(9), '9');
    EXPECT_EQ(HexDigit(10), 'a');
    EXPECT_EQ(HexDigit(0x1F), 'f');
    EXPECT_EQ(HexDigit(0xABC, HexCase::Upper), 'C');
}

TEST(HexTest, BytesWriteAsTwoDigitsHighFirstAndReadBack) {
    const std::string bytes("\x00\x0f\xf0\x7f\x80\xff", 6);
    EXPECT_EQ(HexText(bytes), "000ff07f80ff");
    EXPECT_EQ(HexText(bytes, HexCase::Upper), "000FF07F80FF");
    EXPECT_EQ(BytesOfHex(HexText(bytes)), bytes);
    EXPECT_EQ(BytesOfHex("000FF07F80ff"), bytes);
    EXPECT_EQ(BytesOfHex(""), std::string());
}

TEST(HexTest, TextThatIsNotWholeBytesOfDigitsReadsAsNothing) {
    const char* refused[] = {"abc", "0g", "zz", " 0", "0-"};
    for (const char* hex : refused) {
        SCOPED_TRACE(hex);
        EXPECT_EQ(BytesOfHex(hex), std::nullopt);
    }
    EXPECT_EQ(BytesOfHex("FF", HexCase::Lower), std::nullopt);
    EXPECT_EQ(BytesOfHex("ff", HexCase::Upper), std::nullopt);
}

}  // namespace
}  // namespace engine::test

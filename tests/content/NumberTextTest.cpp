/*
 * Checks the reading of decimal text as a float and as a 32-bit integer, where both parsers return
 * an empty optional for text they refuse. Generated short decimals are compared with the standard
 * library's result, and hand-picked texts mark the border between accepted and refused.
 */
#include "content/NumberTextInternal.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace tovrin::test {
using namespace tovrin::content;
namespace {

/// The correctly rounded float of a decimal text, as the standard library reads it.
float Reference(const std::string& text) {
    float value = 0.0f;
    // from_chars understands a leading minus but not a plus, so "+2.5" is read from the "2".
    const char* begin = text.data() + (text[0] == '+' ? 1 : 0);
    std::from_chars(begin, text.data() + text.size(), value);
    return value;
}

TEST(NumberTextTest, ShortDecimalsGiveTheCorrectlyRoundedFloat) {
    // Short decimals take a quick path; it must agree bit for bit with from_chars.
    std::mt19937 random(7);
    // The point goes in front of the digit whose index it matches. Three digits with the point at
    // 1 give a text like "4.07", at 0 one like ".407", and at 3 or more a whole number without a
    // point. The fixed seed above makes a failing text come back on the next run.
    std::uniform_int_distribution<int> digitCount(1, 9);
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<int> pointAt(0, 10);
    for (int i = 0; i < 20000; ++i) {
        std::string text = (i % 3 == 0) ? "-" : (i % 3 == 1 ? "+" : "");
        const int digits = digitCount(random);
        const int point = pointAt(random);
        for (int d = 0; d < digits; ++d) {
            if (d == point)
                text += '.';
            text += static_cast<char>('0' + digit(random));
        }
        SCOPED_TRACE(text);
        const auto parsed = ParseDecimalFloat(text);
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(*parsed, Reference(text));
        // Needed besides the equality check because -0.0 equals 0.0: a lost sign on "-0" would
        // otherwise go unnoticed.
        EXPECT_EQ(std::signbit(*parsed), std::signbit(Reference(text)));
    }
}

TEST(NumberTextTest, FloatsAcceptDecimalTextOnly) {
    struct Case {
        std::string text;
        bool accepted;
    };
    // White space is allowed around the number but not inside it, and digits may be missing on one
    // side of the point. "1e40" is well formed but exceeds the largest float, about 3.4e38, and is
    // refused instead of becoming infinity.
    for (const Case& c : std::vector<Case>{{"1", true},
                                           {" 1.5 ", true},
                                           {"\t-2\n", true},
                                           {"1e3", true},
                                           {"1E+3", true},
                                           {".5", true},
                                           {"5.", true},
                                           {"", false},
                                           {" ", false},
                                           {"1 2", false},
                                           {"1,5", false},
                                           {"--1", false},
                                           {"0x1p3", false},
                                           {"1e3.5", false},
                                           {"e3", false},
                                           {"INF", false},
                                           {"1e40", false},
                                           {"1f", false}}) {
        SCOPED_TRACE("\"" + c.text + "\"");
        EXPECT_EQ(ParseDecimalFloat(c.text).has_value(), c.accepted);
    }
}

TEST(NumberTextTest, IntegersAcceptDecimalInt32Only) {
    struct Case {
        std::string text;
        std::optional<std::int32_t> value;
    };
    // The limits of the type are accepted and one past the maximum is refused, not wrapped. "1.0"
    // and "1e2" are refused although their values are whole. The minimum is written as a
    // subtraction because 2147483648 by itself does not fit a 32-bit int.
    for (const Case& c : std::vector<Case>{{"0", 0},
                                           {"-0", 0},
                                           {" 12 ", 12},
                                           {"+5", 5},
                                           {"2147483647", 2147483647},
                                           {"-2147483648", -2147483647 - 1},
                                           {"2147483648", std::nullopt},
                                           {"1.0", std::nullopt},
                                           {"1e2", std::nullopt},
                                           {"+", std::nullopt},
                                           {"+-1", std::nullopt},
                                           {"", std::nullopt},
                                           {"0x10", std::nullopt}}) {
        SCOPED_TRACE("\"" + c.text + "\"");
        // Compares optionals, so refused text cannot be mistaken for a parsed 0.
        EXPECT_EQ(ParseDecimalInt(c.text), c.value);
    }
}

}  // namespace
}  // namespace tovrin::test

#include "remote/FlightRowText.h"

#include <gtest/gtest.h>

namespace tovrin::test {
namespace {

struct RowCase {
    const char* text;
    std::vector<FlightPair> pairs;
};

TEST(FlightRowTextTest, ReadsPairsTerminatedBySemicolons) {
    const RowCase cases[] = {
        {"pk_id=a;x=1;y=2;", {{"pk_id", "a"}, {"x", "1"}, {"y", "2"}}},
        {"pk_id=a;x=1;y=2", {{"pk_id", "a"}, {"x", "1"}}},  // text after the last ";" dropped
        {"x=;", {{"x", ""}}},
        {"=v;", {{"", "v"}}},
        {"a=b=c;", {{"a", "b"}}},  // the value ends at a second "="
        {"", {}},
        {"no pairs at all", {}},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        const auto pairs = FlightRowText::Parse(c.text, &error);
        ASSERT_TRUE(pairs.has_value()) << error;
        EXPECT_EQ(*pairs, c.pairs);
    }
}

TEST(FlightRowTextTest, RejectsARowWithAPairWithoutEquals) {
    for (const char* text : {"pk_id=a;broken;", "a=1;;b=2;", ";"}) {
        SCOPED_TRACE(text);
        std::string error;
        EXPECT_FALSE(FlightRowText::Parse(text, &error).has_value());
        EXPECT_NE(error.find("pair without"), std::string::npos) << error;
    }
}

TEST(FlightRowTextTest, JoinWritesWhatParseReadsBack) {
    const std::vector<FlightPair> pairs{{"pk_id", "a"}, {"x", "1"}, {"empty", ""}};
    EXPECT_EQ(FlightRowText::Join(pairs), "pk_id=a;x=1;empty=;");
    EXPECT_EQ(FlightRowText::Parse(FlightRowText::Join(pairs)), pairs);
}

TEST(FlightRowTextTest, TellsWhichTextsARowCannotCarry) {
    EXPECT_FALSE(FlightRowText::CannotCarry("plain text, with commas").has_value());
    EXPECT_TRUE(FlightRowText::CannotCarry("a=b").has_value());
    EXPECT_TRUE(FlightRowText::CannotCarry("a;b").has_value());
}

TEST(FlightRowTextTest, QuotesOnlyTheStartOfAHugeFaultyPair) {
    const std::string huge(100000, 'x');
    std::string error;
    EXPECT_FALSE(FlightRowText::Parse(huge + ";", &error).has_value());
    EXPECT_LT(error.size(), 200u);
}

}  // namespace
}  // namespace tovrin::test

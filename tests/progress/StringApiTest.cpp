/*
 * Checks the text helpers of StringApi: splitting into typed values and vectors, joining with
 * separators, grouping characters and splitting CSV lines. The calls depend only on their
 * arguments, so the tests need no fixture. The tables fix the edge cases that callers may rely on.
 */
#include "progress/StringApi.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tovrin::test {
namespace {

TEST(StringApi, SplitsTrimmedTextAndConvertsEveryPiece) {
    EXPECT_EQ(StringApi::SplitToList<int>(" 1,2,3 ", ','), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(StringApi::SplitToArray<float>("0.5;1.25", ';'), (std::vector<float>{0.5f, 1.25f}));
    EXPECT_EQ(StringApi::SplitToList<std::string>("a,,b", ','),
              (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(
        StringApi::SplitToList<std::string>("a,,b", ',', StringSplitOptions::RemoveEmptyEntries),
        (std::vector<std::string>{"a", "b"}));
    // The middle piece is a single space. It is dropped only because trimming happens before the
    // check for empty pieces.
    EXPECT_EQ(StringApi::SplitToList<std::string>(
                  "a , ,b", ',',
                  StringSplitOptions::RemoveEmptyEntries | StringSplitOptions::TrimEntries),
              (std::vector<std::string>{"a", "b"}));
    // One piece that does not convert fails the whole call, so no partial list is returned.
    EXPECT_THROW(StringApi::SplitToList<int>("1,x", ','), ParseError);
}

TEST(StringApi, SplitsVectorsAndRefusesTooFewParts) {
    EXPECT_EQ(StringApi::SplitToVector2("1.5,-2", ','), engine::Vector2(1.5f, -2.0f));
    // Parts beyond the third are ignored, while too few parts throw.
    EXPECT_EQ(StringApi::SplitToVector3("1|2|3|4", '|'), engine::Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_THROW(StringApi::SplitToVector3("1|2", '|'), ParseError);
}

TEST(StringApi, JoinsValuesBetweenStartAndEndTexts) {
    EXPECT_EQ(StringApi::SerializeArray(std::vector<int>{1, 2, 3}, ", ", "[", "]"), "[1, 2, 3]");
    // Floats are written in their short form, so 0.1f gives "0.1" and 2.0f gives "2" without a
    // decimal point.
    EXPECT_EQ(StringApi::SerializeList(std::vector<float>{0.1f, 2.0f}, ";"), "0.1;2");
    EXPECT_EQ(StringApi::SerializeList(std::vector<bool>{true, false}, ","), "True,False");
    EXPECT_EQ(StringApi::SerializeList(std::vector<std::string>{}, ",", "<", ">"), "<>");
    // Each pair is written as "( key, value)" with a space after the bracket; the separator stands
    // only between pairs.
    EXPECT_EQ(StringApi::SerializeDictionary(std::map<std::string, int>{{"a", 1}, {"b", 2}}, ";",
                                             "{", "}"),
              "{( a, 1);( b, 2)}");
    EXPECT_EQ(StringApi::SerializeVector2({1.5f, -2.0f}, ",", "(", ")"), "(1.5,-2)");
    EXPECT_EQ(StringApi::SerializeVector3({1.0f, 0.25f, 3.0f}, " "), "1 0.25 3");
}

TEST(StringApi, InsertsTheSeparatorAfterEveryDeltaCharactersButNeverAtTheEnd) {
    struct Row {
        const char* text;
        int delta;
        const char* expected;
    };
    // Groups are counted from the left, so 1234567 becomes 123,456,7 and not 1,234,567. A delta of
    // 0 returns the text unchanged. The last row has three two-byte UTF-8 characters and shows
    // that characters are counted, not bytes.
    const Row rows[] = {{"1234567", 3, "123,456,7"},
                        {"123456", 3, "123,456"},
                        {"12", 3, "12"},
                        {"", 3, ""},
                        {"1234", 0, "1234"},
                        {"\xc3\xa9\xc3\xa9\xc3\xa9", 2, "\xc3\xa9\xc3\xa9,\xc3\xa9"}};
    for (const Row& row : rows) {
        EXPECT_EQ(StringApi::FormatWithSeparator(row.text, row.delta, ","), row.expected)
            << row.text << " / " << row.delta;
    }
}

TEST(StringApi, SplitsCsvLinesLikeTheFieldExpression) {
    struct Row {
        const char* line;
        std::vector<std::string> fields;
    };
    // Some results differ from common CSV rules. A trailing comma adds no empty field, doubled
    // quotes inside a quoted field stay doubled, and a closing quote ends the field even without a
    // comma, so "a"b,c gives three fields. A line ending left on the text adds two empty fields,
    // one each for the carriage return and the line feed.
    const Row rows[] = {
        {"a,b,c", {"a", "b", "c"}},
        {"a,,b", {"a", "", "b"}},
        {",a", {"", "a"}},
        {"a,", {"a"}},
        {"\"x,y\",z", {"x,y", "z"}},
        {"\"say \"\"hi\"\"\",2", {"say \"\"hi\"\"", "2"}},
        {"\"open,b", {"\"open", "b"}},
        {"\"a\"b,c", {"a", "b", "c"}},
        {"\"a\"\"", {"a", "\""}},
        {"a\r\n", {"a", "", ""}},
        {"", {}},
        {" spaced , x", {" spaced ", " x"}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(StringApi::SplitCsvLine(row.line), row.fields) << row.line;
    }
}

}  // namespace
}  // namespace tovrin::test

/*
 * Checks how ParseApi turns a JsonValue into text and into typed values, lists and dictionaries.
 * ToText prints a value; ParseObject reads one as the requested type and throws ParseError when
 * its text, type or range does not fit. The list and dictionary helpers convert each element, and
 * answer a missing key with an empty result or the caller's default instead of an error.
 * ExtractString is tested apart, on plain text.
 */
#include "progress/ParseApi.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/Math.h"
#include "progress/Json.h"
#include "progress/RecordJson.h"

namespace tovrin::test {

struct ParsedScore {
    std::string name;
    int points = 0;
    bool operator==(const ParsedScore&) const = default;
};

void to_json(engine::JsonRecord& json, const ParsedScore& score) {
    json["name"] = score.name;
    json["points"] = score.points;
}
void from_json(const engine::JsonRecord& json, ParsedScore& score) {
    // A missing key leaves the field as it was, so {"points":3} alone keeps the name; a value of
    // the wrong type fails, as the "x" case below shows.
    score.name = json.value("name", score.name);
    score.points = json.value("points", score.points);
}

namespace {

enum class Fruit { Apple = 0, Pear = 1, Plum = 7 };

struct TextCase {
    JsonValue value;
    const char* text;
};

void PrintTo(const TextCase& row, std::ostream* out) {
    *out << row.text;
}

class ParseApiToTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(ParseApiToTextTest, PrintsValuesAsThePlatformDoes) {
    EXPECT_EQ(ParseApi::ToText(GetParam().value), GetParam().text);
}

// Text is unquoted and booleans start with a capital, unlike JSON; lists and dictionaries are
// still written as JSON. 9007199254740993 is 2 to the power 53 plus 1, which a double cannot hold,
// so a detour through double would print a final 2.
INSTANTIATE_TEST_SUITE_P(
    Values, ParseApiToTextTest,
    testing::Values(TextCase{JsonValue(true), "True"}, TextCase{JsonValue(false), "False"},
                    TextCase{JsonValue(std::int32_t{-5}), "-5"},
                    TextCase{JsonValue(std::int64_t{9007199254740993}), "9007199254740993"},
                    TextCase{JsonValue(0.1f), "0.1"}, TextCase{JsonValue(2.5), "2.5"},
                    TextCase{JsonValue(1e20), "1E+20"},
                    TextCase{JsonValue(std::numeric_limits<double>::infinity()), "Infinity"},
                    TextCase{JsonValue("text"), "text"},
                    TextCase{Json::Deserialize("[1,\"a\"]"), "[1,\"a\"]"},
                    TextCase{Json::Deserialize("{\"k\":2.5}"), "{\"k\":2.5}"}));

TEST(ParseApi, NullHasNoText) {
    EXPECT_THROW(ParseApi::ToText(JsonValue()), ParseError);
}

// ParseObject of a string value: whether it converts, and to what.
TEST(ParseApi, ParsesIntegersOnlyFromTheirOwnTextAndRange) {
    struct Row {
        const char* text;
        bool converts;
        std::int32_t expected;
    };
    // Spaces around the number and one sign are allowed, but no point, exponent or hex prefix.
    // 2147483648 is one above the 32-bit maximum and fails, while the minimum passes. For failing
    // rows expected is not read.
    const Row rows[] = {{"5", true, 5},
                        {" -12 ", true, -12},
                        {"+7", true, 7},
                        {"2.5", false, 0},
                        {"1e3", false, 0},
                        {"", false, 0},
                        {"2147483647", true, 2147483647},
                        {"2147483648", false, 0},
                        {"-2147483648", true, -2147483647 - 1},
                        {"12a", false, 0},
                        {"+-1", false, 0},
                        {"--1", false, 0},
                        {"0x10", false, 0}};
    for (const Row& row : rows) {
        if (row.converts) {
            EXPECT_EQ(ParseApi::ParseObject<std::int32_t>(JsonValue(row.text)), row.expected)
                << row.text;
        } else {
            EXPECT_THROW(ParseApi::ParseObject<std::int32_t>(JsonValue(row.text)), ParseError)
                << row.text;
        }
    }
}

TEST(ParseApi, A64BitValueReadAs32BitFails) {
    const JsonValue big(std::int64_t{5'000'000'000});
    // Cutting the value to its low 32 bits would give 705032704; the conversion throws instead.
    EXPECT_THROW(ParseApi::ParseObject<std::int32_t>(big), ParseError);
    EXPECT_EQ(ParseApi::ParseObject<std::int64_t>(big), 5'000'000'000);
}

TEST(ParseApi, ParsesBytesWithinTheirRange) {
    EXPECT_EQ(ParseApi::ParseObject<std::uint8_t>(JsonValue("255")), 255);
    // A minus sign is accepted when the value is still in range; -1 must fail and not wrap round
    // to 255.
    EXPECT_EQ(ParseApi::ParseObject<std::uint8_t>(JsonValue("-0")), 0);
    EXPECT_THROW(ParseApi::ParseObject<std::uint8_t>(JsonValue("256")), ParseError);
    EXPECT_THROW(ParseApi::ParseObject<std::uint8_t>(JsonValue("-1")), ParseError);
}

TEST(ParseApi, ParsesBoolsFromZeroOneAndTrueFalseInAnyCase) {
    struct Row {
        const char* text;
        bool converts;
        bool expected;
    };
    // Of the numbers only 0 and 1 count, so 2 fails instead of meaning true; letter case and outer
    // spaces are ignored.
    const Row rows[] = {{"0", true, false},     {"1", true, true},      {"True", true, true},
                        {"FALSE", true, false}, {" true ", true, true}, {"yes", false, false},
                        {"2", false, false},    {"", false, false}};
    for (const Row& row : rows) {
        if (row.converts) {
            EXPECT_EQ(ParseApi::ParseObject<bool>(JsonValue(row.text)), row.expected) << row.text;
        } else {
            EXPECT_THROW(ParseApi::ParseObject<bool>(JsonValue(row.text)), ParseError) << row.text;
        }
    }
    EXPECT_TRUE(ParseApi::ParseObject<bool>(JsonValue(true)));
}

TEST(ParseApi, ParsesRealsCultureIndependently) {
    EXPECT_DOUBLE_EQ(ParseApi::ParseObject<double>(JsonValue("2.5")), 2.5);
    EXPECT_DOUBLE_EQ(ParseApi::ParseObject<double>(JsonValue("1E+20")), 1e20);
    EXPECT_DOUBLE_EQ(ParseApi::ParseObject<double>(JsonValue(" -3 ")), -3.0);
    EXPECT_EQ(ParseApi::ParseObject<float>(JsonValue(0.1f)), 0.1f);
    EXPECT_EQ(ParseApi::ParseObject<double>(JsonValue("Infinity")),
              std::numeric_limits<double>::infinity());
    EXPECT_THROW(ParseApi::ParseObject<double>(JsonValue("2,5")), ParseError);
    // 1e39 is above the largest float, about 3.4e38, and must throw instead of becoming infinity,
    // although the text Infinity is itself accepted for a double.
    EXPECT_THROW(ParseApi::ParseObject<float>(JsonValue("1e39")), ParseError);
    EXPECT_THROW(ParseApi::ParseObject<double>(JsonValue("abc")), ParseError);
}

TEST(ParseApi, ConvertsEnumsFromTheirNumber) {
    EXPECT_EQ(ParseApi::ParseObject<Fruit>(JsonValue(std::int64_t{7})), Fruit::Plum);
    EXPECT_EQ(ParseApi::ParseObject<Fruit>(JsonValue("1")), Fruit::Pear);
    EXPECT_EQ(ParseApi::ParseObject<Fruit>(JsonValue(0.5)), Fruit::Apple);  // to even
    // A tie rounds to the even number, so 1.5 gives 2; Fruit has no name for it, yet the number is
    // kept.
    EXPECT_EQ(ParseApi::ParseObject<Fruit>(JsonValue(1.5)), static_cast<Fruit>(2));
    // Fruit is based on int, which this value exceeds. Its low 32 bits are 0, so cutting it short
    // would give Apple.
    EXPECT_THROW(ParseApi::ParseObject<Fruit>(JsonValue(std::int64_t{1} << 40)), ParseError);
}

TEST(ParseApi, ReadsRecordsThroughTheEngineJsonUtility) {
    const ParsedScore score =
        ParseApi::ParseObject<ParsedScore>(JsonValue("{\"name\":\"ann\",\"points\":3}"));
    EXPECT_EQ(score, (ParsedScore{"ann", 3}));
    // A field of the wrong type and text that is not JSON both surface as ParseError, so callers
    // catch one type.
    EXPECT_THROW(ParseApi::ParseObject<ParsedScore>(JsonValue("{\"points\":\"x\"}")), ParseError);
    EXPECT_THROW(ParseApi::ParseObject<ParsedScore>(JsonValue("not json")), ParseError);
}

TEST(ParseApi, PlainObjectAndStringComeBackAsTheyAre) {
    const JsonValue list = Json::Deserialize("[1,2]");
    EXPECT_EQ(ParseApi::ParseObject<JsonValue>(list), list);
    EXPECT_EQ(ParseApi::ParseObject<std::string>(JsonValue(std::int64_t{42})), "42");
}

TEST(ParseApi, TypeTestsSortTypesAsTheStoreNeedsThem) {
    EXPECT_TRUE(ParseApi::IsList<std::vector<int>>);
    EXPECT_FALSE(ParseApi::IsList<std::string>);
    // The extra parentheses keep the comma in the template arguments from splitting the macro's
    // argument.
    EXPECT_TRUE((ParseApi::IsDictionary<std::map<std::string, int>>));
    EXPECT_TRUE(ParseApi::IsDictionary<JsonDictionary>);
    EXPECT_TRUE(ParseApi::IsStructure<engine::Vector2>);
    EXPECT_FALSE(ParseApi::IsClass<engine::Vector2>);
    EXPECT_TRUE(ParseApi::IsClass<ParsedScore>);
    EXPECT_FALSE(ParseApi::IsClass<std::string>);
    EXPECT_FALSE(ParseApi::IsClass<JsonValue>);
    EXPECT_FALSE(ParseApi::IsStructure<int>);
    EXPECT_FALSE(ParseApi::IsClass<Fruit>);
    EXPECT_FALSE(ParseApi::IsStructure<DateTime>);  // stored as its ticks
    EXPECT_EQ(ParseApi::ParseObject<DateTime>(JsonValue("42")), DateTime(42));
}

TEST(ParseApi, ConvertsListsAndDictionaries) {
    const JsonValue data = Json::Deserialize(
        R"({"ids":[1,2,3],"names":{"1":"one","2":"two"},"none":null,"level":"4","row":[{"a":1}]})");
    const JsonDictionary& dictionary = *data.AsDictionary();
    EXPECT_EQ(ParseApi::ParseList<int>(dictionary, "ids"), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(ParseApi::ParseList<int>(dictionary, "missing").empty());
    // The key exists but holds the text 4, not a list, so this throws, while a missing key gives
    // an empty list.
    EXPECT_THROW(ParseApi::ParseList<int>(dictionary, "level"), ParseError);
    EXPECT_EQ(ParseApi::ParseList<std::string>(dictionary, "row"),
              (std::vector<std::string>{"{\"a\":1}"}));
    EXPECT_EQ(ParseApi::ConvertList<std::string>(*dictionary.Find("ids")->AsList()),
              (std::vector<std::string>{"1", "2", "3"}));

    const auto names = ParseApi::ParseDict<int, std::string>(dictionary, "names");
    EXPECT_EQ(names, (std::map<int, std::string>{{1, "one"}, {2, "two"}}));
    EXPECT_TRUE((ParseApi::ParseDict<int, std::string>(dictionary, "missing").empty()));
    EXPECT_TRUE((ParseApi::ConvertDict<std::string, int>(nullptr).empty()));

    EXPECT_EQ(ParseApi::ParseDict<int>(&dictionary, "level", 9), 4);
    // A stored null counts as missing and gives the default 9, not a ParseError as ToText would.
    EXPECT_EQ(ParseApi::ParseDict<int>(&dictionary, "none", 9), 9);
    EXPECT_EQ(ParseApi::ParseDict<int>(&dictionary, "missing", 9), 9);
    // The cast gives the null pointer a type, since ParseDict also takes a pointer to a map of
    // texts.
    EXPECT_EQ(ParseApi::ParseDict<int>(static_cast<const JsonDictionary*>(nullptr), "level", 9), 9);
    const std::map<std::string, std::string> texts{{"coins", "12"}};
    EXPECT_EQ(ParseApi::ParseDict<int>(&texts, "coins", 0), 12);
    EXPECT_EQ(ParseApi::ParseDict<int>(&texts, "gems", 3), 3);
}

TEST(ParseApi, ExtractsTheTextBetweenTwoKeys) {
    struct Row {
        const char* text;
        const char* first;
        const char* second;
        bool include;
        bool fromBack;
        std::optional<std::string> expected;
    };
    // The search for second starts after first: in x;a=1 the only semicolon comes before a=, so
    // there is no match. From the back, the last semicolon ends the text, giving 1;b=2;c=3. With
    // include, second stays on the result. An empty second matches at once, so key=value gives an
    // empty text and not value.
    const Row rows[] = {
        {"a=1;b=2;c=3;", "b=", ";", false, false, "2"},
        {"a=1;b=2;c=3;", "b=", ";", true, false, "2;"},
        {"a=1;b=2;c=3;", "a=", ";", false, true, "1;b=2;c=3"},
        {"a=1;b=2;c=3;", "x=", ";", false, false, std::nullopt},
        {"a=1;b=2", "b=", ";", false, false, std::nullopt},
        {"x;a=1", "a=", ";", false, true, std::nullopt},
        {"key=value", "key=", "", false, false, ""},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(
            ParseApi::ExtractString(row.text, row.first, row.second, row.include, row.fromBack),
            row.expected)
            << row.text << " / " << row.first << " / " << row.second;
    }
}

}  // namespace
}  // namespace tovrin::test

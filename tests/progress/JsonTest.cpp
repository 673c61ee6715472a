/*
 * Pins down what the lenient JSON reader accepts, how the writer prints values and how
 * JsonDictionary keeps its entries. One table sends text through Deserialize and then Serialize,
 * another sends ready values through Serialize alone. Since a double such as 2.0 is written as 2,
 * the reader's types are checked by a separate test on the values themselves. The remaining tests
 * cover nesting depth, key order and the dictionary's lookup after entries are replaced, erased or
 * copied.
 */
#include "progress/Json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace tovrin::test {
namespace {

// Reading then writing: the writer's text shows the reader's types (1 vs 1.0) and escapes.
struct RoundTripCase {
    const char* input;
    const char* expected;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it must be in the namespace of
// RoundTripCase; a failing row is then named by its input.
void PrintTo(const RoundTripCase& row, std::ostream* out) {
    *out << row.input;
}

class JsonReformatTest : public testing::TestWithParam<RoundTripCase> {};

TEST_P(JsonReformatTest, ReadsAndWritesAsTheRulesSay) {
    const RoundTripCase& row = GetParam();
    EXPECT_EQ(Json::Serialize(Json::Deserialize(row.input)), row.expected)
        << "input: " << row.input;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JsonReformatTest,
    testing::Values(
        RoundTripCase{"[1, 2.5, \"a\", true, null]", "[1,2.5,\"a\",true,null]"},
        RoundTripCase{" { \"b\" : 1 , \"a\" : [ ] } ", "{\"b\":1,\"a\":[]}"},
        RoundTripCase{"{}", "{}"}, RoundTripCase{"[]", "[]"},
        // Numbers: no point -> 64-bit integer, 0 when it does not parse.
        RoundTripCase{"1e5", "0"}, RoundTripCase{"-12", "-12"}, RoundTripCase{"007", "7"},
        RoundTripCase{"9223372036854775807", "9223372036854775807"},
        RoundTripCase{"9223372036854775808", "0"}, RoundTripCase{"12abc", "0"},
        RoundTripCase{"-", "0"}, RoundTripCase{"--1", "0"},
        // With a point: a double, 0 when it does not parse.
        RoundTripCase{"1.5e3", "1500"}, RoundTripCase{"2.50", "2.5"}, RoundTripCase{"1.", "1"},
        RoundTripCase{"1.2.3", "0"}, RoundTripCase{"0.1", "0.1"}, RoundTripCase{"-0.5", "-0.5"},
        RoundTripCase{"[1.0e999]", "[0]"},
        // Words end at the break characters.
        RoundTripCase{"[12,34]", "[12,34]"}, RoundTripCase{"[true,false]", "[true,false]"},
        RoundTripCase{"[True]", "[null]"}, RoundTripCase{"[nul]", "[null]"},
        // Strings and escapes.
        RoundTripCase{R"("a\"b\\c\/d")", R"("a\"b\\c/d")"},
        RoundTripCase{R"("\b\f\n\r\t")", R"("\b\f\n\r\t")"},
        RoundTripCase{R"("\u00e9\u00E9")", R"("\u00e9\u00e9")"},
        RoundTripCase{"\"\xc3\xa9\"", R"("\u00e9")"},
        RoundTripCase{"\"\xf0\x9f\x98\x80\"", R"("\ud83d\ude00")"},
        RoundTripCase{R"("\ud83d\ude00")", R"("\ud83d\ude00")"},
        RoundTripCase{R"("\ud83dx")", R"("\ufffdx")"}, RoundTripCase{R"("\ude00")", R"("\ufffd")"},
        RoundTripCase{R"("\u0000\u001f\u007f")", R"("\u0000\u001f\u007f")"},
        RoundTripCase{R"("a\qb")", R"("ab")"}, RoundTripCase{R"("\u12")", "null"},
        RoundTripCase{R"("\uzzzz")", "null"}, RoundTripCase{"\"open", R"("open")"},
        RoundTripCase{"\"bad \xff byte\"", R"("bad \ufffd byte")"},
        RoundTripCase{"\"\xed\xa0\x80\"", R"("\ufffd\ufffd\ufffd")"},
        RoundTripCase{"{\"a\xff\":1,\"a\xfe\":2}", R"({"a\ufffd":2})"},
        RoundTripCase{"\"~ \x7f\"", R"("~ \u007f")"},
        // Lenient structure.
        RoundTripCase{"[1 2,,3,]", "[1,2,3]"},
        RoundTripCase{"{\"a\":1 \"b\":2,}", "{\"a\":1,\"b\":2}"},
        RoundTripCase{"{\"a\":}", "{\"a\":null}"}, RoundTripCase{"{\"a\":x}", "{\"a\":null}"},
        RoundTripCase{"{\"a\":1,\"a\":2,\"b\":3}", "{\"a\":2,\"b\":3}"},
        RoundTripCase{"[1,foo,2]", "[1,null,2]"}, RoundTripCase{"[1}]", "[1,null]"},
        RoundTripCase{"[1}", "null"}, RoundTripCase{"[{\"a\":1]", "[null]"},
        RoundTripCase{"{a:1}", "null"}, RoundTripCase{"{\"a\" 1}", "null"},
        RoundTripCase{"{\"a\":1", "null"}, RoundTripCase{"[1,2", "null"},
        RoundTripCase{"[\"x\",[1,2]", "null"},
        RoundTripCase{"{\"a\":[1,{\"b\":null}]}", "{\"a\":[1,{\"b\":null}]}"},
        // Top level.
        RoundTripCase{"", "null"}, RoundTripCase{"   ", "null"}, RoundTripCase{"abc", "null"},
        RoundTripCase{"}", "null"}, RoundTripCase{":", "null"}, RoundTripCase{"true x", "true"},
        RoundTripCase{"{} trailing", "{}"}));

TEST(Json, ReaderGivesInt64DoubleStringBoolAndNullForAMixedArray) {
    const JsonValue value = Json::Deserialize("[1, 2.5, \"text\", true, null]");
    ASSERT_TRUE(value.IsList());
    const JsonList& list = *value.AsList();
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list[0], JsonValue(std::int64_t{1}));
    EXPECT_EQ(list[1], JsonValue(2.5));
    EXPECT_EQ(list[2], JsonValue("text"));
    EXPECT_EQ(list[3], JsonValue(true));
    EXPECT_TRUE(list[4].IsNull());
}

TEST(Json, ObjectsKeepTheirKeysInTextOrder) {
    // The keys are in neither rising nor falling order, so sorting would show in the result.
    const JsonValue value = Json::Deserialize("{\"z\":1,\"a\":2,\"m\":3}");
    ASSERT_TRUE(value.IsDictionary());
    std::string keys;
    for (const JsonEntry& entry : *value.AsDictionary()) keys += entry.key;
    EXPECT_EQ(keys, "zam");
}

struct WriteCase {
    JsonValue value;
    const char* expected;
};

void PrintTo(const WriteCase& row, std::ostream* out) {
    *out << row.expected;
}

class JsonWriterTest : public testing::TestWithParam<WriteCase> {};

TEST_P(JsonWriterTest, WritesNumbersInShortestTextThatReadsBack) {
    const WriteCase& row = GetParam();
    EXPECT_EQ(Json::Serialize(row.value), row.expected);
}

// The point decides how the reader takes a number: without one, 1e+20 would be read as an integer
// and become 0, and -0 would lose its sign, hence 1.0e+20 and -0.0. A float gets just the digits
// that tell it from other floats, so 0.1f gives 0.1 and a third stops at 0.33333334, where the
// double runs to sixteen threes. Infinity and NaN have no JSON form and become null.
INSTANTIATE_TEST_SUITE_P(
    Numbers, JsonWriterTest,
    testing::Values(WriteCase{JsonValue(0.1f), "0.1"}, WriteCase{JsonValue(0.1), "0.1"},
                    WriteCase{JsonValue(1.0f / 3.0f), "0.33333334"},
                    WriteCase{JsonValue(1.0 / 3.0), "0.3333333333333333"},
                    WriteCase{JsonValue(2.0), "2"}, WriteCase{JsonValue(-0.0), "-0.0"},
                    WriteCase{JsonValue(-0.25f), "-0.25"}, WriteCase{JsonValue(1e20), "1.0e+20"},
                    WriteCase{JsonValue(1e-7), "1.0e-07"},
                    WriteCase{JsonValue(1.5e300), "1.5e+300"},
                    WriteCase{JsonValue(3.4028235e38f), "3.4028235e+38"},
                    WriteCase{JsonValue(12345678901234567890.0), "1.2345678901234567e+19"},
                    WriteCase{JsonValue(std::numeric_limits<double>::infinity()), "null"},
                    WriteCase{JsonValue(std::nan("")), "null"},
                    WriteCase{JsonValue(std::int32_t{-2147483647 - 1}), "-2147483648"},
                    WriteCase{JsonValue(std::numeric_limits<std::int64_t>::min()),
                              "-9223372036854775808"},
                    WriteCase{JsonValue(false), "false"}, WriteCase{JsonValue(), "null"}));

TEST(Json, EveryFiniteNumberWrittenReadsBackAsTheSameValue) {
    // 9.2233720368547758e18 is 2 to the power 63, one above the largest 64-bit integer: written as
    // plain digits it would be read as 0. 5e-324 is the smallest positive double, and
    // 4503599627370497 is 2 to the power 52 plus 1, which needs all 53 bits of precision.
    const double samples[] = {0.0,
                              1e20,
                              -1e20,
                              1e-300,
                              123456789.125,
                              5e-324,
                              1e19,
                              9.3e18,
                              9.2233720368547758e18,
                              -9.3e18,
                              1.7e308,
                              0.1,
                              100.0,
                              4503599627370497.0};
    for (double sample : samples) {
        const JsonValue read = Json::Deserialize(Json::Serialize(JsonValue(sample)));
        double back = 0;
        // Whole samples such as 100.0 are written without a point and come back as integers, so
        // both types are accepted and compared as doubles.
        if (const auto* integer = read.TryGet<std::int64_t>()) {
            back = static_cast<double>(*integer);
        } else {
            ASSERT_NE(read.TryGet<double>(), nullptr) << sample;
            back = *read.TryGet<double>();
        }
        EXPECT_EQ(back, sample) << "written as " << Json::Serialize(JsonValue(sample));
    }
}

TEST(Json, WritesU00E9AsALowerCaseEscape) {
    EXPECT_EQ(Json::Serialize(JsonValue("caf\xc3\xa9")), "\"caf\\u00e9\"");
}

TEST(Json, DictionaryKeysAreEscapedLikeStrings) {
    JsonDictionary dictionary;
    dictionary.Set("a\"b", JsonValue(1));
    EXPECT_EQ(Json::Serialize(JsonValue(dictionary)), "{\"a\\\"b\":1}");
}

TEST(Json, NestingDeeperThanTheLimitGivesNullInsteadOfOverflowingTheStack) {
    const std::string deep(100000, '[');
    // Unclosed brackets give null at any depth, so what counts here is that the call returns
    // without using up the stack.
    EXPECT_TRUE(Json::Deserialize(deep).IsNull());
    std::string justInside(Json::kMaxDepth, '[');
    justInside += std::string(Json::kMaxDepth, ']');
    EXPECT_TRUE(Json::Deserialize(justInside).IsList());
    // One level past the limit loses the whole document, though every bracket is closed.
    std::string oneTooDeep(Json::kMaxDepth + 1, '[');
    oneTooDeep += std::string(Json::kMaxDepth + 1, ']');
    EXPECT_TRUE(Json::Deserialize(oneTooDeep).IsNull());
    std::string deepObjects;
    // The loop includes its bound, so it opens kMaxDepth + 1 objects, one more than allowed.
    for (int i = 0; i <= Json::kMaxDepth; ++i) deepObjects += "{\"a\":";
    EXPECT_TRUE(Json::Deserialize(deepObjects + "1").IsNull());
}

TEST(JsonDictionary, LargeDictionariesFindEveryKeyAndKeepOrderAfterErase) {
    JsonDictionary dictionary;
    for (int i = 0; i < 100; ++i) dictionary.Set("k" + std::to_string(i), JsonValue(i));
    for (int i = 0; i < 100; ++i) {
        const JsonValue* value = dictionary.Find("k" + std::to_string(i));
        ASSERT_NE(value, nullptr) << i;
        EXPECT_EQ(*value, JsonValue(i));
    }
    EXPECT_EQ(dictionary.Find("k100"), nullptr);
    // Erasing moves later entries one place down: k11 takes position 10, and k99 must still be
    // found although it moved from 99 to 98.
    EXPECT_TRUE(dictionary.Erase("k10"));
    EXPECT_FALSE(dictionary.Erase("k10"));
    EXPECT_EQ(dictionary.Find("k10"), nullptr);
    ASSERT_NE(dictionary.Find("k99"), nullptr);
    EXPECT_EQ(*dictionary.Find("k99"), JsonValue(99));
    // Replacing a value keeps its place and adds no entry, so the size stays at 99.
    dictionary.Set("k5", JsonValue("five"));
    EXPECT_EQ(dictionary.size(), 99u);
    EXPECT_EQ((dictionary.begin() + 5)->value, JsonValue("five"));
    EXPECT_EQ((dictionary.begin() + 10)->key, "k11");
}

TEST(JsonDictionary, RepeatedKeysInALargeObjectKeepTheFirstPlaceAndTheLastValue) {
    std::string text = "{";
    for (int i = 0; i < 20; ++i)
        text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    // The twenty-first pair repeats k3: it overwrites the value at position 3 instead of adding an
    // entry.
    text += "\"k3\":\"last\"}";
    const JsonValue value = Json::Deserialize(text);
    ASSERT_TRUE(value.IsDictionary());
    EXPECT_EQ(value.AsDictionary()->size(), 20u);
    EXPECT_EQ((value.AsDictionary()->begin() + 3)->value, JsonValue("last"));
}

TEST(JsonDictionary, CopiesAreIndependent) {
    JsonDictionary original;
    for (int i = 0; i < 20; ++i) original.Set(std::to_string(i), JsonValue(i));
    ASSERT_NE(original.Find("3"), nullptr);  // builds the index
    // Copied after the lookup, so that a copy still tied to the original's index would be caught
    // by the checks on both.
    JsonDictionary copy = original;
    copy.Set("3", JsonValue("changed"));
    copy.Set("new", JsonValue(1));
    EXPECT_EQ(*original.Find("3"), JsonValue(3));
    EXPECT_EQ(original.Find("new"), nullptr);
    EXPECT_EQ(*copy.Find("3"), JsonValue("changed"));
}

}  // namespace
}  // namespace tovrin::test

/*
 * Checks the containers that wrap a vector or an ordered map so that RecordJson can write them as
 * named members. The list and dictionary tests go through ToText and FromText, where the items are
 * copied into the serialised members and rebuilt from them.
 */
#include <gtest/gtest.h>

#include <string>

#include "progress/RecordJson.h"
#include "progress/SerializableArray.h"
#include "progress/SerializableDictionary.h"
#include "progress/SerializableList.h"

namespace tovrin::test {
namespace {

TEST(SerializableArray, ForwardsTheListOperationsToItsArray) {
    SerializableArray<int> numbers(3);
    EXPECT_EQ(numbers.Length(), 3);
    EXPECT_EQ(numbers.array, (std::vector<int>{0, 0, 0}));
    numbers[1] = 5;
    numbers.Add(2);
    numbers.Insert(0, 9);
    // The three zeros become 0,5,0 by the index, 0,5,0,2 by Add and 9,0,5,0,2 by Insert at the
    // front.
    EXPECT_EQ(numbers.ToArray(), (std::vector<int>{9, 0, 5, 0, 2}));
    EXPECT_EQ(numbers.IndexOf(5), 2);
    EXPECT_EQ(numbers.IndexOf(7), -1);
    EXPECT_EQ(numbers.Find([](int n) { return n > 4 && n < 9; }), 5);
    // Without a match Find returns a default element, so for int a result of 0 can also mean that
    // nothing was found.
    EXPECT_EQ(numbers.Find([](int n) { return n > 100; }), 0);
    // Remove takes a value, not an index, and drops only one of the two zeros.
    EXPECT_TRUE(numbers.Remove(0));
    numbers.Sort();
    EXPECT_EQ(numbers.array, (std::vector<int>{0, 2, 5, 9}));
    numbers.Reverse();
    EXPECT_EQ(numbers.array, (std::vector<int>{9, 5, 2, 0}));
    // Indexing is range checked, unlike operator[] of std::vector.
    EXPECT_THROW(numbers[10], std::out_of_range);
}

TEST(SerializableList, WritesAndReadsItsElementsThroughTheListMember) {
    SerializableList<std::string> names{"a", "b"};
    EXPECT_TRUE(names.list.empty());  // filled only before serialisation
    EXPECT_EQ(RecordJson<SerializableList<std::string>>::ToText(names), R"({"list":["a","b"]})");
    const auto read = RecordJson<SerializableList<std::string>>::FromText(R"({"list":["x"]})");
    EXPECT_EQ(read.Items(), std::vector<std::string>{"x"});
    // A missing "list" member reads as an empty list and is not an error.
    EXPECT_EQ(RecordJson<SerializableList<int>>::FromText("{}").Count(), 0);
}

TEST(SerializableDictionary, KeepsEnumerationOrderAndRefillsPairByPair) {
    SerializableDictionary<std::string, int> scores{{"zoe", 3}, {"al", 1}};
    scores["bo"] = 2;
    scores.Set("zoe", 4);  // keeps its place
    // Add refuses a key that is already present and leaves its value at 1, whereas Set overwrites
    // it.
    EXPECT_FALSE(scores.Add("al", 9));
    using Scores = SerializableDictionary<std::string, int>;
    EXPECT_EQ(RecordJson<Scores>::ToText(scores), R"({"keys":["zoe","al","bo"],"values":[4,1,2]})");
    // More keys than values: only the keys with a value; a repeated key keeps its last value.
    const auto read = RecordJson<SerializableDictionary<std::string, int>>::FromText(
        R"({"keys":["a","b","a","c"],"values":[1,2,3]})");
    // The pairs are a=1, b=2 and a=3, so two keys remain, and "c" has no value to go with it.
    EXPECT_EQ(read.Count(), 2);
    int value = 0;
    EXPECT_TRUE(read.TryGetValue("a", value));
    EXPECT_EQ(value, 3);
    EXPECT_FALSE(read.ContainsKey("c"));
    // A numeric key is not converted to text; the whole read fails.
    EXPECT_THROW((RecordJson<SerializableDictionary<std::string, int>>::FromText(
                     R"({"keys":[1],"values":[1]})")),
                 ParseError);
}

}  // namespace
}  // namespace tovrin::test

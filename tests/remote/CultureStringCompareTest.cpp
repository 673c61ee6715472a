#include "remote/CultureStringCompare.h"

#include <gtest/gtest.h>

namespace tovrin::test {
namespace {

struct OrderCase {
    const char* first;
    const char* second;
};

// Each pair: `first` sorts strictly before `second`.
const OrderCase kOrderCases[] = {
    {"appName", "publicKey"},  // plain lower-case words
    {"publicKey", "version"},
    {"a", "A"},                  // lower case before its capital
    {"A", "b"},                  // case does not weigh before the letters do
    {"alpha", "Zeta"},           // unlike byte order, where "Z" < "a"
    {"Apple", "apricot"},        // primary difference wins over case
    {"ab", "Ab"},                // same letters: the case decides
    {"a", "ab"},                 // a prefix first
    {"a_b", "a1"},               // punctuation before digits
    {"a1", "ab"},                // digits before letters
    {"a-b", "a,b"},              // root order of punctuation: _ - , ; : ! ? .
    {"a b", "a_b"},              // space before punctuation
    {"udid", "userGlobalData"},  // d < s
    {"ipAddress", "timestamp"},
    {"a$", "a0"},       // currency after the other symbols, before digits
    {"z", "\xC3\xA9"},  // non-ASCII after the letters (code-point order)
    {"\xC3\xA9", "\xE4\xB8\x80"},
    {"\xE4\xB8\x80", "\xFF"},  // a byte that is not UTF-8 comes last
    {"a\x01"
     "b",
     "ab"},  // control characters carry no weight; bytes break the tie
};

TEST(CultureStringCompareTest, OrdersTextsByLevelAsTheRootCollationDoes) {
    for (const OrderCase& c : kOrderCases) {
        SCOPED_TRACE(std::string("\"") + c.first + "\" < \"" + c.second + "\"");
        EXPECT_LT(CultureCompare(c.first, c.second), 0);
        EXPECT_GT(CultureCompare(c.second, c.first), 0);
        EXPECT_TRUE(CultureLess{}(c.first, c.second));
        EXPECT_FALSE(CultureLess{}(c.second, c.first));
    }
}

TEST(CultureStringCompareTest, OnlyIdenticalTextsCompareEqual) {
    EXPECT_EQ(CultureCompare("hash", "hash"), 0);
    EXPECT_EQ(CultureCompare("", ""), 0);
    EXPECT_NE(CultureCompare("ab",
                             "a\x01"
                             "b"),
              0);
    EXPECT_NE(CultureCompare("Hash", "hash"), 0);
}

TEST(CultureStringCompareTest, SortsTheRequestKeysOfTheServicesInTheSignedOrder) {
    const std::vector<std::string> sorted =
        CultureSorted({"version", "udid", "appName", "lastUpdateHash", "flight", "publicKey"});
    EXPECT_EQ(sorted, (std::vector<std::string>{"appName", "flight", "lastUpdateHash", "publicKey",
                                                "udid", "version"}));
}

TEST(CultureStringCompareTest, SortsMixedCaseKeysCaseInsensitivelyFirst) {
    const std::vector<std::string> sorted =
        CultureSorted({"Zed", "apple", "Apple", "_x", "9", "b"});
    EXPECT_EQ(sorted, (std::vector<std::string>{"_x", "9", "apple", "Apple", "b", "Zed"}));
}

}  // namespace
}  // namespace tovrin::test

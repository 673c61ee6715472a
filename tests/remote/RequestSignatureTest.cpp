/*
 * Pins how a request is signed: the field values are joined in sorted key order, the private key
 * is appended, and the MD5 of that text is the signature. SignedText shows the joined text,
 * Compute the digest of it, Md5Hex the digest step alone, and Matches compares two finished
 * signatures. Fixed digests guard the result, since a change of order or encoding would give a
 * different signature.
 */
#include "remote/RequestSignature.h"

#include <gtest/gtest.h>

namespace tovrin::test {
namespace {

TEST(RequestSignatureTest, DigestsTheValuesInSortedKeyOrderFollowedByThePrivateKey) {
    // Inserted as appName, version, publicKey; signed as appName, publicKey, version.
    const RequestParameters fields{{"appName", "x"}, {"version", "1"}, {"publicKey", "P"}};
    // Sorted keys are appName, publicKey, version, so the values x, P, 1 and then the key K give
    // xP1K.
    EXPECT_EQ(RequestSignature::SignedText(fields, "K"), "xP1K");
    EXPECT_EQ(RequestSignature::Compute(fields, "K"), "511dc15602fa399e11aeac6f13d0108b");
}

TEST(RequestSignatureTest, InsertionOrderDoesNotChangeTheSignature) {
    const RequestParameters a{{"version", "1"}, {"publicKey", "P"}, {"appName", "x"}};
    const RequestParameters b{{"publicKey", "P"}, {"appName", "x"}, {"version", "1"}};
    EXPECT_EQ(RequestSignature::Compute(a, "K"), RequestSignature::Compute(b, "K"));
    EXPECT_EQ(RequestSignature::Compute(a, "K"), "511dc15602fa399e11aeac6f13d0108b");
}

struct KnownDigest {
    const char* bytes;
    const char* md5;
};

// The third case is two bytes long but one character, which shows that the digest runs over bytes.
TEST(RequestSignatureTest, Md5IsThirtyTwoLowerCaseHexDigitsOfTheUtf8Bytes) {
    const KnownDigest cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"xP1secret", "ef052b9daadc06e744b2aefb2825aa1d"},
        {"\xC3\xA9", "66ddcd97cfdeabb2f6fb8a999b4bc76f"},  // U+00E9 as UTF-8
    };
    for (const KnownDigest& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(RequestSignature::Md5Hex(c.bytes), c.md5);
    }
}

// Keys decide the order only. The first two sets both sign 12K, while the swapped values sign 21K.
TEST(RequestSignatureTest, KeysAreNotPartOfTheDigest) {
    const RequestParameters a{{"a", "1"}, {"b", "2"}};
    const RequestParameters renamed{{"c", "1"}, {"d", "2"}};
    const RequestParameters swapped{{"a", "2"}, {"b", "1"}};
    EXPECT_EQ(RequestSignature::Compute(a, "K"), RequestSignature::Compute(renamed, "K"));
    EXPECT_NE(RequestSignature::Compute(a, "K"), RequestSignature::Compute(swapped, "K"));
}

// Without a key the result is empty, not a digest of the bare values.
TEST(RequestSignatureTest, AnEmptyPrivateKeyGivesNoSignature) {
    const RequestParameters fields{{"appName", "x"}};
    EXPECT_EQ(RequestSignature::Compute(fields, ""), "");
    EXPECT_NE(RequestSignature::Compute(fields, "K"), "");
}

// A difference in the last digit or a matching prefix of eight digits is not enough, and two empty
// signatures do not match, so a missing one cannot pass as equal.
TEST(RequestSignatureTest, MatchesComparesWholeSignaturesOnly) {
    const std::string signature = "511dc15602fa399e11aeac6f13d0108b";
    EXPECT_TRUE(RequestSignature::Matches(signature, signature));
    EXPECT_FALSE(RequestSignature::Matches(signature, "511dc15602fa399e11aeac6f13d0108c"));
    EXPECT_FALSE(RequestSignature::Matches(signature, "511dc156"));
    EXPECT_FALSE(RequestSignature::Matches("", ""));
}

}  // namespace
}  // namespace tovrin::test

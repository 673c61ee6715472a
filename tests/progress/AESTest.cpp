/*
 * Checks text encryption against one fixed cipher text, then by round trips and by inputs that
 * must fail. Encrypt and Decrypt take their key from the current EnvironmentVariables, which the
 * tests share, so the fixture resets them before and after each test and UseKey replaces them in
 * between. A failed call returns its input, so the tests also read the lines that a QoDebugCapture
 * collects.
 */
#include "progress/AES.h"

#include <gtest/gtest.h>

#include <string>

#include "frame/EnvironmentVariables.h"
#include "frame/QoDebug.h"

namespace tovrin::test {
namespace {

constexpr const char* kKnownKey = "w8mq3zdh5rbx0pnc2fvl7sej9oaty1ku";

class AESTest : public testing::Test {
  protected:
    void SetUp() override {
        EnvironmentVariables::ResetCurrent();  // the shipped asset, with its key
    }
    void TearDown() override { EnvironmentVariables::ResetCurrent(); }

    // Sets a default-constructed environment that differs only in its key; it stays current until
    // TearDown.
    static void UseKey(const std::string& key) {
        EnvironmentVariables environment;
        environment.saveDataAesKey = key;
        EnvironmentVariables::SetCurrent(environment);
    }
};

TEST_F(AESTest, KnownAnswerOfAes256EcbWithPkcs7AndBase64) {
    const AES::Result result = AES::EncryptWithKey("{\"_a\":1}", kKnownKey);
    ASSERT_TRUE(result.text) << result.error;
    // The 8 bytes of text are padded to one 16-byte block, which Base64 writes as 24 characters
    // ending in two equals signs.
    EXPECT_EQ(*result.text, "P0DNhxTXFYL/ZMk/oseQ+Q==");
    EXPECT_EQ(*AES::DecryptWithKey("P0DNhxTXFYL/ZMk/oseQ+Q==", kKnownKey).text, "{\"_a\":1}");
}

TEST_F(AESTest, TheConfiguredKeyComesFromTheEnvironmentSettingsFile) {
    EXPECT_EQ(AES::Encrypt("{\"_a\":1}"), "P0DNhxTXFYL/ZMk/oseQ+Q==");
    // The key has to keep a length that AES accepts, here 32: a failed Encrypt returns its input,
    // which would also differ from the cipher text.
    UseKey("another-key-of-thirty-two-bytes!");
    EXPECT_NE(AES::Encrypt("{\"_a\":1}"), "P0DNhxTXFYL/ZMk/oseQ+Q==");
}

TEST_F(AESTest, RoundTripsUtf8TextsOfEveryLengthAroundTheBlockSize) {
    for (std::size_t length : {1u, 15u, 16u, 17u, 31u, 32u, 33u, 1000u}) {
        const std::string plain = std::string(length, 'x') + "\xc3\xa9";
        const std::string cipher = AES::Encrypt(plain);
        EXPECT_TRUE(AES::IsBase64String(cipher)) << length;
        EXPECT_EQ(AES::Decrypt(cipher), plain) << length;
    }
}

TEST_F(AESTest, EmptyTextIsReturnedUnchangedAndDecryptingItIsLogged) {
    QoDebugCapture log;
    EXPECT_EQ(AES::Encrypt(""), "");
    // Checked before Decrypt runs, because the same capture then receives that call's log line.
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(AES::Decrypt(""), "");
    EXPECT_TRUE(log.Contains("Encryption> Decrypt Error: str is NullOrEmpty"));
}

TEST_F(AESTest, DecryptReturnsItsInputUnchangedOnFailureAndLogsIt) {
    const std::string wrongKeyCipher =
        *AES::EncryptWithKey("{\"_a\":1}", "0123456789abcdef0123456789abcdef").text;
    struct Row {
        std::string input;
        const char* why;
    };
    // Braces are not Base64; QUJD is, but gives only 3 bytes, and the shortened text gives 15, so
    // neither fills a 16-byte block.
    const Row rows[] = {{"{\"plain\":true}", "not Base64"},
                        {"QUJD", "not a whole block"},
                        {wrongKeyCipher, "another key"},
                        {"P0DNhxTXFYL/ZMk/oseQ", "cut short"}};
    for (const Row& row : rows) {
        QoDebugCapture log;
        EXPECT_EQ(AES::Decrypt(row.input), row.input) << row.why;
        EXPECT_TRUE(log.Contains("Encryption> Decrypt str: " + row.input + ", Exception: "))
            << row.why;
        EXPECT_FALSE(AES::TryDecrypt(row.input).text) << row.why;
    }
}

TEST_F(AESTest, AKeyOfTheWrongLengthFailsWithoutShowingTheKey) {
    UseKey("short-secret");
    QoDebugCapture log;
    EXPECT_EQ(AES::Encrypt("hello"), "hello");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].line.find("Encryption> Encrypt str: hello, Exception: "),
              std::string::npos);
    EXPECT_EQ(log.Lines()[0].line.find("short-secret"), std::string::npos);
}

TEST_F(AESTest, RecognisesBase64ByTheExpression) {
    struct Row {
        const char* text;
        bool expected;
    };
    // The length must be a multiple of four with at most two equals signs, and those only at the
    // end; the empty text passes as zero groups of four.
    const Row rows[] = {{"", true},         {"QUJD", true},  {"QUI=", true},  {"QQ==", true},
                        {"QUJDRA==", true}, {"Q===", false}, {"QUJ", false},  {"QU=D", false},
                        {"QUJD\n", false},  {"QU-D", false}, {"====", false}, {"ab+/", true}};
    for (const Row& row : rows) {
        EXPECT_EQ(AES::IsBase64String(row.text), row.expected) << row.text;
    }
}

}  // namespace
}  // namespace tovrin::test

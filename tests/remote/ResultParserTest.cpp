/*
 * Feeds server replies to ResultParser and checks how each shape is sorted. ParseResult fills a
 * result type with the success flag, timestamp, raw body and error texts; ParseDictionary and
 * ParseDictionaryList pull out the "result" member as an object or a list. ParseResult reports a
 * malformed reply in errorMessage, while the other two write a log line and return something
 * empty. The fixture's log capture lets tests tell a quiet empty answer from a logged one.
 */
#include "remote/ResultParser.h"

#include <gtest/gtest.h>

#include "tests/remote/RemoteTestEnvironment.h"

namespace tovrin::test {
namespace {

/// A caller's own result type, as the services derive them.
struct ScoreResult : HttpRequestResult {
    // A default other than zero, so that a parser which cleared the derived part would be noticed.
    int score = 7;
};

class ResultParserTest : public test::RemoteEnvironmentTest {};

TEST_F(ResultParserTest, AnOkEnvelopeIsASuccessWithItsTimestamp) {
    const std::string body = R"({"status":"ok","result":{},"timestamp":1700000123})";
    const auto parsed = ResultParser::ParseResult<ScoreResult>(true, body, std::nullopt);
    EXPECT_TRUE(parsed.isSuccess);
    EXPECT_EQ(parsed.timestamp, 1700000123);
    EXPECT_EQ(parsed.requestResult, body);
    EXPECT_FALSE(parsed.requestError.has_value());
    // Each of the three is an optional, so this asks whether one is present, not whether its text
    // is empty.
    EXPECT_FALSE(parsed.errorCode || parsed.errorMessage || parsed.errorDetails);
    EXPECT_EQ(parsed.score, 7);  // the derived part keeps its defaults
}

// The status must be exactly "ok": other case, a trailing blank or null all fail the comparison.
// The envelope is still well formed, so its timestamp of 5 is read and no error text is made up.
TEST_F(ResultParserTest, AnyOtherStatusTextIsNoSuccessAndNoError) {
    for (const char* status : {"\"fail\"", "\"OK\"", "\"ok \"", "null"}) {
        SCOPED_TRACE(status);
        const std::string body =
            std::string(R"({"status":)") + status + R"(,"result":{},"timestamp":5})";
        const auto parsed = ResultParser::ParseResult<HttpRequestResult>(true, body, std::nullopt);
        EXPECT_FALSE(parsed.isSuccess);
        EXPECT_EQ(parsed.timestamp, 5);
        EXPECT_FALSE(parsed.errorCode || parsed.errorMessage || parsed.errorDetails);
    }
}

TEST_F(ResultParserTest, AnErrorEnvelopeGivesItsThreeTexts) {
    const auto parsed = ResultParser::ParseResult<HttpRequestResult>(
        true, R"({"error":{"code":"E42","message":"bad hash","details":"hash mismatch"}})",
        std::nullopt);
    EXPECT_FALSE(parsed.isSuccess);
    EXPECT_EQ(parsed.errorCode, "E42");
    EXPECT_EQ(parsed.errorMessage, "bad hash");
    EXPECT_EQ(parsed.errorDetails, "hash mismatch");
}

// A member of the wrong type does not spoil the error envelope: the number 12 and the null are
// dropped, and the details are still read. This differs from a member that is missing altogether,
// which makes the reply malformed.
TEST_F(ResultParserTest, ErrorMembersThatAreNotTextReadAsAbsent) {
    const auto parsed = ResultParser::ParseResult<HttpRequestResult>(
        true, R"({"error":{"code":12,"message":null,"details":"d"}})", std::nullopt);
    EXPECT_FALSE(parsed.isSuccess);
    EXPECT_FALSE(parsed.errorCode.has_value());
    EXPECT_FALSE(parsed.errorMessage.has_value());
    EXPECT_EQ(parsed.errorDetails, "d");
}

struct MalformedCase {
    const char* body;
    const char* why;
};

// These replies fail while being read, either as JSON or because an envelope member has the wrong
// type or is missing. The caller gets a result with a reason in it in each case, even for an empty
// body.
TEST_F(ResultParserTest, MalformedRepliesAreNoSuccessWithTheReasonInErrorMessage) {
    const MalformedCase cases[] = {
        {R"({"status":"ok","result":{},"timestamp":"1700000000"})", "timestamp as text"},
        {R"({"status":"ok","result":{},"timestamp":1.5})", "timestamp as a fraction"},
        {R"({"status":7,"result":{},"timestamp":1})", "status as a number"},
        {R"({"error":{"code":"E","message":"m"}})", "error without details"},
        {R"({"error":"plain text"})", "error as text"},
        {"not json at all", "not JSON"},
        {"[1,2,3]", "an array"},
        {R"({"status":"ok","result":{"a":)", "cut off"},
        {"", "empty"},
    };
    for (const MalformedCase& c : cases) {
        SCOPED_TRACE(c.why);
        const auto parsed =
            ResultParser::ParseResult<HttpRequestResult>(true, c.body, std::nullopt);
        EXPECT_FALSE(parsed.isSuccess);
        ASSERT_TRUE(parsed.errorMessage.has_value());
        EXPECT_FALSE(parsed.errorMessage->empty());
    }
}

// The timestamp is missing here, so despite "ok" the object does not count as an envelope. That is
// quieter than a timestamp of the wrong type, which gives an errorMessage.
TEST_F(ResultParserTest, AnObjectWithoutEnvelopeMembersIsNoSuccessAndNoError) {
    const auto parsed = ResultParser::ParseResult<HttpRequestResult>(
        true, R"({"status":"ok","result":{}})", std::nullopt);
    EXPECT_FALSE(parsed.isSuccess);
    EXPECT_FALSE(parsed.errorMessage.has_value());
}

TEST_F(ResultParserTest, AFailedTransferIsNoSuccessWhateverTheBody) {
    const auto parsed = ResultParser::ParseResult<HttpRequestResult>(
        false, R"({"status":"ok","result":{},"timestamp":1})", std::string("500:Server Error"));
    EXPECT_FALSE(parsed.isSuccess);
    // The body carries a timestamp of 1, so 0 shows that it was not read for a failed transfer.
    // Body and transfer error are still passed on unchanged.
    EXPECT_EQ(parsed.timestamp, 0);
    EXPECT_EQ(parsed.requestError, "500:Server Error");
    EXPECT_EQ(parsed.requestResult, R"({"status":"ok","result":{},"timestamp":1})");
}

// Absent optionals print as nothing after the equals sign, the flag prints as True with a capital,
// and the timestamp is not part of the text.
TEST_F(ResultParserTest, TextFormListsTheFieldsInItsFixedOrder) {
    HttpRequestResult result;
    result.isSuccess = true;
    result.requestResult = "body";
    result.errorCode = "E";
    EXPECT_EQ(result.ToString(),
              "isSuccess=True,requestResult=body,requestError=,errorCode=E,errorMessage=,"
              "errorDetails=");
}

TEST_F(ResultParserTest, ParseDictionaryReturnsTheResultObject) {
    const auto result = ResultParser::ParseDictionary(
        R"({"status":"ok","result":{"countryCode":"NL","n":3},"timestamp":1})");
    ASSERT_TRUE(result.has_value());
    ASSERT_NE(result->Find("countryCode"), nullptr);
    EXPECT_EQ(*result->Find("countryCode")->AsString(), "NL");
    EXPECT_EQ(result->size(), 2u);
    EXPECT_TRUE(log_.Lines().empty());
}

// A "result" that is present but no object gives no map at all, and nothing is logged. Callers can
// tell this from a reply that could not be read, which gives an empty map.
TEST_F(ResultParserTest, ParseDictionaryOfANullOrNonObjectResultIsNull) {
    for (const char* body : {R"({"result":null})", R"({"result":[1]})", R"({"result":"x"})"}) {
        SCOPED_TRACE(body);
        EXPECT_FALSE(ResultParser::ParseDictionary(body).has_value());
    }
    EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(ResultParserTest, ParseDictionaryOfAnArrayOrNonJsonLogsAndGivesAnEmptyMap) {
    // The last body is a valid object; it fails because it has no "result" member.
    for (const char* body : {"[1,2]", "this is not json", R"({"status":"ok"})"}) {
        SCOPED_TRACE(body);
        // Lines from the previous body would otherwise satisfy the check below.
        log_.Clear();
        const auto result = ResultParser::ParseDictionary(body);
        ASSERT_TRUE(result.has_value());
        EXPECT_TRUE(result->empty());
        EXPECT_TRUE(log_.Contains(std::string("Server> Parse server result failed: response = ") +
                                  body + ", error = "))
            << (log_.Lines().empty() ? "no line" : log_.Lines().front().line);
    }
}

// The reply is 1,048,578 characters long, while the line must stay within kLoggedReplyChars plus
// 200 for the text around it. The closing "bytes)" marks a line that was cut.
TEST_F(ResultParserTest, AFailureLineShowsOnlyTheStartOfAHugeReply) {
    const std::string huge = "[" + std::string(1 << 20, '1') + "]";
    EXPECT_TRUE(ResultParser::ParseDictionary(huge)->empty());
    ASSERT_EQ(log_.Lines().size(), 1u);
    EXPECT_LT(log_.Lines().front().line.size(), ResultParser::kLoggedReplyChars + 200);
    EXPECT_NE(log_.Lines().front().line.find("bytes)"), std::string::npos);
}

// Entries that are no objects keep their place as empty optionals, so four entries in give four
// out and rank 2 stays at index 2. A caller has to check each entry before using it.
TEST_F(ResultParserTest, ParseDictionaryListKeepsOrderAndNullsNonObjects) {
    const auto list =
        ResultParser::ParseDictionaryList(R"({"result":[{"rank":1},7,{"rank":2},null]})");
    ASSERT_EQ(list.size(), 4u);
    ASSERT_TRUE(list[0].has_value());
    EXPECT_EQ(*list[0]->Find("rank")->TryGet<std::int64_t>(), 1);
    EXPECT_FALSE(list[1].has_value());
    EXPECT_EQ(*list[2]->Find("rank")->TryGet<std::int64_t>(), 2);
    EXPECT_FALSE(list[3].has_value());
}

// Unlike ParseDictionary, the list form logs a null "result" as a failure, as it does any other
// value here that is no array.
TEST_F(ResultParserTest, ParseDictionaryListOfANonArrayLogsAndIsEmpty) {
    for (const char* body : {R"({"result":{"a":1}})", R"({"result":null})", "", "nope"}) {
        SCOPED_TRACE(body);
        log_.Clear();
        EXPECT_TRUE(ResultParser::ParseDictionaryList(body).empty());
        EXPECT_TRUE(log_.Contains("Parse server result failed"));
    }
}

}  // namespace
}  // namespace tovrin::test

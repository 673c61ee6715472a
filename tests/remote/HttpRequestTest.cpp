/*
 * Runs signed requests end to end against a local server. HttpRequest::Request adds the public key
 * and a hash to the caller's fields, posts them and later calls back with a success flag, the body
 * and an optional error text. That flag speaks for the transfer alone; ResultParser then decides
 * from the body whether the server accepted the request. Callbacks arrive while engine frames run,
 * so the tests pump frames until one is seen. Without a private key or an application context the
 * request is logged and dropped.
 */
#include "remote/HttpRequest.h"

#include <gtest/gtest.h>

#include "remote/RequestSignature.h"
#include "remote/ResultParser.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/remote/RemoteEngineTest.h"

namespace tovrin::test {
namespace {

using Quenlo::HttpRequest;
using test::CannedReply;

// An envelope that ResultParser reads as a success, for the tests that are not about the content
// of the reply.
constexpr const char* kOkReply = R"({"status":"ok","result":{},"timestamp":1700000000})";

/// What a callback received; `calls` counts the calls.
struct Reply {
    int calls = 0;
    bool isSuccess = false;
    std::string result;
    std::optional<std::string> error;
};

class HttpRequestTest : public test::RemoteEngineTest {
  protected:
    /// A platform record with public key P and private key K (in three parts).
    static PlatformData KnownPlatform() {
        PlatformData platform;
        platform.appName = "x";
        platform.publicKey = "P";
        // The other two parts stay unset, so the joined private key is K alone.
        platform.privateKey1 = "K";
        return platform;
    }

    // The callback holds a reference, so the Reply must outlive the request: keep it in scope
    // until the callback has run or the transfer has been dropped.
    Quenlo::HttpResponseCallback Into(Reply& reply) {
        return [&reply](bool isSuccess, const std::string& result,
                        const std::optional<std::string>& error) {
            ++reply.calls;
            reply.isSuccess = isSuccess;
            reply.result = result;
            reply.error = error;
        };
    }

    /// Sends appName=x, version=1 to `url` and waits for the callback.
    Reply Send(const std::string& url,
               const PlatformData& platform = test::TestEnvironment().android) {
        Reply reply;
        RequestParameters fields{{"appName", "x"}, {"version", "1"}};
        HttpRequest::Request(url, fields, platform, Into(reply));
        // EXPECT is used because ASSERT needs a function that returns void. If the wait fails, the
        // reply comes back with calls still 0.
        EXPECT_TRUE(RunUntil([&reply] { return reply.calls > 0; })) << url;
        return reply;
    }
};

TEST_F(HttpRequestTest, SendsTheFieldsInOrderWithThePublicKeyAndTheSignatureLast) {
    server_.Answer("/api", {200, kOkReply});
    Reply reply;
    RequestParameters fields{{"appName", "x"}, {"version", "1"}};
    HttpRequest::Request(server_.Url("/api"), fields, KnownPlatform(), Into(reply));
    ASSERT_TRUE(RunUntil([&reply] { return reply.calls > 0; }));

    ASSERT_EQ(server_.RequestCount(), 1u);
    const test::ReceivedRequest received = server_.Requests().front();
    EXPECT_EQ(received.method, "POST");
    // Digest over x, P, 1 (sorted keys appName, publicKey, version) followed by K.
    EXPECT_EQ(received.body,
              "appName=x&version=1&publicKey=P&hash=511dc15602fa399e11aeac6f13d0108b");
    // Request writes into the caller's own container. The same fields cannot be sent a second time
    // as they are, because a publicKey or hash that is already present is refused.
    EXPECT_EQ(fields, (RequestParameters{{"appName", "x"},
                                         {"version", "1"},
                                         {"publicKey", "P"},
                                         {"hash", "511dc15602fa399e11aeac6f13d0108b"}}));
    EXPECT_EQ(reply.calls, 1);
    EXPECT_TRUE(reply.isSuccess);
    EXPECT_EQ(reply.result, kOkReply);
    EXPECT_FALSE(reply.error.has_value());
}

TEST_F(HttpRequestTest, TheServerCanCheckTheSignatureWithTheSharedPrivateKey) {
    // Plays the server's part: it takes the hash out, computes a digest over the remaining fields,
    // publicKey included, and compares the two. Both sides use the same Compute, so this covers
    // the trip over the wire and the joining of the key parts; the fixed digest in the test above
    // pins the algorithm itself.
    server_.On("/verify", [](const test::ReceivedRequest& request) {
        RequestParameters fields;
        std::string hash;
        for (const auto& [name, value] : request.fields) {
            if (name == "hash") {
                hash = value;
            } else {
                fields.Add(name, value);
            }
        }
        const bool valid = RequestSignature::Matches(
            RequestSignature::Compute(fields, test::kTestPrivateKey), hash);
        return CannedReply{
            valid ? 200 : 403,
            valid ? kOkReply : R"({"error":{"code":"HASH","message":"bad hash","details":""}})"};
    });
    Reply reply;
    // The names are neither sorted nor in one case, so the signature has to come out the same
    // whatever order the fields arrive in.
    RequestParameters fields{
        {"udid", "u-1"}, {"Zone", "eu"}, {"appName", "tovrin"}, {"score", "12"}};
    HttpRequest::Request(server_.Url("/verify"), fields, test::TestEnvironment().android,
                         Into(reply));
    ASSERT_TRUE(RunUntil([&reply] { return reply.calls > 0; }));
    EXPECT_TRUE(reply.isSuccess) << reply.result;
    EXPECT_TRUE(
        ResultParser::ParseResult<HttpRequestResult>(reply.isSuccess, reply.result, reply.error)
            .isSuccess);
}

TEST_F(HttpRequestTest, AnHttpErrorStatusCallsBackWithTheBodyAndTheCodeInTheError) {
    const std::string envelope = R"({"error":{"code":"E500","message":"down","details":"db"}})";
    server_.Answer("/fail", {500, envelope});
    const Reply reply = Send(server_.Url("/fail"));
    EXPECT_EQ(reply.calls, 1);
    EXPECT_FALSE(reply.isSuccess);
    // The body is delivered with an error status too, so the caller can still read the server's
    // envelope.
    EXPECT_EQ(reply.result, envelope);
    ASSERT_TRUE(reply.error.has_value());
    EXPECT_TRUE(reply.error->starts_with("500:")) << *reply.error;
    const auto parsed =
        ResultParser::ParseResult<HttpRequestResult>(reply.isSuccess, reply.result, reply.error);
    EXPECT_FALSE(parsed.isSuccess);
    // For a failed transfer the parsed result carries the transfer's error text, even though the
    // body holds an envelope of its own.
    EXPECT_EQ(parsed.requestError, reply.error);
}

TEST_F(HttpRequestTest, AFailureEnvelopeArrivesAsATransferSuccessThatParsesAsFailure) {
    server_.Answer("/refuse", {200, R"({"error":{"code":"E7","message":"no","details":"d"}})"});
    const Reply reply = Send(server_.Url("/refuse"));
    // Status 200 makes this a transfer success with no word on the refusal. A caller that looked
    // at isSuccess alone would take it for an accepted request.
    EXPECT_TRUE(reply.isSuccess);
    const auto parsed =
        ResultParser::ParseResult<HttpRequestResult>(reply.isSuccess, reply.result, reply.error);
    EXPECT_FALSE(parsed.isSuccess);
    EXPECT_EQ(parsed.errorCode, "E7");
}

TEST_F(HttpRequestTest, ARequestWithoutReplyTimesOutWithAnErrorText) {
    // The short limit keeps the test quick. The server holds its reply until Release, so only the
    // time-out can end the request.
    HttpRequest::SetTimeoutMillisecondsForTests(200);
    server_.Answer("/slow", {200, kOkReply, /*hold=*/true});
    const Reply reply = Send(server_.Url("/slow"));
    server_.Release();
    EXPECT_EQ(reply.calls, 1);
    EXPECT_FALSE(reply.isSuccess);
    ASSERT_TRUE(reply.error.has_value());
    // No status line arrived, so the code before the colon is 0. A length above 2 means that a
    // description follows "0:".
    EXPECT_TRUE(reply.error->starts_with("0:")) << *reply.error;
    EXPECT_GT(reply.error->size(), 2u);
    // A request that timed out must also leave the in-flight list, not just call back.
    EXPECT_EQ(engine::WebRequest::InFlightCount(), 0u);
}

TEST_F(HttpRequestTest, TheDefaultTimeOutIsThirtySeconds) {
    EXPECT_EQ(HttpRequest::REQUEST_TIME_OUT, 30);
    // The constant is in seconds and this value in milliseconds: 30 * 1000 = 30000.
    EXPECT_EQ(HttpRequest::TimeoutMilliseconds(), 30000);
}

TEST_F(HttpRequestTest, AShortenedTimeOutLastsForItsRunOnly) {
    HttpRequest::SetTimeoutMillisecondsForTests(200);
    EXPECT_EQ(HttpRequest::TimeoutMilliseconds(), 200);
    HttpRequest::SetTimeoutMillisecondsForTests(0);
    EXPECT_EQ(HttpRequest::TimeoutMilliseconds(), 30000) << "0 restores the default";
    HttpRequest::SetTimeoutMillisecondsForTests(200);
    // The override is still 200 at this point, so it is the start of the run that has to drop it.
    StartEngine();
    EXPECT_EQ(HttpRequest::TimeoutMilliseconds(), 30000) << "a new run starts with the default";
}

TEST_F(HttpRequestTest, ADroppedConnectionOrRefusedPortIsATransferFailure) {
    engine::test::DroppingServer dropping;
    const std::string refused = "http://127.0.0.1:" + std::to_string(engine::test::UnusedPort());
    // One address leads to a server that drops the connection, the other to a port where nobody
    // listens. Neither yields an HTTP status, so both errors start with 0.
    for (const std::string& url : {dropping.Url("/api"), refused + "/api"}) {
        SCOPED_TRACE(url);
        const Reply reply = Send(url);
        EXPECT_EQ(reply.calls, 1);
        EXPECT_FALSE(reply.isSuccess);
        ASSERT_TRUE(reply.error.has_value());
        EXPECT_TRUE(reply.error->starts_with("0:")) << *reply.error;
    }
}

TEST_F(HttpRequestTest, WithoutAPrivateKeyNothingIsSentAndNothingCallsBack) {
    PlatformData keyless = test::TestEnvironment().android;
    // The key is joined from three parts, so all of them have to be cleared to leave it empty.
    keyless.privateKey1.clear();
    keyless.privateKey2.clear();
    keyless.privateKey3.clear();
    Reply reply;
    RequestParameters fields{{"appName", "x"}};
    HttpRequest::Request(server_.Url("/api"), fields, keyless, Into(reply));
    // Without a key there is no hash, and the request stops before anything is sent or a hash
    // field is added.
    EXPECT_TRUE(log_.Contains("HttpRequest> Empty hash"));
    EXPECT_EQ(engine::WebRequest::InFlightCount(), 0u);
    // Gives a transfer or callback started by mistake a few frames to show up before the counts
    // are checked.
    engine_->RunFrames(5);
    EXPECT_EQ(reply.calls, 0);
    EXPECT_EQ(server_.RequestCount(), 0u);
    EXPECT_FALSE(fields.Contains("hash"));
}

TEST_F(HttpRequestTest, FieldsThatAlreadyHoldThePublicKeyOrHashAreRefused) {
    // Request adds these two names itself, so a value from the caller would stand beside or
    // replace the real one.
    for (const char* reserved : {"publicKey", "hash"}) {
        SCOPED_TRACE(reserved);
        // Cleared for each name, so the second refusal has to log its own line and cannot pass on
        // the first one's.
        log_.Clear();
        Reply reply;
        RequestParameters fields{{"appName", "x"}, {reserved, "forged"}};
        HttpRequest::Request(server_.Url("/api"), fields, test::TestEnvironment().android,
                             Into(reply));
        EXPECT_TRUE(log_.Contains("already hold"));
        EXPECT_EQ(engine::WebRequest::InFlightCount(), 0u);
    }
    EXPECT_EQ(server_.RequestCount(), 0u);
}

TEST_F(HttpRequestTest, WithoutTheApplicationContextTheRequestIsDropped) {
    // The old run is torn down before the next one starts. The new run has no application context,
    // which a request needs to run in.
    engine_.reset();
    StartEngine();
    Reply reply;
    RequestParameters fields{{"appName", "x"}};
    HttpRequest::Request(server_.Url("/api"), fields, test::TestEnvironment().android, Into(reply));
    EXPECT_TRUE(log_.Contains("No application context"));
    EXPECT_EQ(engine::WebRequest::InFlightCount(), 0u);
}

TEST_F(HttpRequestTest, DestroyingTheContextAbortsTheTransferWithoutACallback) {
    server_.Answer("/slow", {200, kOkReply, /*hold=*/true});
    Reply reply;
    RequestParameters fields{{"appName", "x"}};
    HttpRequest::Request(server_.Url("/slow"), fields, test::TestEnvironment().android,
                         Into(reply));
    // Waits until the server has the request, so the context is destroyed in the middle of a
    // transfer and not before it began.
    ASSERT_TRUE(RunUntil([this] { return server_.RequestCount() == 1; }));
    engine::DestroyImmediate(GlobalContext::Instance()->gameObject());
    engine_->RunFrames(2);
    // Released only after the context is gone. If the transfer were still alive, its reply would
    // show up as a callback during the frames below.
    server_.Release();
    EXPECT_EQ(engine::WebRequest::InFlightCount(), 0u);
    engine_->RunFrames(5);
    EXPECT_EQ(reply.calls, 0);
}

TEST_F(HttpRequestTest, NeitherThePrivateKeyNorTheAccountPasswordReachesALogTheWireOrAnError) {
    // Keeps the wait for the held "/slow" reply short.
    HttpRequest::SetTimeoutMillisecondsForTests(200);
    server_.Answer("/ok", {200, kOkReply});
    server_.Answer("/fail", {500, "<html>oops</html>"});
    server_.Answer("/slow", {200, kOkReply, true});
    std::vector<Reply> replies;
    // The paths cover a success, an error status, a time-out and a path with no answer set up, so
    // the searches below see the text of each outcome.
    for (const char* path : {"/ok", "/fail", "/slow", "/missing"}) {
        replies.push_back(Send(server_.Url(path)));
    }
    server_.Release();
    PlatformData keyless = test::TestEnvironment().android;
    keyless.privateKey1 = keyless.privateKey2 = keyless.privateKey3 = "";
    RequestParameters fields{{"appName", "x"}};
    // A null callback will do here, because the request stops at the missing hash and calls
    // nothing.
    HttpRequest::Request(server_.Url("/ok"), fields, keyless, nullptr);

    // The parts are listed beside the whole key because text that held a single part would pass a
    // search for the joined one.
    const std::vector<std::string> secrets = {test::kTestPrivateKey, test::kTestPrivateKey1,
                                              test::kTestPrivateKey2, test::kTestPrivateKey3,
                                              test::kTestAccountPassword};
    for (const std::string& secret : secrets) {
        SCOPED_TRACE(secret);
        EXPECT_FALSE(log_.Contains(secret));
        for (const test::ReceivedRequest& request : server_.Requests()) {
            EXPECT_EQ(request.body.find(secret), std::string::npos) << request.body;
        }
        for (const Reply& reply : replies) {
            // A successful reply has no error, and the empty fallback lets it go through the same
            // search.
            EXPECT_EQ(reply.error.value_or("").find(secret), std::string::npos);
        }
    }
    // An empty log would let the searches above pass without having looked at anything.
    EXPECT_FALSE(log_.Lines().empty());  // the failures above were logged
}

TEST_F(HttpRequestTest, GetFullUrlListsEveryEntryWithATrailingAmpersandUnescaped) {
    // The space and the & are copied as they stand, so "1&2" reads like a separator and the text
    // cannot be split back into fields.
    const RequestParameters fields{{"appName", "x y"}, {"version", "1&2"}};
    EXPECT_EQ(HttpRequest::GetFullUrl("https://h/p.php", fields),
              "https://h/p.php?appName=x y&version=1&2&");
    // The question mark is written even when there are no fields.
    EXPECT_EQ(HttpRequest::GetFullUrl("https://h/p.php", {}), "https://h/p.php?");
}

}  // namespace
}  // namespace tovrin::test

/*
 * Sends real HTTP requests to servers on the loopback interface and checks what each WebRequest
 * reports: result, status code, body, error text and callback count. Each test gets a fresh server
 * and Engine from the fixture. Send puts a request in flight, and completion is reported by
 * polling, either directly through Poll and PollUntilDone or through the Step of the Engine. The
 * in-flight count belongs to the class, not to a request, so a test that leaves a transfer running
 * relies on the end of its Engine to abort it.
 */
#include "engine/net/WebRequest.h"

#include <gtest/gtest.h>

#include <optional>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "tests/engine/net/LoopbackServer.h"

namespace engine::test {
namespace {

/// Generous: only a broken transfer comes near it.
constexpr double kWaitSeconds = 10.0;

// Both switches are off, so the Engine does not bring in scenes or start hooks registered
// elsewhere in the test program.
EngineSettings TestSettings() {
    EngineSettings settings;
    settings.useRegisteredScenes = false;
    settings.runRegisteredStartHooks = false;
    return settings;
}

/// Requests go through the pump of an Engine (not stepped unless a test steps it).
class WebRequestTest : public ::testing::Test {
  protected:
    /// Sends, waits for completion and counts the callbacks.
    std::shared_ptr<WebRequest> SendAndWait(std::shared_ptr<WebRequest> request) {
        // The callback is set before Send, so no completion can be missed. The counter is shared:
        // a test that calls this helper three times ends with three callbacks.
        request->OnComplete([this](const WebRequest&) { ++callbacks_; });
        EXPECT_TRUE(request->Send());
        // An expectation rather than an assertion: the request is returned even after a failed
        // wait, so the caller's checks still run and show its state.
        EXPECT_TRUE(WebRequest::PollUntilDone(*request, kWaitSeconds)) << request->url();
        return request;
    }

    // Members are destroyed in reverse order: engine_ goes first and aborts what is in flight
    // while callbacks_ and the server still exist. Moving engine_ up would end the server under
    // running transfers.
    test::LoopbackServer server_;
    int callbacks_ = 0;
    // Optional so that a test can end the Engine early with reset(); std::in_place builds it
    // together with the fixture.
    std::optional<Engine> engine_{std::in_place, TestSettings()};
};

TEST_F(WebRequestTest, AGetDeliversTheBodyAndTheStatusThroughTheCallback) {
    auto request = SendAndWait(WebRequest::Get(server_.Url("/hello")));

    EXPECT_EQ(request->result(), WebRequestResult::Success);
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_EQ(request->text(), "hello");
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->curlCode(), 0);
    EXPECT_EQ(callbacks_, 1);
    // A finished request must also leave the in-flight set, not only report that it is done.
    EXPECT_EQ(WebRequest::InFlightCount(), 0u);
}

// No poll runs between Send and the first checks, so the request must still read InProgress even
// if the server has already answered.
TEST_F(WebRequestTest, NothingIsReportedBeforeAPoll) {
    auto request = WebRequest::Get(server_.Url("/hello"));
    request->OnComplete([this](const WebRequest&) { ++callbacks_; });
    request->Send();
    EXPECT_FALSE(request->isDone());
    EXPECT_EQ(request->result(), WebRequestResult::InProgress);
    EXPECT_EQ(callbacks_, 0);
    EXPECT_TRUE(WebRequest::PollUntilDone(*request, kWaitSeconds));
    EXPECT_EQ(callbacks_, 1);
}

// One route and the outcome expected from it. Not every row is a failure: /redirect is followed to
// /hello, so it reports the final 200 and an empty error.
struct FailureCase {
    const char* path;
    WebRequestResult result;
    long responseCode;
    const char* error;
    const char* body;
};

TEST_F(WebRequestTest, AnHttpErrorIsAProtocolErrorThatKeepsTheBody) {
    const FailureCase cases[] = {
        {"/fail", WebRequestResult::ProtocolError, 500, "HTTP/1.1 500 Internal Server Error",
         R"({"error":{"code":"E1"}})"},
        {"/missing", WebRequestResult::ProtocolError, 404, "HTTP/1.1 404 Not Found",
         "no such page"},
        {"/redirect", WebRequestResult::Success, 200, "", "hello"},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.path);
        auto request = SendAndWait(WebRequest::Get(server_.Url(c.path)));
        EXPECT_EQ(request->result(), c.result);
        EXPECT_EQ(request->responseCode(), c.responseCode);
        EXPECT_EQ(request->error(), c.error);
        EXPECT_EQ(request->text(), c.body);
    }
}

TEST_F(WebRequestTest, ATransferLongerThanItsTimeOutFailsWithCurlCode28) {
    // The route answers after up to 300 waits of 10 ms, about 3 s. The limit of 200 ms therefore
    // ends the transfer first, and well within kWaitSeconds.
    auto request = WebRequest::Get(server_.Url("/slow"));
    request->SetTimeoutMilliseconds(200);
    SendAndWait(request);

    EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(request->curlCode(), WebRequest::kTimeoutCurlCode);
    // No reply header arrived before the time-out, so there is no status to report.
    EXPECT_EQ(request->responseCode(), 0);
    // Leaving out the first letter accepts both "Timed out" and "timed out".
    EXPECT_NE(request->error().find("imed out"), std::string::npos) << request->error();
    EXPECT_EQ(callbacks_, 1);
}

TEST_F(WebRequestTest, ADroppedOrRefusedConnectionIsAConnectionErrorWithCurlsText) {
    // Two different failures: this server accepts the connection and closes it without a reply,
    // while the unused port refuses the connection itself.
    test::DroppingServer dropping;
    const std::string refused = "http://127.0.0.1:" + std::to_string(test::UnusedPort()) + "/";
    for (const std::string& url : {dropping.Url("/anything"), refused}) {
        SCOPED_TRACE(url);
        auto request = SendAndWait(WebRequest::Get(url));
        EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
        EXPECT_EQ(request->responseCode(), 0);
        EXPECT_NE(request->curlCode(), 0);
        EXPECT_FALSE(request->error().empty());
        EXPECT_EQ(request->text(), "");
    }
}

TEST_F(WebRequestTest, OnlyHttpAndHttpsUrlsAreFetched) {
    // SendAndWait expects Send to return true here too: a URL that cannot be fetched is reported
    // through the result and the callback, not by Send.
    for (const char* url : {"file:///etc/hostname", "ftp://127.0.0.1/", "not a url"}) {
        SCOPED_TRACE(url);
        auto request = SendAndWait(WebRequest::Get(url));
        EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
        EXPECT_EQ(request->text(), "");
    }
}

TEST_F(WebRequestTest, AReplyBeyondTheBoundFailsAsDataProcessingErrorWithoutKeepingIt) {
    auto small = WebRequest::Get(server_.Url("/sized?n=2000"));
    small->SetMaxResponseBytes(1000);
    SendAndWait(small);
    EXPECT_EQ(small->result(), WebRequestResult::DataProcessingError);
    EXPECT_LE(small->text().size(), 1000u);
    // The error text has to name the bound that was exceeded.
    EXPECT_NE(small->error().find("1000"), std::string::npos) << small->error();

    // The bound is inclusive: exactly 1000 bytes under a limit of 1000 still succeed.
    auto fits = WebRequest::Get(server_.Url("/sized?n=1000"));
    fits->SetMaxResponseBytes(1000);
    SendAndWait(fits);
    EXPECT_EQ(fits->result(), WebRequestResult::Success);
    EXPECT_EQ(fits->text().size(), 1000u);

    // No limit is set, so the default applies. The route sends 16 * 1024 * 1024 + 1 = 16777217
    // bytes, which must be over it.
    auto big = SendAndWait(WebRequest::Get(server_.Url("/big")));
    EXPECT_EQ(big->result(), WebRequestResult::DataProcessingError);
    EXPECT_LE(big->text().size(), WebRequest::kDefaultMaxResponseBytes);
}

TEST_F(WebRequestTest, FormFieldsArriveInOrderAndDecodeToWhatWasSent) {
    const std::vector<FormField> fields = {
        {"appName", "tovrin"},  {"message", "a b&c=d+e%f"},
        {"unicode", "Grüße 🐦"}, {"lines", "one\ntwo\r\n"},
        {"empty", ""},          {"name with space", "~-._"},
    };
    auto request = SendAndWait(WebRequest::Post(server_.Url("/echo"), fields));

    ASSERT_EQ(request->result(), WebRequestResult::Success) << request->error();
    // The encoding works on UTF-8 bytes, so "ü" becomes %C3%BC, and a space becomes %20, not a
    // plus sign.
    const std::string expectedBody =
        "appName=tovrin&message=a%20b%26c%3Dd%2Be%25f&unicode=Gr%C3%BC%C3%9Fe%20%F0%9F%90%A6"
        "&lines=one%0Atwo%0D%0A&empty=&name%20with%20space=~-._";
    // The server puts the raw body before the first line break. Line breaks inside a field travel
    // as %0A, so they cannot cut this short.
    EXPECT_EQ(request->text().substr(0, request->text().find('\n')), expectedBody);
    // This looks for each decoded field anywhere in the reply; the order is proved by the raw body
    // above.
    for (const FormField& field : fields) {
        SCOPED_TRACE(field.name);
        EXPECT_NE(request->text().find("[" + field.name + "]=[" + field.value + "]"),
                  std::string::npos)
            << request->text();
    }
}

struct EncodeCase {
    std::vector<FormField> fields;
    const char* expected;
};

TEST_F(WebRequestTest, FormEncodingEscapesEveryByteButTheUnreservedOnes) {
    // Fields keep the order given, so b before a stays that way. The NUL case passes its length of
    // 8, because a string built from the bare literal would end at "nul".
    const EncodeCase cases[] = {
        {{}, ""},
        {{{"k", ""}}, "k="},
        {{{"a", "1"}, {"b", "2"}}, "a=1&b=2"},
        {{{"b", "2"}, {"a", "1"}}, "b=2&a=1"},
        {{{"x y", "p+q"}}, "x%20y=p%2Bq"},
        {{{"k", std::string("nul\0byte", 8)}}, "k=nul%00byte"},
        {{{"AZaz09", "-._~"}}, "AZaz09=-._~"},
        {{{"k", "/?#[]@!$'()*,;"}}, "k=%2F%3F%23%5B%5D%40%21%24%27%28%29%2A%2C%3B"},
    };
    for (const EncodeCase& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(WebRequest::EncodeForm(c.fields), c.expected);
    }
}

TEST_F(WebRequestTest, AGetSendsItsHeadersAndNoBody) {
    auto request = WebRequest::Get(server_.Url("/method"));
    request->SetRequestHeader("X-Test", "yes");
    SendAndWait(request);
    EXPECT_EQ(request->text(), "GET yes");
}

TEST_F(WebRequestTest, ARequestIsSentOnlyOnce) {
    auto request = SendAndWait(WebRequest::Get(server_.Url("/hello")));
    EXPECT_FALSE(request->Send());
    // One more poll gives a wrongly repeated callback the chance to show up in the count.
    WebRequest::Poll();
    EXPECT_EQ(callbacks_, 1);
}

TEST_F(WebRequestTest, AnAbortedRequestEndsAtOnceWithoutItsCallback) {
    auto request = WebRequest::Get(server_.Url("/slow"));
    request->OnComplete([this](const WebRequest&) { ++callbacks_; });
    request->Send();
    // Gets the transfer going; /slow has not answered yet, so the abort hits a running request.
    WebRequest::Poll();

    request->Abort();

    // Checked without another poll: Abort itself must finish the request and take it out of
    // flight.
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(request->error(), "Request aborted");
    EXPECT_EQ(WebRequest::InFlightCount(), 0u);
    WebRequest::Poll();
    EXPECT_EQ(callbacks_, 0);
}

TEST_F(WebRequestTest, ARequestWhoseHandleWasDroppedStillCallsBack) {
    std::string body;
    {
        // The only handle in the test ends with this block, so the in-flight set has to keep the
        // request alive until its callback has run.
        auto request = WebRequest::Get(server_.Url("/hello"));
        request->OnComplete([&body](const WebRequest& done) { body = done.text(); });
        request->Send();
    }
    ASSERT_EQ(WebRequest::InFlightCount(), 1u);
    // Without a handle PollUntilDone cannot be used, so the test polls by hand, for at least 5 s
    // (1000 waits of 5 ms) before giving up.
    for (int i = 0; i < 1000 && body.empty(); ++i) {
        WebRequest::Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(body, "hello");
}

TEST_F(WebRequestTest, ACallbackMaySendTheNextRequest) {
    std::shared_ptr<WebRequest> second;
    auto first = WebRequest::Get(server_.Url("/hello"));
    // The callback runs inside a poll, so Send adds to the in-flight requests while completions
    // are being delivered. The second handle is kept outside so the test can wait for it.
    first->OnComplete([&](const WebRequest&) {
        second = WebRequest::Get(server_.Url("/method"));
        second->Send();
    });
    first->Send();
    ASSERT_TRUE(WebRequest::PollUntilDone(*first, kWaitSeconds));
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(WebRequest::PollUntilDone(*second, kWaitSeconds));
    // The space stays because the route joins the method and an X-Test header that was not sent.
    EXPECT_EQ(second->text(), "GET ");
}

TEST_F(WebRequestTest, AThrowingCallbackIsLoggedAndOtherCallbacksStillRun) {
    LogCapture log;
    auto throwing = WebRequest::Get(server_.Url("/hello"));
    throwing->OnComplete([](const WebRequest&) { throw std::runtime_error("boom"); });
    throwing->Send();
    auto other = WebRequest::Get(server_.Url("/hello"));
    bool otherCalled = false;
    other->OnComplete([&](const WebRequest&) { otherCalled = true; });
    other->Send();

    ASSERT_TRUE(WebRequest::PollUntilDone(*throwing, kWaitSeconds));
    // The other request may have finished during the first wait; the wait must then still return
    // true.
    ASSERT_TRUE(WebRequest::PollUntilDone(*other, kWaitSeconds));
    EXPECT_TRUE(otherCalled);
    EXPECT_EQ(log.Count("boom"), 1u);
}

TEST_F(WebRequestTest, WaitingForARequestThatWasNeverSentReturnsAtOnce) {
    auto request = WebRequest::Get(server_.Url("/hello"));
    // Nothing is in flight for this request, so polling could never complete it and the wait
    // reports false.
    EXPECT_FALSE(WebRequest::PollUntilDone(*request, kWaitSeconds));
}

TEST_F(WebRequestTest, AnEnginePollsRequestsInItsFrames) {
    engine_->Start();
    // The frame number rises before each Step, so a callback from inside a frame records at least
    // 1. One called straight from Send would record 0, and -1 means it never came.
    int frameOfReply = -1;
    int frame = 0;
    auto request = WebRequest::Post(server_.Url("/echo"), {{"a", "1"}});
    request->OnComplete([&](const WebRequest&) { frameOfReply = frame; });
    request->Send();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!request->isDone() && std::chrono::steady_clock::now() < deadline) {
        ++frame;
        engine_->Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(request->result(), WebRequestResult::Success);
    EXPECT_GE(frameOfReply, 1);
}

TEST_F(WebRequestTest, TheEnginesEndAbortsWhatIsStillInFlight) {
    auto request = WebRequest::Get(server_.Url("/slow"));
    request->OnComplete([this](const WebRequest&) { ++callbacks_; });
    request->Send();
    engine_->Step();
    // Destroying the Engine must finish the request without its callback. The handle held here
    // stays usable afterwards.
    engine_.reset();
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->error(), "Request aborted");
    EXPECT_EQ(callbacks_, 0);
}

}  // namespace
}  // namespace engine::test

/*
 * Runs HttpRequest from QuenloGames::Networking against a loopback server inside a running engine.
 * A request is built from method, root, path and query items, gets a callback and is sent. Frames
 * then run until the callback has stored the response and raised the call count, and the test
 * compares what the server received with what came back. Sending depends on an
 * AsyncOperationSystem registered as a singleton, so set-up provides one. The URI and query item
 * tests at the end send nothing and need no engine.
 */
#include "remote/networking/HttpRequest.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "frame/AsyncOperationSystem.h"
#include "frame/SingletonInstance.h"
#include "frame/SingletonMap.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/remote/RemoteEngineTest.h"

namespace tovrin::test {
namespace {

using QuenloGames::Networking::HttpMethod;
using QuenloGames::Networking::HttpRequest;
using QuenloGames::Networking::HttpRequestResponse;
using QuenloGames::Networking::QueryItem;

class NetworkingHttpRequestTest : public test::RemoteEngineTest {
  protected:
    void SetUp() override {
        RemoteEngineTest::SetUp();
        // The base set-up has already started the engine and the application context, so clearing
        // here drops what they registered and leaves the runner below as the one in the map.
        SingletonMap::Clear();
        auto& runner = engine::GameObject::Create("Async").AddComponent<AsyncOperationSystem>();
        SingletonInstance::RegisterOnObject(runner);
    }
    void TearDown() override {
        SingletonMap::Clear();
        RemoteEngineTest::TearDown();
    }

    /// Sends and runs until the callback came (or nothing is in flight any more).
    void SendAndWait(HttpRequest& request) {
        // The response arrives by reference, so it is assigned to the fixture for checks made
        // after the callback has returned.
        request.SetCallback([this](const HttpRequestResponse& response) {
            ++calls_;
            response_ = response;
        });
        request.SendWebRequest();
        // The wait ends on a positive count, so a test that sends a second request must first set
        // calls_ back to 0.
        ASSERT_TRUE(RunUntil([this] { return calls_ > 0; }));
    }

    int calls_ = 0;
    HttpRequestResponse response_;
};

// Both items are complete, so their absence from query and body comes from the GET method and not
// from the empty-item filter.
TEST_F(NetworkingHttpRequestTest, AGetSendsNoneOfItsParameters) {
    server_.Answer("/api/list", {200, "listing"});
    HttpRequest request(HttpMethod::GET, server_.Url(), "api/list", {{"secret", "x"}, {"n", "1"}});
    SendAndWait(request);
    ASSERT_EQ(server_.RequestCount(), 1u);
    const test::ReceivedRequest received = server_.Requests().front();
    EXPECT_EQ(received.method, "GET");
    EXPECT_EQ(received.query, "");
    EXPECT_EQ(received.body, "");
    EXPECT_EQ(response_.DataText, "listing");
    EXPECT_FALSE(response_.IsError());
}

// Of four items, the one without a name and the one without a value are dropped. The rest keep
// list order, b before a, so nothing sorts them. The root ends in a slash here and still reaches
// /api/post.
TEST_F(NetworkingHttpRequestTest, APostSendsOnlyItemsWithNameAndValueInListOrder) {
    server_.Answer("/api/post", {200, "ok"});
    HttpRequest request(HttpMethod::POST, server_.Url() + "/", "api/post",
                        {{"b", "2"}, {"", "lost"}, {"empty", ""}, {"a", "1"}});
    SendAndWait(request);
    ASSERT_EQ(server_.RequestCount(), 1u);
    EXPECT_EQ(server_.Requests().front().body, "b=2&a=1");
    EXPECT_EQ(response_.DataText, "ok");
}

TEST_F(NetworkingHttpRequestTest, AnObjectSendsAtMostOnce) {
    server_.Answer("/once", {200, "ok"});
    HttpRequest request(HttpMethod::POST, server_.Url(), "once", {{"a", "1"}});
    SendAndWait(request);
    request.SendWebRequest();
    EXPECT_TRUE(request.HasStarted());
    // Five frames give a second transfer the chance to start; waiting for idle then lets it
    // finish, so a repeat would show in both counts.
    engine_->RunFrames(5);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(server_.RequestCount(), 1u);
    EXPECT_EQ(calls_, 1);
}

// An HTTP error status and a DroppingServer must look alike to the caller: no text and an error.
// The body "broken" of the 500 reply is not handed on as DataText.
TEST_F(NetworkingHttpRequestTest, AFailureGivesNoTextAndTheError) {
    server_.Answer("/down", {500, "broken"});
    HttpRequest failing(HttpMethod::GET, server_.Url(), "down", {});
    SendAndWait(failing);
    EXPECT_FALSE(response_.DataText.has_value());
    EXPECT_TRUE(response_.IsError());

    // Without this reset the next wait would end at once and the checks would read the response of
    // the first request.
    calls_ = 0;
    engine::test::DroppingServer dropping;
    HttpRequest dropped(HttpMethod::POST, dropping.Url(""), "x", {{"a", "1"}});
    SendAndWait(dropped);
    EXPECT_FALSE(response_.DataText.has_value());
    EXPECT_TRUE(response_.IsError());
}

TEST_F(NetworkingHttpRequestTest, WithoutARoutineRunnerTheRequestIsDroppedSilently) {
    SingletonMap::Clear();
    HttpRequest request(HttpMethod::GET, server_.Url(), "x", {});
    // SendAndWait cannot be used here: no callback comes, so it would run to its deadline and
    // fail.
    request.SetCallback([this](const HttpRequestResponse&) { ++calls_; }).SendWebRequest();
    engine_->RunFrames(5);
    EXPECT_EQ(engine::WebRequest::InFlightCount(), 0u);
    EXPECT_EQ(server_.RequestCount(), 0u);
    EXPECT_EQ(calls_, 0);
}

struct UriCase {
    const char* root;
    const char* path;
    const char* uri;
};

TEST(NetworkingHttpRequestUriTest, JoinsRootAndPathAsFileSystemPaths) {
    const UriCase cases[] = {
        {"https://h.org", "api/x", "https://h.org/api/x"},
        {"https://h.org/", "api/x", "https://h.org/api/x"},
        {"https://h.org/base", "/api/x", "/api/x"},  // a rooted path replaces the root
        {"https://h.org", "", "https://h.org"},
        {"", "api/x", "api/x"},
    };
    // GetUri works on a request that was not sent, so the join is checked without a server. An
    // empty path adds no trailing slash, and an empty root leaves the path as it is.
    for (const UriCase& c : cases) {
        SCOPED_TRACE(std::string(c.root) + " + " + c.path);
        EXPECT_EQ(HttpRequest(HttpMethod::GET, c.root, c.path, {}).GetUri(), c.uri);
    }
}

TEST(NetworkingHttpRequestUriTest, QueryItemsAreEmptyWhenNameOrValueIs) {
    EXPECT_TRUE((QueryItem{"", "v"}).IsEmpty());
    EXPECT_TRUE((QueryItem{"n", ""}).IsEmpty());
    EXPECT_FALSE((QueryItem{"n", "v"}).IsEmpty());
    // The filter already shows in GetPostData: a has no value and is left out, so one of two items
    // remains.
    EXPECT_EQ(HttpRequest(HttpMethod::POST, "r", "p", {{"a", ""}, {"b", "1"}}).GetPostData().size(),
              1u);
}

}  // namespace
}  // namespace tovrin::test

#pragma once
// Web requests: HTTP GET and URL-encoded form POST over libcurl's multi interface, driven
// from the main thread. No thread of ours runs: while an Engine is alive it polls every
// transfer once a frame (EarlyUpdate) and completion callbacks run inside that poll; without
// an Engine, call Poll() (or PollUntilDone in tests).
//
//   auto request = engine::WebRequest::Post(url, {{"appName", "tovrin"}, {"hash", hash}});
//   request->SetTimeout(30).OnComplete([](const engine::WebRequest& done) { ... }).Send();
//
// A request stays alive until it completes even when the caller drops its handle, so
// fire-and-forget requests still call back. Replies are kept in memory up to a bound
// (16 MiB by default); a larger reply fails with DataProcessingError. Only http and https
// URLs are fetched, with certificate checks on.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class WebRequestResult {
    InProgress = 0,
    Success = 1,
    /// No usable reply: name lookup, connection, time-out, dropped connection, bad URL.
    ConnectionError = 2,
    /// A reply with an HTTP status of 400 or more; its body is kept.
    ProtocolError = 3,
    /// The reply arrived but could not be taken in (larger than the bound).
    DataProcessingError = 4,
};

/// One field of an HTML form, sent in the order given.
struct FormField {
    std::string name;
    std::string value;
};

enum class HttpMethod { GET = 0, POST = 1 };

class WebRequest : public std::enable_shared_from_this<WebRequest> {
  public:
    using CompletionCallback = std::function<void(const WebRequest& request)>;

    static constexpr std::size_t kDefaultMaxResponseBytes = 16u * 1024u * 1024u;
    /// The curl code of a time-out (CURLE_OPERATION_TIMEDOUT).
    static constexpr int kTimeoutCurlCode = 28;

    /// A GET of `url`; not sent until Send().
    static std::shared_ptr<WebRequest> Get(std::string url);
    /// A POST of the fields as application/x-www-form-urlencoded (see EncodeForm).
    static std::shared_ptr<WebRequest> Post(std::string url, std::vector<FormField> fields);

    /// "name=value&name=value" in field order, names and values percent-encoded (every byte
    /// but A-Z a-z 0-9 - . _ ~).
    static std::string EncodeForm(const std::vector<FormField>& fields);

    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // Settings; only before Send().
    /// Whole-transfer limit in seconds; 0 (the default) waits without limit.
    WebRequest& SetTimeout(int seconds) { return SetTimeoutMilliseconds(seconds * 1000L); }
    WebRequest& SetTimeoutMilliseconds(long milliseconds);
    WebRequest& SetRequestHeader(std::string name, std::string value);
    /// Replies longer than this fail with DataProcessingError.
    WebRequest& SetMaxResponseBytes(std::size_t bytes);
    /// Called once, from a poll on the main thread, when the request completes (not when it
    /// is aborted).
    WebRequest& OnComplete(CompletionCallback callback);

    /// Starts the transfer; false when already sent. The outcome is never reported inside
    /// Send(), only from a later poll.
    bool Send();
    /// Stops a transfer in flight: it ends as ConnectionError "Request aborted" and its
    /// callback is not called. Nothing happens when it is not in flight.
    void Abort();

    // Outcome; meaningful once isDone().
    bool isDone() const { return done_; }
    WebRequestResult result() const { return result_; }
    /// The HTTP status of the reply; 0 when none arrived.
    long responseCode() const { return responseCode_; }
    /// Why it failed: curl's error text for transfer failures, the status line (e.g.
    /// "HTTP/1.1 500 Internal Server Error") for HTTP failures; empty on success.
    const std::string& error() const { return error_; }
    /// The libcurl result code (0 on a completed transfer, 28 on a time-out).
    int curlCode() const { return curlCode_; }
    /// The reply body as received, also on HTTP failures.
    const std::string& text() const { return body_; }

    const std::string& url() const { return url_; }
    HttpMethod method() const { return method_; }

    // The shared pump.
    /// Advances every transfer in flight and runs the callbacks of those that completed;
    /// returns how many completed.
    static int Poll();
    /// Polls (waiting on the sockets in between) until `request` is done or `maxSeconds` of
    /// wall-clock time passed; returns isDone(). For tests and tools, not for the frame loop.
    static bool PollUntilDone(const WebRequest& request, double maxSeconds);
    static std::size_t InFlightCount();
    /// Aborts every transfer in flight (no callbacks); the Engine does this when it ends.
    static void AbortAll();

  private:
    struct Transfer;
    friend class WebRequestPump;
    friend struct WebRequestCallbacks;

    WebRequest(HttpMethod method, std::string url, std::string body);
    void Finish(int curlCode);
    void Fail(WebRequestResult result, int curlCode, std::string error);

    HttpMethod method_;
    std::string url_;
    std::string requestBody_;
    std::vector<std::pair<std::string, std::string>> headers_;
    long timeoutMilliseconds_ = 0;
    std::size_t maxResponseBytes_ = kDefaultMaxResponseBytes;
    CompletionCallback callback_;

    std::unique_ptr<Transfer> transfer_;
    bool sent_ = false;
    bool done_ = false;
    WebRequestResult result_ = WebRequestResult::InProgress;
    long responseCode_ = 0;
    int curlCode_ = 0;
    std::string error_;
    std::string body_;
    std::string statusLine_;
    bool bodyTooLarge_ = false;
};

}  // namespace engine

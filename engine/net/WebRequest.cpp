/*
 * Runs HTTP requests over one shared libcurl multi handle without threads. Send configures an easy
 * handle and hands the pump a shared reference; each poll then advances the transfers, while curl
 * appends reply bytes to the request through WebRequestCallbacks. When curl reports a transfer
 * done, the pump drops it from its map, Finish sorts the outcome into a result, and the completion
 * callback runs last. Requests that fail before starting wait in a separate queue and join at that
 * same callback step. A request can be sent only once.
 */
#include "engine/net/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cstring>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequestPumpInternal.h"

namespace engine {

/// The curl side of a request in flight.
struct WebRequest::Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    // The easy handle goes first because it still points at the header list and the error buffer,
    // neither of which curl copies. Both pointers may be null: freeing a null list does nothing.
    ~Transfer() {
        if (easy != nullptr) {
            curl_easy_cleanup(easy);
        }
        curl_slist_free_all(headers);
    }
};

namespace {

std::string TrimLine(std::string_view line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n' || line.back() == ' ')) {
        line.remove_suffix(1);
    }
    return std::string(line);
}

/// Ties the pump to a live Engine: polled in EarlyUpdate; the Engine's end aborts what is
/// still in flight (their callbacks would reach objects that are gone).
struct EnginePollLink {
    explicit EnginePollLink(Engine& engine) {
        engine.AddFrameHook(FrameStage::EarlyUpdate, [] { WebRequest::Poll(); });
    }
    ~EnginePollLink() { WebRequest::AbortAll(); }
    EnginePollLink(const EnginePollLink&) = delete;
    EnginePollLink& operator=(const EnginePollLink&) = delete;
};

// Linked in with the first use of web requests. The pump comes first, so it outlives the link
// that aborts its requests.
const EngineModuleRegistration pollInEveryEngine{[](Engine& engine) {
    engine.Extension<WebRequestPump>();
    engine.Extension<EnginePollLink>();
}};

}  // namespace

// The callbacks curl calls with the request as user data. Members, so they may touch its
// private state.
struct WebRequestCallbacks {
    static size_t Body(char* data, size_t size, size_t count, void* user) {
        auto* request = static_cast<WebRequest*>(user);
        size_t bytes = size * count;
        // Checked before appending, so body_ never exceeds the bound. With the default of 16777216
        // bytes and 16777000 stored, a chunk of 216 still fits; one of 217 is dropped whole and
        // ends the transfer.
        if (request->body_.size() + bytes > request->maxResponseBytes_) {
            request->bodyTooLarge_ = true;
            return 0;  // curl stops the transfer with CURLE_WRITE_ERROR
        }
        request->body_.append(data, bytes);
        return bytes;
    }
    static size_t Header(char* data, size_t size, size_t count, void* user) {
        auto* request = static_cast<WebRequest*>(user);
        std::string_view line(data, size * count);
        if (line.starts_with("HTTP/")) {
            request->statusLine_ = TrimLine(line);  // the last reply's, after redirects
        }
        return size * count;
    }
};

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::shared_ptr<WebRequest>(new WebRequest(HttpMethod::GET, std::move(url), {}));
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::vector<FormField> fields) {
    return std::shared_ptr<WebRequest>(
        new WebRequest(HttpMethod::POST, std::move(url), EncodeForm(fields)));
}

// Fields {"a", "1 2"} and {"b", ""} give "a=1%202&b=": a space becomes %20, not a plus sign, and
// an empty value keeps its equals sign.
std::string WebRequest::EncodeForm(const std::vector<FormField>& fields) {
    std::string encoded;
    auto append = [&encoded](const std::string& text) {
        char* escaped = curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()));
        if (escaped != nullptr) {
            encoded += escaped;
            curl_free(escaped);
        }
    };
    for (const FormField& field : fields) {
        // Every field adds at least '=', so the text is empty only before the first one, even if
        // that field has an empty name.
        if (!encoded.empty()) {
            encoded += '&';
        }
        append(field.name);
        encoded += '=';
        append(field.value);
    }
    return encoded;
}

WebRequest::WebRequest(HttpMethod method, std::string url, std::string body)
    : method_(method), url_(std::move(url)), requestBody_(std::move(body)) {}

WebRequest::~WebRequest() = default;

WebRequest& WebRequest::SetTimeoutMilliseconds(long milliseconds) {
    // Negative limits become 0, which curl takes as no limit; SetTimeout(30) arrives here as
    // 30000.
    timeoutMilliseconds_ = std::max(0L, milliseconds);
    return *this;
}

WebRequest& WebRequest::SetRequestHeader(std::string name, std::string value) {
    headers_.emplace_back(std::move(name), std::move(value));
    return *this;
}

WebRequest& WebRequest::SetMaxResponseBytes(std::size_t bytes) {
    maxResponseBytes_ = bytes;
    return *this;
}

WebRequest& WebRequest::OnComplete(CompletionCallback callback) {
    callback_ = std::move(callback);
    return *this;
}

bool WebRequest::Send() {
    if (sent_) {
        return false;
    }
    // Set before anything can fail and never cleared, so a request that failed to start cannot be
    // sent again either.
    sent_ = true;
    WebRequestPump& pump = WebRequestPump::Instance();  // initialises libcurl first
    transfer_ = std::make_unique<Transfer>();
    CURL* easy = curl_easy_init();
    transfer_->easy = easy;
    if (easy == nullptr) {
        // Still returns true below: the request counts as sent, and its failure reaches the
        // callback through the next poll like any other outcome.
        Fail(WebRequestResult::ConnectionError, CURLE_FAILED_INIT, "Cannot create a transfer");
        pump.CompleteAtNextPoll(shared_from_this());
        return true;
    }
    curl_easy_setopt(easy, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    // The buffer lives in Transfer, so it stays valid for as long as the easy handle that writes
    // to it.
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer_->errorBuffer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebRequestCallbacks::Body);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &WebRequestCallbacks::Header);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirect targets are limited separately, so a reply cannot lead the transfer to another
    // scheme such as file or ftp.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");  // the bound applies after decoding
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Tovrin");
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMilliseconds_);
    if (method_ == HttpMethod::POST) {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // curl keeps this pointer without copying the body. requestBody_ must therefore stay
        // unchanged during the transfer, and the reference held by the pump keeps it alive.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, requestBody_.c_str());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(requestBody_.size()));
    }
    for (const auto& [name, value] : headers_) {
        transfer_->headers = curl_slist_append(transfer_->headers, (name + ": " + value).c_str());
    }
    // curl borrows the list, so Transfer keeps ownership. With no custom headers it is null, which
    // leaves curl's defaults in place.
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer_->headers);
    if (!pump.Add(shared_from_this(), easy)) {
        Fail(WebRequestResult::ConnectionError, CURLE_FAILED_INIT, "Cannot start the transfer");
        pump.CompleteAtNextPoll(shared_from_this());
    }
    return true;
}

void WebRequest::Abort() {
    if (!sent_ || done_) {
        return;
    }
    // Removing the map entry below could otherwise destroy this object in the middle of the
    // method.
    std::shared_ptr<WebRequest> keepAlive = shared_from_this();  // the pump may hold the last
    callback_ = nullptr;
    // The handle must leave the multi before Fail destroys the Transfer that owns it.
    if (transfer_ && transfer_->easy != nullptr) {
        if (WebRequestPump* pump = WebRequestPump::Existing())
            pump->Remove(transfer_->easy);
    }
    Fail(WebRequestResult::ConnectionError, CURLE_ABORTED_BY_CALLBACK, "Request aborted");
}

// Frees the transfer, so callers must first take the handle out of the multi and copy any text
// they need from the error buffer.
void WebRequest::Fail(WebRequestResult result, int curlCode, std::string error) {
    done_ = true;
    result_ = result;
    curlCode_ = curlCode;
    error_ = std::move(error);
    transfer_.reset();
}

void WebRequest::Finish(int curlCode) {
    CURL* easy = transfer_->easy;
    // Read before any branch frees the handle, so the status is kept for failures too; it stays 0
    // when no reply arrived.
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &responseCode_);
    // Tested first because Body stopping the transfer also yields a curl error, which the next
    // branch would report as a ConnectionError.
    if (bodyTooLarge_) {
        Fail(WebRequestResult::DataProcessingError, curlCode,
             "Reply larger than " + std::to_string(maxResponseBytes_) + " bytes");
    } else if (curlCode != CURLE_OK) {
        // The buffer holds the more specific message but may be empty; curl's generic text for the
        // code then stands in.
        std::string text = transfer_->errorBuffer[0] != '\0'
                               ? std::string(transfer_->errorBuffer)
                               : std::string(curl_easy_strerror(static_cast<CURLcode>(curlCode)));
        Fail(WebRequestResult::ConnectionError, curlCode, std::move(text));
    } else if (responseCode_ >= 400) {
        Fail(WebRequestResult::ProtocolError, curlCode,
             statusLine_.empty() ? "HTTP " + std::to_string(responseCode_) : statusLine_);
    } else {
        done_ = true;
        result_ = WebRequestResult::Success;
        transfer_.reset();
    }
}

int WebRequest::Poll() {
    return WebRequestPump::Instance().Poll();
}

bool WebRequest::PollUntilDone(const WebRequest& request, double maxSeconds) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::duration<double>(maxSeconds);
    WebRequestPump& pump = WebRequestPump::Instance();
    Poll();
    // An unsent request can never finish by polling, so the loop ends at once for it instead of
    // using up the time.
    while (!request.isDone() && request.sent_ && Clock::now() < deadline) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        // Waits in slices of 1 to 50 ms: 900 ms left waits 50, 20 left waits 20, and a remainder
        // that rounds to 0 waits 1 rather than spinning.
        pump.Wait(static_cast<int>(std::clamp<long long>(left.count(), 1, 50)));
        Poll();
    }
    return request.isDone();
}

std::size_t WebRequest::InFlightCount() {
    const WebRequestPump* pump = WebRequestPump::Existing();
    return pump ? pump->InFlightCount() : 0;
}

void WebRequest::AbortAll() {
    const WebRequestPump* pump = WebRequestPump::Existing();
    if (!pump)
        return;
    // InFlight returns a copy, so each Abort can erase its map entry without disturbing this loop.
    for (const std::shared_ptr<WebRequest>& request : pump->InFlight()) {
        request->Abort();
    }
}

// The pump.

WebRequestPump& WebRequestPump::Instance() {
    return CurrentExtension<WebRequestPump>();
}

WebRequestPump* WebRequestPump::Existing() {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? engine->FindExtension<WebRequestPump>() : nullptr;
}

WebRequestPump::WebRequestPump() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
}

WebRequestPump::~WebRequestPump() {
    // Detach every handle first, since clearing the map can destroy requests and their easy
    // handles; the multi handle goes last.
    for (auto& [easy, request] : inFlight_) {
        curl_multi_remove_handle(multi_, easy);
    }
    inFlight_.clear();
    curl_multi_cleanup(multi_);
}

bool WebRequestPump::Add(std::shared_ptr<WebRequest> request, CURL* easy) {
    if (multi_ == nullptr || curl_multi_add_handle(multi_, easy) != CURLM_OK) {
        return false;
    }
    // Keyed by easy handle because that is how curl names a finished transfer. The stored
    // reference keeps the request alive after the caller drops its own.
    inFlight_.emplace(easy, std::move(request));
    return true;
}

void WebRequestPump::Remove(CURL* easy) {
    curl_multi_remove_handle(multi_, easy);
    inFlight_.erase(easy);
}

std::vector<std::shared_ptr<WebRequest>> WebRequestPump::InFlight() const {
    std::vector<std::shared_ptr<WebRequest>> requests;
    for (const auto& [easy, request] : inFlight_) {
        requests.push_back(request);
    }
    return requests;
}

void WebRequestPump::Wait(int milliseconds) {
    if (multi_ != nullptr && !inFlight_.empty()) {
        curl_multi_poll(multi_, nullptr, 0, milliseconds, nullptr);
    }
}

void WebRequestPump::CompleteAtNextPoll(std::shared_ptr<WebRequest> request) {
    failedAtStart_.push_back(std::move(request));
}

int WebRequestPump::Poll() {
    if (inFlight_.empty() && failedAtStart_.empty()) {
        return 0;
    }
    std::vector<std::shared_ptr<WebRequest>> completed;
    // Taking the whole queue means a request that fails to start inside a callback below waits for
    // the next poll.
    completed.swap(failedAtStart_);
    int running = 0;
    curl_multi_perform(multi_, &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        CURL* easy = message->easy_handle;
        // Copied now because the message is no longer valid once its handle is removed from the
        // multi.
        int code = message->data.result;
        auto found = inFlight_.find(easy);
        if (found == inFlight_.end()) {
            continue;
        }
        // Takes a reference before the erase, and detaches the handle before Finish frees it.
        std::shared_ptr<WebRequest> request = found->second;
        curl_multi_remove_handle(multi_, easy);
        inFlight_.erase(found);
        request->Finish(code);
        completed.push_back(std::move(request));
    }
    // Callbacks run after the bookkeeping, so they may send new requests or abort others.
    for (const std::shared_ptr<WebRequest>& request : completed) {
        // Moved out so it runs at most once and its captures are released after the call, even if
        // they hold the request itself.
        WebRequest::CompletionCallback callback = std::move(request->callback_);
        if (!callback) {
            continue;
        }
        // An exception is logged and contained here, so the remaining callbacks still run.
        try {
            callback(*request);
        } catch (const std::exception& failure) {
            Log::Error("Exception in a web request callback (" + request->url() +
                       "): " + failure.what());
        } catch (...) {
            Log::Error("Exception in a web request callback (" + request->url() + ")");
        }
    }
    // Counts requests without a callback and those that failed at the start as well.
    return static_cast<int>(completed.size());
}

}  // namespace engine

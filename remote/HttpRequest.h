#pragma once
// Quenlo::HttpRequest: every call the game makes to the game-services server and the log
// server. It adds the app's public key and the request signature to the caller's fields,
// POSTs them as an HTML form (fields in the caller's order, then "publicKey", then "hash")
// with a 30-second time-out, and hands the raw reply to the callback on the main thread.
//
//   RequestParameters fields{{"appName", platform.appName}, {"udid", ApplicationInfo::Udid()}};
//   Quenlo::HttpRequest::Request(ServerAddresses::GameServices("/quenloPlatform2/..."),
//                                fields, platform, [](bool ok, const std::string& body,
//                                                     const std::optional<std::string>& error) {
//       auto result = ResultParser::ParseResult<HttpRequestResult>(ok, body, error);
//   });
//
// No request leaves without its signature: when no signature can be made (an empty private
// key), the error "Empty hash" is logged and nothing is sent. The private key itself is never
// sent and never appears in a log line or an error text. There is no retry, queue or offline
// store here; callers decide what a failure means.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Routine.h"
#include "frame/PlatformData.h"
#include "remote/RequestParameters.h"

namespace tovrin::Quenlo {

/// `isSuccess`: the transfer succeeded (no network failure, time-out or HTTP error status);
/// `result`: the reply body (also on failure; possibly empty); `error`: nullopt on success,
/// else the HTTP status code in decimal, ":" and the transfer's error message.
using HttpResponseCallback = std::function<void(bool isSuccess, const std::string& result,
                                                const std::optional<std::string>& error)>;

class HttpRequest {
  public:
    static constexpr const char* TAG = "HttpRequest";
    /// Seconds a request may take before it fails as timed out.
    static constexpr int REQUEST_TIME_OUT = 30;

    /// Signs and sends; returns at once. Adds "publicKey" and "hash" to `parameters`. The
    /// request runs as a routine hosted by the application context (GlobalContext); without
    /// one, or when `parameters` already holds "publicKey" or "hash", it is dropped with an
    /// error line. The callback (if any) is called exactly once for a sent request, unless
    /// the context is destroyed first.
    static void Request(std::string_view api, RequestParameters& parameters,
                        const PlatformData& platform, HttpResponseCallback callback);

    /// The request signature (RequestSignature::Compute): empty when `privateKey` is empty.
    static std::string GetHash(const RequestParameters& parameters, std::string_view privateKey);

    /// Diagnostic: api + "?" + "key=value&" for every entry in order (the trailing "&" stays,
    /// nothing is escaped). Nothing sends such addresses.
    static std::string GetFullUrl(std::string_view api, const RequestParameters& parameters);

    /// The transfer: POSTs the fields, waits for completion or the time-out, calls back.
    /// Aborts the transfer when the routine is stopped before it completes.
    static engine::Routine RequestRoutine(std::string api, RequestParameters parameters,
                                          HttpResponseCallback callback);

    /// The time-out in milliseconds (REQUEST_TIME_OUT seconds unless changed in this run).
    /// Tests shorten it for the live Engine; 0 or less restores the default.
    static long TimeoutMilliseconds();
    static void SetTimeoutMillisecondsForTests(long milliseconds);

  private:
    struct RunTimeout;
};

}  // namespace tovrin::Quenlo

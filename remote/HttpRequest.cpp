/*
 * Signs the caller's fields and posts them from a routine that runs on a component of the
 * application context's object. Request does the checks, the signing and the wiping of the key
 * before it returns, while RequestRoutine sends, waits and reports the result. The order matters:
 * the public key joins the fields before the signature is computed, and the signature joins last.
 * A request dropped before the routine starts logs an error and does not reach the callback.
 */
#include "remote/HttpRequest.h"

#include <openssl/crypto.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/net/WebRequest.h"
#include "frame/BehaviorBase.h"
#include "frame/GlobalContext.h"
#include "frame/QoDebug.h"
#include "remote/RequestSignature.h"

namespace tovrin::Quenlo {
namespace {

/// The component on the application context's object that hosts the request routines. Its
/// own component, so requests can start while the context itself is still being created.
class HttpRequestRoutineHost : public BehaviorBase {};

// Returns null when there is no context, its object is inactive in the hierarchy or the host
// component is disabled. The first request adds the host and later ones reuse it.
engine::Component* RoutineHost() {
    GlobalContext* context = GlobalContext::Instance();
    if (!context || !context->gameObject().activeInHierarchy())
        return nullptr;
    engine::GameObject& object = context->gameObject();
    auto* host = object.GetComponent<HttpRequestRoutineHost>();
    if (!host)
        host = &object.AddComponent<HttpRequestRoutineHost>();
    return host->isActiveAndEnabled() ? host : nullptr;
}

/// The private key of a platform record; the caller wipes it after use.
std::string PrivateKey(const PlatformData& platform) {
    std::string key;
    // Reserving the full length up front keeps the appends from reallocating, which would leave
    // pieces of the key in freed memory that Wipe cannot reach.
    key.reserve(platform.privateKey1.size() + platform.privateKey2.size() +
                platform.privateKey3.size());
    key += platform.privateKey1;
    key += platform.privateKey2;
    key += platform.privateKey3;
    return key;
}

void Wipe(std::string& secret) {
    // OPENSSL_cleanse is not optimized away as a plain memset could be. It has to run before
    // clear(), which only resets the length and would leave nothing to measure.
    if (!secret.empty())
        OPENSSL_cleanse(secret.data(), secret.size());
    secret.clear();
}

/// Aborts a transfer that is still in flight when the routine's frame goes away.
struct AbortUnlessDone {
    std::shared_ptr<engine::WebRequest> request;
    // Runs on normal completion too, where isDone() is already true and nothing is aborted.
    ~AbortUnlessDone() {
        if (request && !request->isDone())
            request->Abort();
    }
};

std::vector<engine::FormField> FormFields(const RequestParameters& parameters) {
    std::vector<engine::FormField> fields;
    fields.reserve(parameters.size());
    for (const auto& [name, value] : parameters) fields.push_back({name, value});
    return fields;
}

}  // namespace

void HttpRequest::Request(std::string_view api, RequestParameters& parameters,
                          const PlatformData& platform, HttpResponseCallback callback) {
    // Checked before anything is added, since Add refuses an existing key and the caller's own
    // value would otherwise stay in the form.
    for (const char* reserved : {"publicKey", "hash"}) {
        if (parameters.Contains(reserved)) {
            QoDebug::LogError(TAG, std::string("Request fields already hold \"") + reserved +
                                       "\": request to " + std::string(api) + " dropped");
            return;
        }
    }
    parameters.Add("publicKey", platform.publicKey);
    std::string privateKey = PrivateKey(platform);
    const std::string hash = GetHash(parameters, privateKey);
    // Wiped before the hash is examined, so the early return below leaves no copy in this string.
    Wipe(privateKey);
    if (hash.empty()) {
        QoDebug::LogError(TAG, "Empty hash");
        return;
    }
    parameters.Add("hash", hash);
    engine::Component* host = RoutineHost();
    if (!host) {
        QoDebug::LogError(TAG, "No application context to run the request: request to " +
                                   std::string(api) + " dropped");
        return;
    }
    // The routine takes its own copies of the address and the fields, because it outlives this
    // call and the caller's view and reference may not.
    host->StartRoutine(RequestRoutine(std::string(api), parameters, std::move(callback)));
}

std::string HttpRequest::GetHash(const RequestParameters& parameters, std::string_view privateKey) {
    return RequestSignature::Compute(parameters, privateKey);
}

std::string HttpRequest::GetFullUrl(std::string_view api, const RequestParameters& parameters) {
    std::string url(api);
    url += "?";
    // With fields a=1 and b=2, the address "/x" becomes "/x?a=1&b=2&".
    for (const auto& [key, value] : parameters) url += key + "=" + value + "&";
    return url;
}

engine::Routine HttpRequest::RequestRoutine(std::string api, RequestParameters parameters,
                                            HttpResponseCallback callback) {
    const std::shared_ptr<engine::WebRequest> request =
        engine::WebRequest::Post(std::move(api), FormFields(parameters));
    request->SetTimeoutMilliseconds(TimeoutMilliseconds());
    // The guard exists before Send, so a routine stopped at the wait below still aborts its
    // transfer.
    const AbortUnlessDone release{request};
    request->Send();
    const auto done = [request] { return request->isDone(); };
    co_await engine::WaitUntil{done};

    const bool isSuccess = request->result() == engine::WebRequestResult::Success;
    std::optional<std::string> error;
    // A 404 whose transfer message is "Not Found" gives "404:Not Found".
    if (!isSuccess)
        error = std::to_string(request->responseCode()) + ":" + request->error();
    if (callback)
        callback(isSuccess, request->text(), error);
}

struct HttpRequest::RunTimeout {
    // 30 seconds times 1000 gives 30000 milliseconds.
    long milliseconds = REQUEST_TIME_OUT * 1000L;
};

long HttpRequest::TimeoutMilliseconds() {
    // Without an override for the current engine, the value comes from a freshly built RunTimeout,
    // so the default is defined in one place.
    const RunTimeout* timeout = engine::FindCurrentExtension<RunTimeout>();
    return timeout ? timeout->milliseconds : RunTimeout{}.milliseconds;
}

void HttpRequest::SetTimeoutMillisecondsForTests(long milliseconds) {
    engine::CurrentExtension<RunTimeout>().milliseconds =
        milliseconds > 0 ? milliseconds : RunTimeout{}.milliseconds;
}

}  // namespace tovrin::Quenlo

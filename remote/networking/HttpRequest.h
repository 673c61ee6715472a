#pragma once
// QuenloGames::Networking::HttpRequest: the framework's unsigned request object, for plain
// GET and form POST requests with a chainable callback. Nothing in the game uses it today.
//
//   auto request = HttpRequest(HttpMethod::POST, "https://example.org", "api/scores",
//                              {{"name", "robin"}, {"score", "12"}});
//   request.SetCallback([](const HttpRequestResponse& response) { ... }).SendWebRequest();
//
// An object sends at most one request (a second SendWebRequest is ignored). The request runs
// as a routine on the framework's routine runner (EagerAsyncOperationSystem); without one
// it is dropped silently. No time-out is set: the engine's default applies (none).

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"

namespace tovrin::QuenloGames::Networking {

enum class HttpMethod { GET = 0, POST = 1 };

/// One form field; an item with an empty name or value is not sent.
struct QueryItem {
    std::string Name;
    std::string Value;
    bool IsEmpty() const { return Name.empty() || Value.empty(); }
};

struct HttpRequestResponse {
    /// The body; nullopt when the request failed.
    std::optional<std::string> DataText;
    std::string Error;
    bool IsError() const { return !Error.empty(); }
};

class HttpRequest {
  public:
    using Callback = std::function<void(const HttpRequestResponse& response)>;

    HttpRequest(HttpMethod httpMethod, std::string rootUrl, std::string path,
                std::vector<QueryItem> parameters);

    /// Stores the callback; returns this object for chaining.
    HttpRequest& SetCallback(Callback callback);
    /// Sends once: POST as a form of the non-empty items in order, GET without parameters.
    void SendWebRequest();

    /// RootUrl and Path joined as file-system paths: a "/" goes between unless RootUrl ends
    /// with one; a Path that begins with "/" replaces the root; an empty part is left out.
    std::string GetUri() const;
    /// The form of every non-empty item, in list order.
    std::vector<QueryItem> GetPostData() const;

    const std::string& RootUrl() const { return RootUrl_; }
    const std::string& Path() const { return Path_; }
    const std::vector<QueryItem>& Parameters() const { return Parameters_; }
    HttpMethod Method() const { return HttpMethod_; }
    bool HasStarted() const { return HasStarted_; }

  private:
    static engine::Routine SendPostRequest(std::string uri, std::vector<QueryItem> form,
                                           Callback callback);
    static engine::Routine SendGetRequest(std::string uri, Callback callback);
    static void SendWebRequestAsync(engine::Routine routine);

    std::string RootUrl_;
    std::string Path_;
    std::vector<QueryItem> Parameters_;
    HttpMethod HttpMethod_;
    Callback Callback_;
    bool HasStarted_ = false;
};

}  // namespace tovrin::QuenloGames::Networking

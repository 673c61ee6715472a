#include "remote/networking/HttpRequest.h"

#include <memory>

#include "engine/net/WebRequest.h"
#include "frame/AsyncOperationSystem.h"

namespace tovrin::QuenloGames::Networking {
namespace {

struct AbortUnlessDone {
    std::shared_ptr<engine::WebRequest> request;
    ~AbortUnlessDone() {
        if (request && !request->isDone())
            request->Abort();
    }
};

/// Waits for the transfer and reports it: OnRequestFailed or OnRequestComplete.
engine::Routine HandleRequest(std::shared_ptr<engine::WebRequest> request,
                              HttpRequest::Callback callback) {
    const AbortUnlessDone release{request};
    request->Send();
    const auto done = [request] { return request->isDone(); };
    co_await engine::WaitUntil{done};
    if (!callback)
        co_return;
    HttpRequestResponse response;
    if (request->result() == engine::WebRequestResult::Success) {
        response.DataText = request->text();
    } else {
        response.Error = request->error().empty() ? "Request failed" : request->error();
    }
    callback(response);
}

}  // namespace

HttpRequest::HttpRequest(HttpMethod httpMethod, std::string rootUrl, std::string path,
                         std::vector<QueryItem> parameters)
    : RootUrl_(std::move(rootUrl)),
      Path_(std::move(path)),
      Parameters_(std::move(parameters)),
      HttpMethod_(httpMethod) {}

HttpRequest& HttpRequest::SetCallback(Callback callback) {
    Callback_ = std::move(callback);
    return *this;
}

void HttpRequest::SendWebRequest() {
    if (HasStarted_)
        return;
    engine::Routine routine;
    if (HttpMethod_ == HttpMethod::POST) {
        routine = SendPostRequest(GetUri(), GetPostData(), Callback_);
    } else if (HttpMethod_ == HttpMethod::GET) {
        routine = SendGetRequest(GetUri(), Callback_);
    }
    if (routine.valid())
        SendWebRequestAsync(std::move(routine));
    HasStarted_ = true;
}

std::string HttpRequest::GetUri() const {
    if (Path_.empty())
        return RootUrl_;
    if (RootUrl_.empty() || Path_.front() == '/')
        return Path_;
    if (RootUrl_.back() == '/')
        return RootUrl_ + Path_;
    return RootUrl_ + "/" + Path_;
}

std::vector<QueryItem> HttpRequest::GetPostData() const {
    std::vector<QueryItem> form;
    for (const QueryItem& item : Parameters_) {
        if (!item.IsEmpty())
            form.push_back(item);
    }
    return form;
}

engine::Routine HttpRequest::SendPostRequest(std::string uri, std::vector<QueryItem> form,
                                             Callback callback) {
    std::vector<engine::FormField> fields;
    fields.reserve(form.size());
    for (QueryItem& item : form) fields.push_back({std::move(item.Name), std::move(item.Value)});
    // Named first: GCC 12 mishandles temporaries with destructors inside co_await.
    std::shared_ptr<engine::WebRequest> request =
        engine::WebRequest::Post(std::move(uri), std::move(fields));
    engine::Routine handling = HandleRequest(std::move(request), std::move(callback));
    co_await handling;
}

engine::Routine HttpRequest::SendGetRequest(std::string uri, Callback callback) {
    std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(std::move(uri));
    engine::Routine handling = HandleRequest(std::move(request), std::move(callback));
    co_await handling;
}

void HttpRequest::SendWebRequestAsync(engine::Routine routine) {
    EagerAsyncOperationSystem::PerformAsync(std::move(routine));
}

}  // namespace tovrin::QuenloGames::Networking

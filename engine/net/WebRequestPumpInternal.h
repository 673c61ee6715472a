#pragma once
// Internal: the engine's libcurl multi handle that carries every WebRequest in flight, and the
// owner of those requests until they complete.

#include <curl/curl.h>

#include <map>
#include <memory>
#include <vector>

#include "engine/net/WebRequest.h"

namespace engine {

class WebRequestPump {
  public:
    /// The live Engine's pump (made on first use); throws when no Engine is alive.
    static WebRequestPump& Instance();
    /// The live Engine's pump, or nullptr when there is no Engine or it has none yet.
    static WebRequestPump* Existing();

    WebRequestPump();
    ~WebRequestPump();
    WebRequestPump(const WebRequestPump&) = delete;
    WebRequestPump& operator=(const WebRequestPump&) = delete;

    /// Takes the request (and a reference to it) into the multi handle; false when curl
    /// refuses it.
    bool Add(std::shared_ptr<WebRequest> request, CURL* easy);
    /// Takes the handle out without completing the request.
    void Remove(CURL* easy);
    /// A request that failed before its transfer began: its callback runs at the next Poll.
    void CompleteAtNextPoll(std::shared_ptr<WebRequest> request);
    int Poll();
    /// Waits up to `milliseconds` for socket activity of any transfer.
    void Wait(int milliseconds);
    std::size_t InFlightCount() const { return inFlight_.size(); }
    std::vector<std::shared_ptr<WebRequest>> InFlight() const;

  private:
    CURLM* multi_ = nullptr;
    std::map<CURL*, std::shared_ptr<WebRequest>> inFlight_;
    std::vector<std::shared_ptr<WebRequest>> failedAtStart_;
};

}  // namespace engine

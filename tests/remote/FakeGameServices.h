#pragma once
// Test support: a game-services server on 127.0.0.1 (cpp-httplib, any free port) whose
// answers the test sets per path, and which records every request it receives.

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace tovrin::test {

/// One request as the server received it.
struct ReceivedRequest {
    std::string method;
    std::string path;
    std::string body;  ///< the raw form text
    std::string query;
    std::vector<std::pair<std::string, std::string>> fields;  ///< decoded, in body order
};

/// What the server answers: status and body.
struct CannedReply {
    int status = 200;
    std::string body;
    /// Hold the answer until Release() or the server stops (for time-outs).
    bool hold = false;
};

class FakeGameServices {
  public:
    using Handler = std::function<CannedReply(const ReceivedRequest&)>;

    FakeGameServices() {
        const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
            Serve(request, response);
        };
        server_.Post(".*", handle);
        server_.Get(".*", handle);
        // One request per connection: stop() then never waits for an idle keep-alive.
        server_.set_keep_alive_max_count(1);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // stop() before the loop runs would be lost and the join below would hang.
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~FakeGameServices() {
        stopping_ = true;
        server_.stop();
        thread_.join();
    }
    FakeGameServices(const FakeGameServices&) = delete;
    FakeGameServices& operator=(const FakeGameServices&) = delete;

    /// "http://127.0.0.1:<port>" followed by `path`.
    std::string Url(const std::string& path = "") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

    /// Answers requests to `path` with a fixed reply (other paths: 404).
    void Answer(const std::string& path, CannedReply reply) {
        On(path, [reply](const ReceivedRequest&) { return reply; });
    }
    void On(const std::string& path, Handler handler) {
        std::lock_guard lock(mutex_);
        handlers_[path] = std::move(handler);
    }
    /// Lets held answers go.
    void Release() { released_ = true; }

    std::vector<ReceivedRequest> Requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }
    std::size_t RequestCount() const {
        std::lock_guard lock(mutex_);
        return requests_.size();
    }

  private:
    static std::vector<std::pair<std::string, std::string>> DecodeFields(const std::string& body) {
        std::vector<std::pair<std::string, std::string>> fields;
        std::size_t start = 0;
        while (start < body.size()) {
            std::size_t end = body.find('&', start);
            if (end == std::string::npos)
                end = body.size();
            const std::string pair = body.substr(start, end - start);
            const std::size_t equals = pair.find('=');
            fields.emplace_back(httplib::detail::decode_url(pair.substr(0, equals), true),
                                equals == std::string::npos
                                    ? std::string()
                                    : httplib::detail::decode_url(pair.substr(equals + 1), true));
            start = end + 1;
        }
        return fields;
    }

    void Serve(const httplib::Request& request, httplib::Response& response) {
        ReceivedRequest received{request.method, request.path, request.body, {}, {}};
        for (const auto& [name, value] : request.params) received.query += name + "=" + value + "&";
        if (request.method == "POST")
            received.fields = DecodeFields(request.body);
        Handler handler;
        {
            std::lock_guard lock(mutex_);
            requests_.push_back(received);
            if (auto it = handlers_.find(request.path); it != handlers_.end())
                handler = it->second;
        }
        CannedReply reply = handler ? handler(received) : CannedReply{404, "no such path", false};
        while (reply.hold && !released_ && !stopping_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        response.status = reply.status;
        response.set_content(reply.body, "application/json");
    }

    httplib::Server server_;
    mutable std::mutex mutex_;
    std::map<std::string, Handler> handlers_;
    std::vector<ReceivedRequest> requests_;
    std::atomic<bool> stopping_{false};
    std::atomic<bool> released_{false};
    int port_ = 0;
    std::thread thread_;
};

}  // namespace tovrin::test

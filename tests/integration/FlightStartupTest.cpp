// The game's start-up Flight download, end to end: the real `tovrin` executable against a
// loopback Flight server started here, with a data folder of the test's own.

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/storage/TemporaryFolder.h"
#include "remote/BuiltInFlight.h"

namespace {

namespace fs = std::filesystem;

/// A Flight service on 127.0.0.1 answering every download with `reply`.
class LoopbackFlightServer {
  public:
    explicit LoopbackFlightServer(std::string reply) : reply_(std::move(reply)) {
        // The handler runs on the server's side while the test thread waits for the game, which is
        // why the download counter is atomic.
        server_.Post("/quenloFlights/downloadFlight.php",
                     [this](const httplib::Request& request, httplib::Response& response) {
                         ++downloads_;
                         lastBody_ = request.body;
                         response.set_content(reply_, "application/json");
                     });
        // The system picks a free port, so parallel tests do not collide, and Url() has its number
        // before listening starts.
        port_ = server_.bind_to_any_port("127.0.0.1");
        // Listening blocks, so it gets its own thread; the loop below holds the constructor until
        // the server runs, so that the game finds it up.
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~LoopbackFlightServer() {
        // Must come before the join: stopping makes the listening call return, and without it the
        // join would wait forever.
        server_.stop();
        thread_.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    int downloads() const { return downloads_; }
    // A plain string written by the handler, so read it after RunGame has returned.
    const std::string& lastBody() const { return lastBody_; }

  private:
    httplib::Server server_;
    std::string reply_;
    std::thread thread_;
    int port_ = 0;
    std::atomic<int> downloads_{0};
    std::string lastBody_;
};

/// Runs the game headless for a few frames and returns its summary line.
std::string RunGame(const fs::path& dataDir, const std::string& server) {
    std::string command = std::string(TOVRIN_GAME_EXECUTABLE) +
                          " --headless --frames 30 --summary --data-dir '" + dataDir.string() + "'";
    // An empty `server` leaves the option out.
    if (!server.empty())
        command += " --server " + server;
    // Keeps log output on stderr apart from the summary read from stdout.
    command += " 2>/dev/null";
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
        // Waits for the game to exit. A crash or an error exit gives a non-zero status and fails
        // the test.
        EXPECT_EQ(pclose(pipe), 0) << command;
    }
    return output;
}

// A plain text search: `"flightSource":"cache"` gives cache. Without the key the whole summary is
// returned in a message, so a failed comparison shows it.
std::string FlightSourceOf(const std::string& summary) {
    const std::string key = "\"flightSource\":\"";
    const auto at = summary.find(key);
    if (at == std::string::npos)
        return "(no flightSource in: " + summary + ")";
    const auto start = at + key.size();
    return summary.substr(start, summary.find('"', start) - start);
}

class FlightStartupTest : public ::testing::Test {
  protected:
    fs::path CacheFile() const { return dataDir_ / "flight" / "flight.txt"; }

    // Declared before dataDir_, which is initialised from its path.
    const engine::TemporaryFolder data_{"tovrin-flight-startup"};
    const fs::path dataDir_ = data_.path();
};

TEST_F(FlightStartupTest, AFirstRunWithoutAServerStartsFromTheBuiltInCopy) {
    // Port 9 on loopback refuses at once: no Flight service answers.
    EXPECT_EQ(FlightSourceOf(RunGame(dataDir_, "http://127.0.0.1:9")), "builtIn");
    EXPECT_FALSE(fs::exists(CacheFile()));
}

TEST_F(FlightStartupTest, ARunDownloadsAndCachesTheTablesAndTheNextRunStartsFromTheCache) {
    {
        // The server is gone at the end of this block, so the second run can get its tables only
        // from disk.
        LoopbackFlightServer server{std::string(tovrin::BuiltInFlightReply())};
        RunGame(dataDir_, server.Url());
        EXPECT_EQ(server.downloads(), 1);
        EXPECT_NE(server.lastBody().find("hash="), std::string::npos)
            << "the download is signed: " << server.lastBody();
    }
    ASSERT_TRUE(fs::exists(CacheFile()));
    EXPECT_EQ(FlightSourceOf(RunGame(dataDir_, "http://127.0.0.1:9")), "cache");
}

TEST_F(FlightStartupTest, AMalformedReplyNeitherCrashesTheGameNorReplacesAGoodCache) {
    {
        LoopbackFlightServer good{std::string(tovrin::BuiltInFlightReply())};
        RunGame(dataDir_, good.Url());
    }
    ASSERT_TRUE(fs::exists(CacheFile()));
    const auto goodSize = fs::file_size(CacheFile());
    // Text that is not JSON, a result of the wrong type, and JSON cut off midway. The download
    // count shows that each reply was fetched, the unchanged size that the cache was kept.
    for (const std::string reply : {"not json", R"({"status":"ok","result":7,"timestamp":1})",
                                    R"({"status":"ok","result":{"summaryData":[)"}) {
        LoopbackFlightServer bad(reply);
        RunGame(dataDir_, bad.Url());
        EXPECT_EQ(bad.downloads(), 1) << reply;
        EXPECT_EQ(fs::file_size(CacheFile()), goodSize) << reply;
    }
    EXPECT_EQ(FlightSourceOf(RunGame(dataDir_, "http://127.0.0.1:9")), "cache");
}

}  // namespace

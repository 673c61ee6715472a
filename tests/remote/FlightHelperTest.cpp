#include "remote/FlightHelper.h"

#include <gtest/gtest.h>

#include "engine/storage/AtomicFile.h"
#include "frame/EventCenter.h"
#include "remote/ApplicationInfo.h"
#include "remote/BuiltInFlight.h"
#include "remote/OnFlightDownloadedEvent.h"
#include "tests/remote/FlightReplyText.h"
#include "tests/remote/RemoteEngineTest.h"

namespace tovrin::test {
namespace {

using test::CannedReply;
using test::FlightReply;

int downloadedEvents = 0;
void CountDownloaded() {
    ++downloadedEvents;
}

const std::string kBuiltIn =
    FlightReply({{"GameConfig", "pk_ConfigKey=InitialCoins;ConfigValue=10;"},
                 {"GameConfig", "pk_ConfigKey=DefaultPlayerName;ConfigValue=Builtin;"}},
                99, "builtin-hash");
const std::string kCached =
    FlightReply({{"GameConfig", "pk_ConfigKey=InitialCoins;ConfigValue=20;"}}, 5, "cache-hash");
const std::string kDownloaded =
    FlightReply({{"GameConfig", "pk_ConfigKey=InitialCoins;ConfigValue=30;"},
                 {"EnableFeatures", "pk_Feature=Glide;IsEnabled=1;"}},
                12, "new-hash");

class FlightHelperTest : public test::RemoteEngineTest {
  protected:
    void SetUp() override {
        RemoteEngineTest::SetUp();
        downloadedEvents = 0;
        EventCenter::RegisterEvent<OnFlightDownloadedEvent>(EventCallback(&CountDownloaded));
        Flight().SetBuiltInSourceForTests([] { return std::optional<std::string>(kBuiltIn); });
    }
    void TearDown() override {
        EventCenter::UnregisterEvent<OnFlightDownloadedEvent>(EventCallback(&CountDownloaded));
        RemoteEngineTest::TearDown();
    }

    static FlightHelper& Flight() { return FlightHelper::Instance(); }
    static int Coins() {
        return Flight().GetFlightValue("GameConfig", "InitialCoins", "ConfigValue", -1);
    }
    static std::optional<std::string> CacheText() {
        return engine::ReadFile(FlightHelper::CacheFilePath());
    }
    static void WriteCache(const std::string& text) {
        ASSERT_TRUE(engine::WriteFileAtomically(FlightHelper::CacheFilePath(), text));
    }
    /// A release build: FlightNumber() tells the loaded flight's number.
    void UseReleaseBuild() {
        EnvironmentVariables release = environment_;
        release.isDebugBuild = false;
        UseEnvironment(release, /*editor=*/false, /*engineDebugBuild=*/false);
    }
    static std::string StoredHash() {
        return engine::PreferenceStore::Instance().GetString(FlightHelper::LAST_UPDATE_HASH, "");
    }

    /// Answers the Flight path with `reply`, downloads -1 and waits for the transfer.
    void Download(CannedReply reply, int flightNumber = -1) {
        server_.Answer(test::kFlightPath, std::move(reply));
        const std::size_t before = server_.RequestCount();
        Flight().DownloadFlight(flightNumber);
        ASSERT_TRUE(RunUntil([&] { return server_.RequestCount() > before; }));
        ASSERT_TRUE(RunUntilIdle());
        engine_->RunFrames(2);  // the routine resumes after the poll
    }
    /// The fields of the last Flight request.
    std::vector<std::pair<std::string, std::string>> LastFields() const {
        return server_.Requests().back().fields;
    }
    static std::string Field(const std::vector<std::pair<std::string, std::string>>& fields,
                             const std::string& name) {
        for (const auto& [key, value] : fields) {
            if (key == name)
                return value;
        }
        return "<absent>";
    }
};

TEST_F(FlightHelperTest, AFirstLaunchWithoutNetworkRunsOnTheBuiltInCopyAsFlightZero) {
    EXPECT_EQ(Coins(), 10);
    EXPECT_EQ(Flight().GetFlightValue("GameConfig", "DefaultPlayerName", "ConfigValue", "Player"),
              "Builtin");
    UseReleaseBuild();
    EXPECT_EQ(Flight().FlightNumber(), 0);
    EXPECT_EQ(StoredHash(), "");  // the built-in hash is not kept
}

TEST_F(FlightHelperTest, TheGeneratedBuiltInCopyIsTheDefaultSource) {
    Flight().SetBuiltInSourceForTests(nullptr);
    ASSERT_NE(Flight().GetFlightTableData("GameConfig"), nullptr);
    EXPECT_FALSE(log_.Contains("Flight data is not available"));
}

TEST_F(FlightHelperTest, TheCacheWinsOverTheBuiltInCopyWithItsNumberAndHash) {
    WriteCache(kCached);
    EXPECT_EQ(Coins(), 20);
    UseReleaseBuild();
    EXPECT_EQ(Flight().FlightNumber(), 5);
    EXPECT_EQ(Flight().LastUpdateHash(), "cache-hash");
}

TEST_F(FlightHelperTest, ACorruptedCacheIsIgnoredAndItsHashForgotten) {
    for (const std::string& corrupt : {std::string("{\"status\":\"ok\",\"result\":{\"flig"),
                                       std::string("garbage"), std::string()}) {
        SCOPED_TRACE(corrupt);
        FlightHelper::ResetInstanceForTests();
        Flight().SetBuiltInSourceForTests([] { return std::optional<std::string>(kBuiltIn); });
        WriteCache(corrupt);
        engine::PreferenceStore::Instance().SetString(FlightHelper::LAST_UPDATE_HASH, "stale");
        log_.Clear();
        EXPECT_EQ(Coins(), 10);
        EXPECT_TRUE(log_.Contains("Flight> The Flight cache does not read"));
        EXPECT_EQ(StoredHash(), "");
    }
}

TEST_F(FlightHelperTest, WithoutAnyCopyLookupsFailToTheirDefaultsAndTryAgain) {
    Flight().SetBuiltInSourceForTests([] { return std::optional<std::string>(); });
    EXPECT_EQ(Coins(), -1);
    EXPECT_TRUE(log_.Contains("Flight> Flight data is not available"));
    EXPECT_TRUE(log_.Contains(
        "Flight> Get flight value failed: tableName = GameConfig, key = InitialCoins, column = "
        "ConfigValue, error = Flight data is not available"));
    EXPECT_EQ(Flight().GetFlightTableData("GameConfig"), nullptr);
    EXPECT_TRUE(log_.Contains("Flight> Get flight table GameConfig failed, error = "));
    EXPECT_FALSE(Flight().IsLoaded());

    Flight().SetBuiltInSourceForTests([] { return std::optional<std::string>(kBuiltIn); });
    EXPECT_EQ(Coins(), 10);  // the next lookup loads
}

TEST_F(FlightHelperTest, ADownloadReplacesTablesCacheAndHashAndPostsTheEvent) {
    EXPECT_EQ(Coins(), 10);
    const auto builtInTable = Flight().GetFlightTableData("GameConfig");
    Download({200, kDownloaded});

    EXPECT_EQ(downloadedEvents, 1);
    EXPECT_EQ(Coins(), 30);
    EXPECT_TRUE(Flight().GetFlightValue("EnableFeatures", "Glide", "IsEnabled", false));
    EXPECT_EQ(CacheText(), kDownloaded);  // verbatim
    EXPECT_EQ(Flight().LastUpdateHash(), "new-hash");
    EXPECT_FALSE(Flight().IsVersionUpdated());
    UseReleaseBuild();
    EXPECT_EQ(Flight().FlightNumber(), 12);
    // A table handed out earlier stays valid (and keeps its old values).
    EXPECT_EQ(builtInTable->GetValue("InitialCoins", "ConfigValue", -1), 10);
    EXPECT_TRUE(log_.Contains("Flight> Flight #12 downloaded"));
}

TEST_F(FlightHelperTest, TheNextLaunchReadsTheDownloadFromTheCache) {
    Download({200, kDownloaded});
    FlightHelper::ResetInstanceForTests();
    Flight().SetBuiltInSourceForTests([] { return std::optional<std::string>(kBuiltIn); });
    EXPECT_EQ(Coins(), 30);
}

struct BadReplyCase {
    const char* why;
    CannedReply reply;
};

TEST_F(FlightHelperTest, NoBadReplyChangesTablesCacheOrPreferences) {
    WriteCache(kCached);
    EXPECT_EQ(Coins(), 20);
    Quenlo::HttpRequest::SetTimeoutMillisecondsForTests(200);
    const BadReplyCase cases[] = {
        {"not JSON", {200, "<html>maintenance</html>"}},
        {"wrong types", {200, R"({"status":"ok","result":{"flight":"x","summaryData":7}})"}},
        {"truncated", {200, kDownloaded.substr(0, kDownloaded.size() / 2)}},
        {"pair without equals", {200, FlightReply({{"GameConfig", "pk_ConfigKey=A;broken;"}})}},
        {"result null", {200, R"({"status":"ok","result":null,"timestamp":1})"}},
        {"failure envelope", {200, R"({"error":{"code":"E","message":"m","details":"d"}})"}},
        {"server error", {500, kDownloaded}},
        {"huge", {200, std::string(17 * 1024 * 1024, '[')}},
        {"slow", {200, kDownloaded, /*hold=*/true}},
    };
    for (const BadReplyCase& c : cases) {
        SCOPED_TRACE(c.why);
        Download(c.reply);
        EXPECT_EQ(Coins(), 20);
        EXPECT_EQ(CacheText(), kCached);
        EXPECT_EQ(Flight().LastUpdateHash(), "cache-hash");
        EXPECT_EQ(downloadedEvents, 0);
        EXPECT_TRUE(Flight().IsVersionUpdated());
    }
    server_.Release();
}

TEST_F(FlightHelperTest, ARejectedReplyIsLoggedWithItsReason) {
    Download({200, "<html>maintenance</html>"});
    EXPECT_TRUE(log_.Contains(
        "Flight> Flight download failed, result = <html>maintenance</html>, error = "));
    Download({500, "down"});
    EXPECT_TRUE(log_.Contains("Flight> Download flight failed: 500:"));
}

TEST_F(FlightHelperTest, TheRequestCarriesAppVersionDeviceAndFlightInOrder) {
    Download({200, kDownloaded});
    const auto fields = LastFields();
    std::vector<std::string> names;
    for (const auto& [name, value] : fields) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"appName", "version", "udid", "flight", "publicKey",
                                               "hash"}));
    EXPECT_EQ(Field(fields, "appName"), "tovrin-test");
    EXPECT_EQ(Field(fields, "version"), ApplicationInfo::Version());
    EXPECT_EQ(Field(fields, "udid"), ApplicationInfo::Udid());
    EXPECT_EQ(Field(fields, "flight"), "test");  // a debug build without a certain flight
    EXPECT_EQ(server_.Requests().back().path, test::kFlightPath);
}

TEST_F(FlightHelperTest, AReleaseBuildAsksForLiveAndAGivenNumberForThatNumber) {
    UseReleaseBuild();
    Download({200, kDownloaded});
    EXPECT_EQ(Field(LastFields(), "flight"), "live");
    Download({200, kDownloaded}, 7);
    EXPECT_EQ(Field(LastFields(), "flight"), "7");
}

TEST_F(FlightHelperTest, ACertainFlightSticksForLaterNormalDownloadsOfThisVersion) {
    bool called = false;
    bool success = false;
    server_.Answer(test::kFlightPath, {200, kDownloaded});
    Flight().DebugDownloadCertainFlight(
        [&](bool ok, const std::string&) {
            called = true;
            success = ok;
        },
        12);
    ASSERT_TRUE(RunUntil([&] { return called; }));
    EXPECT_TRUE(success);
    EXPECT_EQ(Field(LastFields(), "flight"), "12");

    Download({200, kDownloaded});
    EXPECT_EQ(Field(LastFields(), "flight"), "12");
    EXPECT_EQ(
        engine::PreferenceStore::Instance().GetInt(
            std::string(FlightHelper::DOWNLOAD_FLIGHT_NUMBER) + ApplicationInfo::Version(), -1),
        12);
    FlightHelper::ResetInstanceForTests();  // read lazily again in a new process
    EXPECT_EQ(Flight().CertainFlightNumber(), 12);
}

TEST_F(FlightHelperTest, TheDebugCallbackHearsAboutARejectedReply) {
    server_.Answer(test::kFlightPath, {200, "nonsense"});
    std::optional<std::pair<bool, std::string>> outcome;
    Flight().DebugDownloadDefaultFlight(
        [&](bool ok, const std::string& message) { outcome.emplace(ok, message); });
    ASSERT_TRUE(RunUntil([&] { return outcome.has_value(); }));
    EXPECT_FALSE(outcome->first);
    EXPECT_FALSE(outcome->second.empty());
}

TEST_F(FlightHelperTest, WithLastHashOnTheHashIsSentAndASkipKeepsTheCache) {
    environment_.enableFlightLastHash = true;
    UseEnvironment(environment_);
    WriteCache(kCached);
    Download({200, R"({"status":"skip"})"});
    EXPECT_EQ(Field(LastFields(), "lastUpdateHash"), "cache-hash");
    EXPECT_EQ(downloadedEvents, 1);
    EXPECT_EQ(Coins(), 20);
    EXPECT_EQ(CacheText(), kCached);
    EXPECT_TRUE(log_.Contains("Flight skip download"));
}

TEST_F(FlightHelperTest, WithLastHashOffTheHashIsNotSentAndSkipIsNoReply) {
    WriteCache(kCached);
    EXPECT_EQ(Coins(), 20);
    Download({200, R"({"status":"skip"})"});
    EXPECT_EQ(Field(LastFields(), "lastUpdateHash"), "<absent>");
    EXPECT_EQ(downloadedEvents, 0);
    EXPECT_EQ(CacheText(), kCached);
}

TEST_F(FlightHelperTest, AStaleHashOfACorruptCacheIsNotSent) {
    environment_.enableFlightLastHash = true;
    UseEnvironment(environment_);
    WriteCache("corrupt");
    engine::PreferenceStore::Instance().SetString(FlightHelper::LAST_UPDATE_HASH, "stale");
    Download({200, kDownloaded});
    EXPECT_EQ(Field(LastFields(), "lastUpdateHash"), "");
    EXPECT_EQ(Coins(), 30);
    EXPECT_EQ(Flight().LastUpdateHash(), "new-hash");
}

TEST_F(FlightHelperTest, AnUnwritableCacheRejectsTheDownloadAndKeepsTheHash) {
    WriteCache(kCached);
    EXPECT_EQ(Coins(), 20);
    // A folder where the cache file should be: the atomic rename fails.
    std::filesystem::remove(FlightHelper::CacheFilePath());
    std::filesystem::create_directories(FlightHelper::CacheFilePath() / "blocker");
    Download({200, kDownloaded});
    EXPECT_EQ(Coins(), 20);
    EXPECT_EQ(Flight().LastUpdateHash(), "cache-hash");
    EXPECT_EQ(downloadedEvents, 0);
    EXPECT_TRUE(log_.Contains("Flight download failed"));
}

TEST_F(FlightHelperTest, LookupsOfMissingTablesRowsAndColumnsWarnAndGiveDefaults) {
    EXPECT_EQ(Flight().GetFlightValue("Nope", "k", "c", 4), 4);
    EXPECT_TRUE(log_.Contains("Flight> Table Nope doesn't exist"));
    EXPECT_EQ(Flight().GetFlightValue("GameConfig", "Missing", "ConfigValue", 5), 5);
    EXPECT_TRUE(log_.Contains("Flight> Value GameConfig.Missing doesn't exist"));
    EXPECT_EQ(Flight().GetFlightValue("GameConfig", "InitialCoins", "Nope", 6), 6);
    EXPECT_TRUE(log_.Contains("Flight> Column InitialCoins.Nope doesn't exist"));
    EXPECT_EQ(Flight().GetFlightTableData("Nope"), nullptr);
    EXPECT_FLOAT_EQ(Flight().GetFlightValue("GameConfig", "InitialCoins", "ConfigValue", 0.5f),
                    10.0f);
}

TEST_F(FlightHelperTest, SetFlightValueWorksInTheEditorOnly) {
    Flight().SetFlightValue("GameConfig", "InitialCoins", "ConfigValue", "77");
    EXPECT_EQ(Coins(), 77);
    Flight().SetFlightValue("Nope", "InitialCoins", "ConfigValue", "1");
    EXPECT_TRUE(log_.Contains("Flight> Table Nope doesn't exist"));
    UseEnvironment(environment_, /*editor=*/false);
    Flight().SetFlightValue("GameConfig", "InitialCoins", "ConfigValue", "88");
    EXPECT_EQ(Coins(), 77);
}

TEST_F(FlightHelperTest, FlightNumberIsMinusOneInDebugBuilds) {
    WriteCache(kCached);
    EXPECT_EQ(Coins(), 20);
    EXPECT_EQ(Flight().FlightNumber(), -1);
}

TEST_F(FlightHelperTest, TheContextsStartUpDownloadReachesTheHelper) {
    server_.Answer(test::kFlightPath, {200, kDownloaded});
    engine::EngineSettings settings;
    settings.runRegisteredStartHooks = false;
    settings.useRegisteredScenes = false;
    StartEngine(settings);
    EventCenter::RegisterEvent<OnFlightDownloadedEvent>(EventCallback(&CountDownloaded));
    FlightHelper::InstallInGlobalContext();
    engine_->Start();
    GlobalContext::OnBeforeSceneLoadRuntimeMethod();
    ASSERT_TRUE(RunUntil([] { return downloadedEvents == 1; }));
    EXPECT_EQ(Coins(), 30);
    EXPECT_EQ(Field(LastFields(), "flight"), "test");
}

TEST_F(FlightHelperTest, AServerOverrideRedirectsTheFlightDownloadKeepingThePath) {
    test::FakeGameServices other;
    other.Answer(test::kFlightPath, {200, kDownloaded});
    environment_.flightApi =
        Encipher("https://services.tovrin.invalid" + std::string(test::kFlightPath));
    UseEnvironment(environment_);
    ASSERT_TRUE(ServerOverrides::SetGameServicesHost(other.Url()));
    Flight().DownloadFlight(-1);
    ASSERT_TRUE(RunUntil([] { return downloadedEvents == 1; }));
    EXPECT_EQ(other.RequestCount(), 1u);
    EXPECT_EQ(other.Requests().front().path, test::kFlightPath);
}

TEST_F(FlightHelperTest, AnUnreadableFlightAddressSendsNothing) {
    environment_.flightApi = "not-enciphered";
    UseEnvironment(environment_);
    Flight().DownloadFlight(-1);
    EXPECT_EQ(engine::WebRequest::InFlightCount(), 0u);
    EXPECT_TRUE(log_.Contains("Download flight failed: the Flight address"));
    EXPECT_FALSE(log_.Contains("not-enciphered"));
}

}  // namespace
}  // namespace tovrin::test

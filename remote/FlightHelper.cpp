/*
 * Downloads, caches, loads and looks up the remote tuning tables. A download goes from
 * DownloadFlight through the HTTP callback to AcceptDownload, which parses the reply, writes the
 * cache file and then swaps the tables in. Lookups go through LoadedTables, which loads on demand
 * from the cache or else from the built-in copy. The last update hash in the preferences ties the
 * two paths together, since it tells the server which tables are held, so both loading and
 * accepting a download rewrite it.
 */
#include "remote/FlightHelper.h"

#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/PreferenceStore.h"
#include "frame/EnvironmentVariables.h"
#include "frame/EventCenter.h"
#include "frame/GlobalContext.h"
#include "frame/IFlightDownloader.h"
#include "frame/QoDebug.h"
#include "remote/ApplicationInfo.h"
#include "remote/BuiltInFlight.h"
#include "remote/HttpRequest.h"
#include "remote/OnFlightDownloadedEvent.h"
#include "remote/ResultParser.h"
#include "remote/ServerAddresses.h"

namespace tovrin {
namespace {

engine::PreferenceStore& Preferences() {
    return engine::PreferenceStore::Instance();
}

// This is the environment's switch, not the engine's debug-build flag that BuildInfo reports.
bool IsDebugBuild() {
    return EnvironmentVariables::Current().IsDebugBuild();
}

// The app version is part of the key, so a number fixed under 0.1.0 is stored under
// "Quenlo_DOWNLOAD_FLIGHT_NUMBER0.1.0" and is not picked up by another version.
std::string CertainFlightNumberKey() {
    return std::string(FlightHelper::DOWNLOAD_FLIGHT_NUMBER) + ApplicationInfo::Version();
}

/// The application context's Flight object: forwards the start-up download to the helper.
class FlightDownloader : public IFlightDownloader {
  public:
    void StartDownload(int flightNumber) override {
        FlightHelper::Instance().DownloadFlight(flightNumber);
    }
};

}  // namespace

// ---- download -------------------------------------------------------------------------

std::string FlightHelper::FlightText(int flightNumber) {
    // The explicit number wins over the stored one. With -1 passed and 12 stored the request says
    // "12"; with -1 in both places it says "test" or "live".
    if (flightNumber != -1)
        return std::to_string(flightNumber);
    if (const int certain = CertainFlightNumber(); certain != -1)
        return std::to_string(certain);
    return IsDebugBuild() ? "test" : "live";
}

void FlightHelper::DownloadFlight(int flightNumber) {
    const EnvironmentVariables& environment = EnvironmentVariables::Current();
    const PlatformData platform = environment.CurrentPlatform();
    std::string error;
    const std::optional<std::string> api = ServerAddresses::FlightApi(&error);
    if (!api) {
        QoDebug::LogErrorFormat(TAG, "Download flight failed: {0}", {error});
        return;
    }
    RequestParameters parameters{{"appName", platform.appName},
                                 {"version", ApplicationInfo::Version()},
                                 {"udid", ApplicationInfo::Udid()},
                                 {"flight", FlightText(flightNumber)}};
    if (environment.EnableFlightLastHash()) {
        // The hash must describe the tables we hold: loading checks the cache (and clears the
        // hash of a cache that does not read) before it is sent.
        FlightData();
        // Read only after FlightData(), because a first load rewrites the hash: the cache's own
        // hash, or an empty one for the built-in copy. If nothing can be loaded, FlightData()
        // returns nullptr and the request still goes out.
        parameters.Add("lastUpdateHash", LastUpdateHash());
    }
    // The callback looks the singleton up when the reply arrives and captures nothing, so it holds
    // no pointers to this call's locals.
    Quenlo::HttpRequest::Request(
        *api, parameters, platform,
        [](bool isSuccess, const std::string& result, const std::optional<std::string>& failure) {
            FlightHelper::Instance().OnFlightDownloaded(isSuccess, result, failure);
        });
}

void FlightHelper::OnFlightDownloaded(bool isSuccess, const std::string& result,
                                      const std::optional<std::string>& error) {
    if (!isSuccess) {
        QoDebug::LogErrorFormat(TAG, "Download flight failed: {0}", {error.value_or("")});
        return;
    }
    // The skip text counts only when the hash feature is on; otherwise such a reply goes to the
    // parser like any other.
    if (EnvironmentVariables::Current().EnableFlightLastHash() &&
        result.find(SKIP_REPLY) != std::string::npos) {
        QoDebug::Debug(TAG, "Flight skip download");
        // Posted although the tables are unchanged, so listeners hear of a skipped download just
        // as they do of an accepted one.
        EventCenter::PostEvent<OnFlightDownloadedEvent>();
        if (IsDebugBuild())
            FinishDebugCallback(true, "");
        return;
    }
    // Parse errors and a failed cache write both arrive here as exceptions, thrown before
    // AcceptDownload touches the hash or the tables.
    try {
        AcceptDownload(result);
    } catch (const std::exception& failure) {
        FinishDebugCallback(false, failure.what());
        QoDebug::LogErrorFormat(TAG, "Flight download failed, result = {0}, error = {1}",
                                {ResultParser::ShownReply(result), failure.what()});
    }
}

const char* FlightSourceName(FlightSource source) {
    switch (source) {
        case FlightSource::Cache:
            return "cache";
        case FlightSource::BuiltIn:
            return "builtIn";
        case FlightSource::Download:
            return "download";
        case FlightSource::None:
            break;
    }
    return "none";
}

void FlightHelper::AcceptDownload(const std::string& result) {
    // The parser fills locals, so an exception leaves the members as they were.
    std::int32_t number = 0;
    std::string hash;
    auto tables = std::make_unique<FlightDataMap>(
        FlightServerResponseParser::ParseFlight(result, number, hash));

    // The cache first: the hash is stored only for a reply that is on disk, so a failed
    // write can never leave a hash that makes the server skip a flight we do not have.
    const engine::FileResult written = engine::WriteFileAtomically(CacheFilePath(), result);
    // Ends up in the handler in OnFlightDownloaded, which passes the text to the debug callback
    // and the log.
    if (!written)
        throw std::runtime_error("cannot write the Flight cache: " + written.error);
    SetLastUpdateHash(hash);
    QoDebug::DebugFormat(TAG, "Flight #{0} downloaded", {number});

    // The tables just written to the cache, without reading them back.
    flightData_ = std::move(tables);
    flightNumber_ = number;
    source_ = FlightSource::Download;
    // Tables, number and source are already replaced at this point, so a listener that does a
    // lookup gets the new flight.
    EventCenter::PostEvent<OnFlightDownloadedEvent>();

    // IsVersionUpdated compares against this value, so it answers false from here on until the app
    // version changes.
    Preferences().SetString(LAST_FLIGHT_VERSION, ApplicationInfo::Version());
    Preferences().Save();
    if (IsDebugBuild())
        FinishDebugCallback(true, "");
}

void FlightHelper::FinishDebugCallback(bool isSuccess, const std::string& message) {
    // Moved out and cleared before the call, so a callback runs at most once and may itself start
    // another debug download, whose new callback is then not wiped. The explicit nullptr is needed
    // because a moved-from std::function has an unspecified state.
    DebugFlightCallback callback = std::move(debugFlightCallback_);
    debugFlightCallback_ = nullptr;
    if (callback)
        callback(isSuccess, message);
}

void FlightHelper::DebugDownloadCertainFlight(DebugFlightCallback callback,
                                              int certainFlightNumber) {
    // The number is stored in the preferences, so later downloads with -1 keep asking for it until
    // it is set back to -1.
    SetCertainFlightNumber(certainFlightNumber);
    // Stored before the request starts, so that the reply handler finds it. A callback still
    // waiting from an earlier debug download is replaced.
    debugFlightCallback_ = std::move(callback);
    DownloadFlight(certainFlightNumber);
}

void FlightHelper::DebugDownloadDefaultFlight(DebugFlightCallback callback) {
    debugFlightCallback_ = std::move(callback);
    // -1 still honours a stored CertainFlightNumber, so this reaches "test" or "live" only when
    // none is set.
    DownloadFlight(-1);
}

// ---- loading --------------------------------------------------------------------------

std::filesystem::path FlightHelper::CacheFilePath() {
    return engine::DataPaths::PersistentDataPath() / FOLDER_NAME / FILE_NAME;
}

// Parses into locals first; if the text does not read, the exception leaves tables, source, number
// and hash alone.
void FlightHelper::LoadFrom(const std::string& text, bool fromCache) {
    std::int32_t number = 0;
    std::string hash;
    auto tables = std::make_unique<FlightDataMap>(
        FlightServerResponseParser::ParseFlight(text, number, hash));
    flightData_ = std::move(tables);
    source_ = fromCache ? FlightSource::Cache : FlightSource::BuiltIn;
    // The built-in copy counts as flight 0 whatever number its text holds.
    flightNumber_ = fromCache ? number : 0;
    // The built-in copy's hash is not kept: the next download asks for the whole flight.
    SetLastUpdateHash(fromCache ? hash : std::string());
}

void FlightHelper::LoadFlightData() {
    // A missing cache file simply falls through to the built-in copy; one that exists but does not
    // parse does so after an error line. Only FlightReplyError is handled this way, and other
    // exceptions leave the method.
    if (const std::optional<std::string> cached = engine::ReadFile(CacheFilePath())) {
        try {
            LoadFrom(*cached, true);
            return;
        } catch (const FlightReplyError& failure) {
            QoDebug::LogError(TAG, std::string("The Flight cache does not read, using the "
                                               "built-in flight: ") +
                                       failure.what());
        }
    }
    const std::optional<std::string> builtIn =
        builtInSource_ ? builtInSource_() : std::optional<std::string>(BuiltInFlightReply());
    if (!builtIn || builtIn->empty()) {
        QoDebug::LogError(TAG, "Flight data is not available");
        // With no tables held, a remaining hash could make the server answer that nothing changed.
        SetLastUpdateHash({});
        throw FlightReplyError("Flight data is not available");
    }
    LoadFrom(*builtIn, false);
}

void FlightHelper::ReloadFlightData() {
    // Dropped before loading, so a failed load leaves the helper unloaded and the next lookup
    // tries again. Tables handed out by GetFlightTableData live on through their shared pointers.
    flightData_.reset();
    LoadFlightData();
}

const FlightDataMap& FlightHelper::LoadedTables() {
    // LoadFlightData either sets flightData_ or throws, so the dereference below never meets null.
    // The returned reference lasts only until the tables are next replaced or dropped.
    if (!flightData_)
        LoadFlightData();
    return *flightData_;
}

const FlightDataMap* FlightHelper::FlightData() {
    try {
        // The caller gets a pointer into flightData_ without ownership, so it must not be kept
        // across a download or a reload.
        return &LoadedTables();
    } catch (const FlightReplyError&) {
        return nullptr;
    }
}

void FlightHelper::SetBuiltInSourceForTests(BuiltInSource source) {
    // Takes effect at the next load that reaches the built-in copy; tables already loaded stay in
    // use.
    builtInSource_ = std::move(source);
}

// ---- lookups ----------------------------------------------------------------------------

std::shared_ptr<FlightTableData> FlightHelper::GetFlightTableData(std::string_view tableName) {
    try {
        const FlightDataMap::TablePointer* table = LoadedTables().Find(tableName);
        if (!table) {
            QoDebug::LogWarningFormat(TAG, "Table {0} doesn't exist", {tableName});
            return nullptr;
        }
        // Returns a copy of the shared pointer, which is what keeps the table alive after
        // flightData_ is replaced.
        return *table;
    } catch (const std::exception& failure) {
        QoDebug::LogErrorFormat(TAG, "Get flight table {0} failed, error = {1}",
                                {tableName, failure.what()});
        return nullptr;
    }
}

void FlightHelper::SetFlightValue(std::string_view tableName, std::string_view key,
                                  std::string_view column, std::string_view value) {
    // Checked before LoadedTables(), so outside the editor the call does not even trigger a load.
    if (!EnvironmentVariables::Runtime().isEditor)
        return;
    try {
        // The table found is the shared object itself, so the change also shows through pointers
        // from GetFlightTableData. It is not written to the cache, and a reload or an accepted
        // download brings in freshly parsed tables without it.
        const FlightDataMap::TablePointer* table = LoadedTables().Find(tableName);
        if (!table) {
            QoDebug::LogErrorFormat(TAG, "Table {0} doesn't exist", {tableName});
            return;
        }
        (*table)->SetValue(key, column, value);
    } catch (const std::exception& failure) {
        QoDebug::LogErrorFormat(
            TAG, "Set flight value failed: tableName = {0}, key = {1}, column = {2}, error = {3}",
            {tableName, key, column, failure.what()});
    }
}

// ---- state ------------------------------------------------------------------------------

bool FlightHelper::IsVersionUpdated() const {
    const engine::PreferenceStore& preferences = Preferences();
    return !preferences.HasKey(LAST_FLIGHT_VERSION) ||
           preferences.GetString(LAST_FLIGHT_VERSION) != ApplicationInfo::Version();
}

int FlightHelper::FlightNumber() const {
    return IsDebugBuild() ? -1 : flightNumber_;
}

int FlightHelper::CertainFlightNumber() {
    // The preference is read once and then kept in memory. A stored -1 also fills the optional, so
    // having no fixed number does not cause repeated reads.
    if (!certainFlightNumber_)
        certainFlightNumber_ = Preferences().GetInt(CertainFlightNumberKey(), -1);
    return *certainFlightNumber_;
}

void FlightHelper::SetCertainFlightNumber(int value) {
    // Memory and preference are updated together, because CertainFlightNumber() does not read the
    // preference again once the optional is filled.
    certainFlightNumber_ = value;
    Preferences().SetInt(CertainFlightNumberKey(), value);
    Preferences().Save();
}

std::string FlightHelper::LastUpdateHash() const {
    return Preferences().GetString(LAST_UPDATE_HASH, "");
}

void FlightHelper::SetLastUpdateHash(std::string_view value) {
    Preferences().SetString(LAST_UPDATE_HASH, value);
}

void FlightHelper::InstallInGlobalContext() {
    // The factory's objects hold no state and forward to the singleton, so each one reaches the
    // same tables.
    GlobalContext::SetFlightFactory([] { return std::make_unique<FlightDownloader>(); });
}

}  // namespace tovrin

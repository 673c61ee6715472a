#pragma once
// FlightHelper: the remote tuning tables ("Flight"). Downloads the current flight from the
// Flight service, keeps the last accepted reply as the cache file "flight.txt" (folder
// "flight" of the data folder), falls back to the copy built into the game, and answers
// typed lookups (table, row key, column, default).
//
// Loading (on the first lookup): the cache file when it reads as a Flight reply, otherwise
// the built-in copy (flight 0). A cache that does not read is ignored with an error line, and
// the stored last update hash is cleared with it, so the next download asks for the whole
// flight instead of being told that nothing changed.
//
// A download reply replaces the tables only when it reads as a whole: it is parsed first,
// then written to the cache atomically, and only then are the last update hash and the
// tables replaced and OnFlightDownloadedEvent posted. A reply that fails at any step changes
// nothing (tables, cache and preferences stay as they were). With the environment's
// enableFlightLastHash on, the request carries the last update hash and a reply holding
// {"status":"skip"} keeps everything and only posts the event.
//
// One instance per process (the application context's Flight object). Main thread only.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "frame/ServiceSingleton.h"
#include "remote/FlightServerResponseParser.h"
#include "remote/FlightTableData.h"

namespace tovrin {

/// Where the tables in use came from.
enum class FlightSource { None = 0, Cache = 1, BuiltIn = 2, Download = 3 };

/// "none", "cache", "builtIn" or "download".
const char* FlightSourceName(FlightSource source);

class FlightHelper : public service::Singleton<FlightHelper> {
  public:
    static constexpr const char* TAG = "Flight";
    static constexpr const char* FILE_NAME = "flight.txt";
    static constexpr const char* FOLDER_NAME = "flight";
    static constexpr const char* LAST_UPDATE_HASH = "Quenlo_Flight_LAST_UPDATE_HASH";
    static constexpr const char* LAST_FLIGHT_VERSION = "Quenlo_Flight_LAST_VERSION";
    static constexpr const char* DOWNLOAD_FLIGHT_NUMBER = "Quenlo_DOWNLOAD_FLIGHT_NUMBER";
    /// The server's answer that nothing changed since the hash sent.
    static constexpr std::string_view SKIP_REPLY = R"({"status":"skip"})";

    /// Called by the debug download operations: success and a failure text.
    using DebugFlightCallback = std::function<void(bool isSuccess, const std::string& message)>;
    /// Where the built-in copy comes from (the generated BuiltInFlightReply by default).
    using BuiltInSource = std::function<std::optional<std::string>()>;

    /// Requests a flight: `flightNumber`, or with -1 the debug panel's CertainFlightNumber,
    /// else "test" in debug builds and "live" in release builds.
    void DownloadFlight(int flightNumber);

    /// The value as T (bool, std::int32_t, std::int64_t, float, double, std::string), or
    /// `defaultValue`: a missing table warns "Table {0} doesn't exist"; missing rows and
    /// columns and unconvertible values are reported by FlightTableData::GetValue; a failed
    /// load logs "Get flight value failed: tableName = ..., key = ..., column = ..., error =".
    template <class T>
    T GetFlightValue(std::string_view tableName, std::string_view key, std::string_view column,
                     T defaultValue);
    std::string GetFlightValue(std::string_view tableName, std::string_view key,
                               std::string_view column, const char* defaultValue) {
        return GetFlightValue<std::string>(tableName, key, column,
                                           defaultValue ? defaultValue : "");
    }

    /// The table (loading the flight if needed), or nullptr with the warning "Table {0}
    /// doesn't exist" or the error "Get flight table {0} failed, error = {1}". Shared: it
    /// stays valid after a download replaces the tables.
    std::shared_ptr<FlightTableData> GetFlightTableData(std::string_view tableName);

    /// Loads the tables from the cache file or the built-in copy; throws FlightReplyError
    /// when neither gives tables (the tables stay unloaded and the next lookup tries again).
    void LoadFlightData();
    /// Drops the tables and loads again.
    void ReloadFlightData();

    /// True when no download has been accepted yet or the last one was made by another app
    /// version.
    bool IsVersionUpdated() const;

    /// Changes a loaded value in memory; only in the editor (elsewhere it does nothing). Never
    /// adds tables, rows or columns.
    void SetFlightValue(std::string_view tableName, std::string_view key, std::string_view column,
                        std::string_view value);

    /// Sets CertainFlightNumber, keeps the callback and downloads that flight.
    void DebugDownloadCertainFlight(DebugFlightCallback callback, int certainFlightNumber);
    /// Keeps the callback and downloads with -1.
    void DebugDownloadDefaultFlight(DebugFlightCallback callback);

    /// -1 in debug builds, otherwise the number of the loaded flight.
    int FlightNumber() const;
    /// The debug panel's fixed flight number for this app version (-1: none).
    int CertainFlightNumber();
    void SetCertainFlightNumber(int value);
    std::string LastUpdateHash() const;
    void SetLastUpdateHash(std::string_view value);
    /// The tables, loaded on first access; nullptr when they cannot be loaded.
    const FlightDataMap* FlightData();
    bool IsLoaded() const { return flightData_ != nullptr; }
    /// Where the loaded tables came from (None until the first load).
    FlightSource Source() const { return source_; }

    /// The download's reply handler (the HttpResponseCallback of the request).
    void OnFlightDownloaded(bool isSuccess, const std::string& result,
                            const std::optional<std::string>& error);

    /// data folder / "flight" / "flight.txt".
    static std::filesystem::path CacheFilePath();

    /// Makes this helper the application context's Flight object (GlobalContext::Flight()),
    /// so the context's start-up download reaches it. Call before the engine starts.
    static void InstallInGlobalContext();

    /// Replaces the built-in copy's source; an empty function restores the generated copy.
    void SetBuiltInSourceForTests(BuiltInSource source);

  private:
    void LoadFrom(const std::string& text, bool fromCache);
    void AcceptDownload(const std::string& result);
    void FinishDebugCallback(bool isSuccess, const std::string& message);
    const FlightDataMap& LoadedTables();
    std::string FlightText(int flightNumber);

    DebugFlightCallback debugFlightCallback_;
    std::int32_t flightNumber_ = 0;
    std::optional<int> certainFlightNumber_;
    std::unique_ptr<FlightDataMap> flightData_;
    FlightSource source_ = FlightSource::None;
    BuiltInSource builtInSource_;
};

template <class T>
T FlightHelper::GetFlightValue(std::string_view tableName, std::string_view key,
                               std::string_view column, T defaultValue) {
    try {
        const FlightDataMap& tables = LoadedTables();
        const FlightDataMap::TablePointer* table = tables.Find(tableName);
        if (!table) {
            QoDebug::LogWarningFormat(TAG, "Table {0} doesn't exist", {tableName});
            return defaultValue;
        }
        return (*table)->GetValue<T>(key, column, defaultValue);
    } catch (const std::exception& failure) {
        QoDebug::LogErrorFormat(
            TAG, "Get flight value failed: tableName = {0}, key = {1}, column = {2}, error = {3}",
            {tableName, key, column, failure.what()});
        return defaultValue;
    }
}

}  // namespace tovrin

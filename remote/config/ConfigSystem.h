#pragma once
// ConfigSystem: the game's one gateway to the remote tuning tables. A scene component (one
// per game, registered in the singleton map) that forwards lookups to the Flight tables,
// downloads the flight again whenever the app returns from the background, and raises
// Updated when a download has finished, so that components holding values re-read them.
//
// Lookups go to the process's Flight helper (FlightHelper::Instance(), the application
// context's Flight object). Game code does not talk to it directly: it calls the table classes
// (GameConfigValue, EnableFeatureConfigValue, ...) or EagerConfigSystem, which answer with the
// caller's default when no ConfigSystem exists. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "frame/BehaviorBase.h"
#include "frame/Callback.h"
#include "frame/SubscriberList.h"

namespace tovrin {

class FlightHelper;
class FlightTableData;

class ConfigSystem : public BehaviorBase {
  public:
    using UpdatedCallback = Callback<>;

    ConfigSystem() = default;

    /// Download again when the app is resumed (default true).
    bool DownloadFlightsOnResume() const { return DownloadFlightsOnResume_; }
    void SetDownloadFlightsOnResume(bool value) { DownloadFlightsOnResume_ = value; }
    /// Set on the component's first frame; a resume before it downloads nothing.
    bool HasStarted() const { return HasStarted_; }

    /// The Flight value as T (bool, std::int32_t, std::int64_t, float, double or
    /// std::string), or `defaultValue` when the table, row or column is missing or the text
    /// does not convert.
    template <class T>
    T GetFlightValue(std::string_view tableName, std::string_view key, std::string_view column,
                     T defaultValue) const;

    /// The loaded Flight table, or nullptr when the flight has none of that name. Shared, so
    /// it stays valid after a download replaces the tables.
    std::shared_ptr<const FlightTableData> GetFlightTableData(std::string_view tableName) const;

    /// Requests the normal flight (a download with -1).
    void DownloadServerData();

    /// Listeners of Updated; a callback added twice is called twice.
    void AddUpdatedListener(const UpdatedCallback& callback) { Updated = Updated.Added(callback); }
    /// Removes the last equal callback; nothing when there is none.
    void RemoveUpdatedListener(const UpdatedCallback& callback) {
        Updated = Updated.WithoutLast(callback);
    }
    std::size_t UpdatedListenerCount() const { return Updated.Size(); }

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

  private:
    FlightHelper& Flight() const;
    UpdatedCallback DownloadedHandler();
    void HandleFlightDownloaded();

    bool DownloadFlightsOnResume_ = true;
    /// Raised after every finished (or skipped as unchanged) Flight download.
    SubscriberList<> Updated;
    bool HasStarted_ = false;
    bool subscribed_ = false;
};

extern template bool ConfigSystem::GetFlightValue<bool>(std::string_view, std::string_view,
                                                        std::string_view, bool) const;
extern template std::int32_t ConfigSystem::GetFlightValue<std::int32_t>(std::string_view,
                                                                        std::string_view,
                                                                        std::string_view,
                                                                        std::int32_t) const;
extern template std::int64_t ConfigSystem::GetFlightValue<std::int64_t>(std::string_view,
                                                                        std::string_view,
                                                                        std::string_view,
                                                                        std::int64_t) const;
extern template double ConfigSystem::GetFlightValue<double>(std::string_view, std::string_view,
                                                            std::string_view, double) const;
extern template float ConfigSystem::GetFlightValue<float>(std::string_view, std::string_view,
                                                          std::string_view, float) const;
extern template std::string ConfigSystem::GetFlightValue<std::string>(std::string_view,
                                                                      std::string_view,
                                                                      std::string_view,
                                                                      std::string) const;

}  // namespace tovrin

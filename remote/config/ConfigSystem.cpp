/*
 * Passes reads of flight values and tables, and download requests, on to FlightHelper, and relays
 * each OnFlightDownloadedEvent to the listeners of Updated. Awake subscribes to that event and
 * OnDestroy unsubscribes. Returning from a pause can start a new download, but only once Start has
 * run.
 */
#include "remote/config/ConfigSystem.h"

#include "engine/core/Ref.h"
#include "frame/EventCenter.h"
#include "remote/FlightHelper.h"
#include "remote/OnFlightDownloadedEvent.h"

namespace tovrin {
namespace {

/// The operation half of the download subscription's identity.
constexpr int kFlightDownloaded = 1;

}  // namespace

FlightHelper& ConfigSystem::Flight() const {
    return FlightHelper::Instance();
}

// Defined here and not in a header, so other source files can use it only with the types
// instantiated below.
template <class T>
T ConfigSystem::GetFlightValue(std::string_view tableName, std::string_view key,
                               std::string_view column, T defaultValue) const {
    return Flight().GetFlightValue<T>(tableName, key, column, std::move(defaultValue));
}

// A further value type needs its own instantiation in this list; without one, callers in other
// files fail to link.
template bool ConfigSystem::GetFlightValue<bool>(std::string_view, std::string_view,
                                                 std::string_view, bool) const;
template std::int32_t ConfigSystem::GetFlightValue<std::int32_t>(std::string_view, std::string_view,
                                                                 std::string_view,
                                                                 std::int32_t) const;
template std::int64_t ConfigSystem::GetFlightValue<std::int64_t>(std::string_view, std::string_view,
                                                                 std::string_view,
                                                                 std::int64_t) const;
template double ConfigSystem::GetFlightValue<double>(std::string_view, std::string_view,
                                                     std::string_view, double) const;
template float ConfigSystem::GetFlightValue<float>(std::string_view, std::string_view,
                                                   std::string_view, float) const;
template std::string ConfigSystem::GetFlightValue<std::string>(std::string_view, std::string_view,
                                                               std::string_view, std::string) const;

// The caller shares ownership of the table and can read it but not change it through this pointer.
std::shared_ptr<const FlightTableData> ConfigSystem::GetFlightTableData(
    std::string_view tableName) const {
    return Flight().GetFlightTableData(tableName);
}

void ConfigSystem::DownloadServerData() {
    Flight().DownloadFlight(-1);
}

// The owner and kFlightDownloaded identify the callback, not the lambda. That is why OnDestroy can
// build a new one and still remove what Awake registered.
ConfigSystem::UpdatedCallback ConfigSystem::DownloadedHandler() {
    // A weak handle: a system destroyed by an earlier subscriber of the same post is skipped.
    return UpdatedCallback(this, kFlightDownloaded, [self = engine::Ref<ConfigSystem>(this)] {
        if (ConfigSystem* system = self.Get())
            system->HandleFlightDownloaded();
    });
}

void ConfigSystem::Awake() {
    EventCenter::RegisterEvent<OnFlightDownloadedEvent>(DownloadedHandler());
    // Lets OnDestroy skip unregistering when Awake never ran.
    subscribed_ = true;
}

void ConfigSystem::Start() {
    HasStarted_ = true;
}

void ConfigSystem::OnApplicationPause(bool paused) {
    // Acts on the return from a pause, not on its beginning. A resume reported before Start is
    // ignored, and DownloadFlightsOnResume_ can turn the download off.
    if (!paused && HasStarted_ && DownloadFlightsOnResume_)
        DownloadServerData();
}

void ConfigSystem::OnDestroy() {
    if (subscribed_)
        EventCenter::UnregisterEvent<OnFlightDownloadedEvent>(DownloadedHandler());
    subscribed_ = false;
}

// Listeners get no data with the call; they read the values they need again through GetFlightValue
// or GetFlightTableData.
void ConfigSystem::HandleFlightDownloaded() {
    Updated.Invoke();
}

}  // namespace tovrin

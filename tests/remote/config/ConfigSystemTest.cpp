// ConfigSystem's life in a scene: the download notification it passes on as Updated, the
// download when the app returns, and EagerConfigSystem's static front.

#include "remote/config/ConfigSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "frame/EventCenter.h"
#include "remote/OnFlightDownloadedEvent.h"
#include "remote/config/EagerConfigSystem.h"
#include "tests/remote/config/ConfigTestSupport.h"

namespace tovrin::test {
namespace {

// Runs a ConfigSystem inside an engine scene and watches its Updated listeners while events are
// posted and pauses simulated. A posted OnFlightDownloadedEvent travels from EventCenter through
// the system to the listeners before the post returns, so a counter can be checked on the next
// line. Downloads on resume are seen indirectly, through a line in the captured log. The fixture
// starts the engine without registered scenes, so no ConfigSystem exists until a test adds one.
class ConfigSystemTest : public test::ConfigTest {
  protected:
    // The counter's address and 0 identify the callback, so a second Count of the same counter can
    // remove what the first one registered. The counter is captured by reference and must outlive
    // the registration.
    ConfigSystem::UpdatedCallback Count(int& counter) {
        return ConfigSystem::UpdatedCallback(&counter, 0, [&counter] { ++counter; });
    }

    /// The line FlightHelper::DownloadFlight logs when the test environment (which has no
    /// Flight address) makes it give up: the sign that a download was asked for.
    int DownloadRequests() const {
        int count = 0;
        // Counts over the whole log of the test, so the result adds up: after one download a later
        // call still answers 1.
        for (const std::string& line : log_.Texts())
            count += line.find("Download flight failed") != std::string::npos ? 1 : 0;
        return count;
    }
};

TEST_F(ConfigSystemTest, RaisesUpdatedOncePerFinishedDownload) {
    ConfigSystem& system = AddConfigSystem();
    int first = 0;
    int second = 0;
    system.AddUpdatedListener(Count(first));
    system.AddUpdatedListener(Count(second));
    EventCenter::PostEvent<OnFlightDownloadedEvent>();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EventCenter::PostEvent<OnFlightDownloadedEvent>();
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 2);
}

TEST_F(ConfigSystemTest, CallsListenersInOrderAndAsOftenAsTheyWereAdded) {
    ConfigSystem& system = AddConfigSystem();
    std::vector<std::string> calls;
    const ConfigSystem::UpdatedCallback a(&calls, 1, [&calls] { calls.push_back("a"); });
    // Shares its target with `a`; the number 2 is what sets the two apart when one is removed.
    const ConfigSystem::UpdatedCallback b(&calls, 2, [&calls] { calls.push_back("b"); });
    system.AddUpdatedListener(a);
    system.AddUpdatedListener(b);
    system.AddUpdatedListener(a);
    EventCenter::PostEvent<OnFlightDownloadedEvent>();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "a"}));
    calls.clear();
    // From a, b, a this must leave a, b. Taking the first copy would leave b, a, which the check
    // below would catch.
    system.RemoveUpdatedListener(a);
    EventCenter::PostEvent<OnFlightDownloadedEvent>();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"})) << "removal takes the last copy";
    system.RemoveUpdatedListener(a);
    system.RemoveUpdatedListener(b);
    // No copy of `b` is left here, so this removal must change nothing and the count stays 0.
    system.RemoveUpdatedListener(b);
    EXPECT_EQ(system.UpdatedListenerCount(), 0u);
}

TEST_F(ConfigSystemTest, StopsListeningForDownloadsWhenDestroyed) {
    // A baseline rather than 0, so that other subscribers of the event do not disturb the
    // comparison.
    const std::size_t before = EventCenter::SubscriberCount<OnFlightDownloadedEvent>();
    ConfigSystem& system = AddConfigSystem();
    EXPECT_EQ(EventCenter::SubscriberCount<OnFlightDownloadedEvent>(), before + 1);
    int updates = 0;
    system.AddUpdatedListener(Count(updates));
    // `system` dangles after this call, so the checks below go through EventCenter, the counter
    // and the static front.
    engine::DestroyImmediate(system.gameObject());
    EXPECT_EQ(EventCenter::SubscriberCount<OnFlightDownloadedEvent>(), before);
    EventCenter::PostEvent<OnFlightDownloadedEvent>();
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(EagerConfigSystem::Current(), nullptr);
}

TEST_F(ConfigSystemTest, IsSkippedWhenDestroyedByAnEarlierListenerOfTheSameDownload) {
    // `first` subscribes to the download before `second`; a listener of `first` destroys
    // `second` in the middle of the post, whose subscriber list is already taken.
    ConfigSystem& first = AddConfigSystem();
    ConfigSystem& second = AddConfigSystem();
    int updates = 0;
    second.AddUpdatedListener(Count(updates));
    engine::GameObject* victim = &second.gameObject();
    first.AddUpdatedListener(
        ConfigSystem::UpdatedCallback(victim, 0, [victim] { engine::DestroyImmediate(*victim); }));
    EventCenter::PostEvent<OnFlightDownloadedEvent>();
    EXPECT_EQ(updates, 0);
    EventCenter::PostEvent<OnFlightDownloadedEvent>();
    EXPECT_EQ(updates, 0);
}

TEST_F(ConfigSystemTest, DownloadsWhenTheAppReturnsOnlyAfterItsFirstFrame) {
    ConfigSystem& system = AddConfigSystem();
    EXPECT_FALSE(system.HasStarted());
    engine().SimulatePause(true);
    engine().SimulatePause(false);
    EXPECT_EQ(DownloadRequests(), 0) << "resumed before the first frame";

    // The first frame is what turns HasStarted true; from here on a resume asks for a download.
    engine().Step();
    EXPECT_TRUE(system.HasStarted());
    engine().SimulatePause(true);
    EXPECT_EQ(DownloadRequests(), 0) << "pausing downloads nothing";
    engine().SimulatePause(false);
    EXPECT_EQ(DownloadRequests(), 1);

    system.SetDownloadFlightsOnResume(false);
    engine().SimulatePause(true);
    engine().SimulatePause(false);
    // The log still holds the earlier request, so an unchanged 1 means that no new download was
    // asked for.
    EXPECT_EQ(DownloadRequests(), 1) << "switched off";
}

TEST_F(ConfigSystemTest, IsReachedThroughTheSingletonMap) {
    EXPECT_EQ(EagerConfigSystem::Current(), nullptr);
    ConfigSystem& system = AddConfigSystem();
    EXPECT_EQ(EagerConfigSystem::Current(), &system);
}

TEST_F(ConfigSystemTest, RegistersUpdatedCallbacksOnlyWithACurrentSystem) {
    int updates = 0;
    EagerConfigSystem::RegisterUpdatedCallback(Count(updates));
    // Both calls must be dropped, not kept for later: the system added next has to start without
    // listeners.
    EagerConfigSystem::UnregisterUpdatedCallback(Count(updates));
    ConfigSystem& system = AddConfigSystem();
    EXPECT_EQ(system.UpdatedListenerCount(), 0u) << "the earlier registration went nowhere";

    EagerConfigSystem::RegisterUpdatedCallback(Count(updates));
    EventCenter::PostEvent<OnFlightDownloadedEvent>();
    EXPECT_EQ(updates, 1);
    // Passes a newly built callback. It matches the registered one by target and number, since the
    // wrapped functions cannot be compared.
    EagerConfigSystem::UnregisterUpdatedCallback(Count(updates));
    EventCenter::PostEvent<OnFlightDownloadedEvent>();
    EXPECT_EQ(updates, 1);
}

}  // namespace
}  // namespace tovrin::test

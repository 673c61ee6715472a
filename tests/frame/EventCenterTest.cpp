#include "frame/EventCenter.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "frame/FrameEvents.h"

namespace tovrin::test {
namespace {

class PingEvent : public IEvent {};
class DerivedPingEvent : public PingEvent {};
class ScoreEvent : public IEventWithData {
  public:
    int score = 0;
};

/// Records the order of calls made to its members.
struct Recorder {
    std::vector<std::string>* log;
    std::string name;
    void OnPing() { log->push_back(name); }
    void OnScore(ScoreEvent& e) { log->push_back(name + ":" + std::to_string(e.score)); }
};

class EventCenterTest : public ::testing::Test {
  protected:
    engine::Engine engine_;  // the subscribers are its run's

    std::vector<std::string> log_;
    Recorder a_{&log_, "a"};
    Recorder b_{&log_, "b"};
    Recorder c_{&log_, "c"};
};

TEST_F(EventCenterTest, CallbacksRunInRegistrationOrder) {
    EventCenter::RegisterEvent<PingEvent>({&a_, &Recorder::OnPing});
    EventCenter::RegisterEvent<PingEvent>({&b_, &Recorder::OnPing});
    EventCenter::RegisterEvent<PingEvent>({&c_, &Recorder::OnPing});
    EventCenter::PostEvent<PingEvent>();
    EXPECT_EQ(log_, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(EventCenterTest, ACallbackRegisteredTwiceAndUnregisteredOnceIsCalledOncePerPost) {
    EventCenter::RegisterEvent<PingEvent>({&a_, &Recorder::OnPing});
    EventCenter::RegisterEvent<PingEvent>({&a_, &Recorder::OnPing});
    EventCenter::PostEvent<PingEvent>();
    EXPECT_EQ(log_.size(), 2u);
    EventCenter::UnregisterEvent<PingEvent>({&a_, &Recorder::OnPing});
    log_.clear();
    EventCenter::PostEvent<PingEvent>();
    EXPECT_EQ(log_, std::vector<std::string>{"a"});
}

TEST_F(EventCenterTest, UnregisterRemovesTheLastOccurrence) {
    EventCenter::RegisterEvent<PingEvent>({&a_, &Recorder::OnPing});
    EventCenter::RegisterEvent<PingEvent>({&b_, &Recorder::OnPing});
    EventCenter::RegisterEvent<PingEvent>({&a_, &Recorder::OnPing});
    EventCenter::UnregisterEvent<PingEvent>({&a_, &Recorder::OnPing});
    EventCenter::PostEvent<PingEvent>();
    EXPECT_EQ(log_, (std::vector<std::string>{"a", "b"}));
}

TEST_F(EventCenterTest, TheLastUnregisterKeepsTheKeyAndRegisteringAgainWorks) {
    EventCenter::RegisterEvent<PingEvent>({&a_, &Recorder::OnPing});
    EventCenter::UnregisterEvent<PingEvent>({&a_, &Recorder::OnPing});
    EXPECT_TRUE(EventCenter::HasKey<PingEvent>());
    EventCenter::PostEvent<PingEvent>();
    EXPECT_TRUE(log_.empty());
    EventCenter::RegisterEvent<PingEvent>({&b_, &Recorder::OnPing});
    EventCenter::PostEvent<PingEvent>();
    EXPECT_EQ(log_, std::vector<std::string>{"b"});
}

TEST_F(EventCenterTest, PostingOrUnregisteringWithoutSubscribersIsSilent) {
    EventCenter::PostEvent<PingEvent>();
    EventCenter::PostEvent(ScoreEvent{});
    EventCenter::UnregisterEvent<PingEvent>({&a_, &Recorder::OnPing});
    EXPECT_FALSE(EventCenter::HasKey<PingEvent>());
    EXPECT_TRUE(log_.empty());
}

TEST_F(EventCenterTest, EventsWithDataReachTheirCallbacksWithThePostedObject) {
    EventCenter::RegisterEvent<ScoreEvent>({&a_, &Recorder::OnScore});
    ScoreEvent event;
    event.score = 7;
    EventCenter::PostEvent(event);
    EXPECT_EQ(log_, std::vector<std::string>{"a:7"});
}

TEST_F(EventCenterTest, KeysAreExactClassesAndTheTwoMapsNeverMix) {
    EventCenter::RegisterEvent<PingEvent>({&a_, &Recorder::OnPing});
    EventCenter::PostEvent<DerivedPingEvent>();
    EXPECT_TRUE(log_.empty());

    // A data callback of ScoreEvent and a plain callback of a data-less event of the same
    // target are held separately; posting one kind never reaches the other.
    EventCenter::RegisterEvent<ScoreEvent>({&b_, &Recorder::OnScore});
    EventCenter::PostEvent<PingEvent>();
    EXPECT_EQ(log_, std::vector<std::string>{"a"});
    EXPECT_EQ(EventCenter::SubscriberCount<ScoreEvent>(), 1u);
}

TEST_F(EventCenterTest, AFailingCallbackStopsTheDispatchAndReachesThePoster) {
    EventCenter::RegisterEvent<PingEvent>({&a_, &Recorder::OnPing});
    EventCenter::RegisterEvent<PingEvent>(
        EventCallback([] { throw std::runtime_error("subscriber failed"); }));
    EventCenter::RegisterEvent<PingEvent>({&b_, &Recorder::OnPing});
    EXPECT_THROW(EventCenter::PostEvent<PingEvent>(), std::runtime_error);
    EXPECT_EQ(log_, std::vector<std::string>{"a"});
    EXPECT_EQ(EventCenter::SubscriberCount<PingEvent>(), 3u);
}

TEST_F(EventCenterTest, ChangesDuringADispatchAffectOnlyLaterPosts) {
    // b unregisters c and registers a while the post runs: c is still called this time,
    // a is not; the next post sees the new list.
    const EventCallback removeCAddA(&b_, 0, [this] {
        log_.push_back("b");
        EventCenter::UnregisterEvent<PingEvent>({&c_, &Recorder::OnPing});
        EventCenter::RegisterEvent<PingEvent>({&a_, &Recorder::OnPing});
    });
    EventCenter::RegisterEvent<PingEvent>(removeCAddA);
    EventCenter::RegisterEvent<PingEvent>({&c_, &Recorder::OnPing});
    EventCenter::PostEvent<PingEvent>();
    EXPECT_EQ(log_, (std::vector<std::string>{"b", "c"}));
    EventCenter::UnregisterEvent<PingEvent>(removeCAddA);
    log_.clear();
    EventCenter::PostEvent<PingEvent>();
    EXPECT_EQ(log_, std::vector<std::string>{"a"});
}

TEST_F(EventCenterTest, AppPauseEventCarriesTheFlag) {
    std::vector<bool> flags;
    EventCenter::RegisterEvent<AppPauseEvent>(EventCallbackWithData<AppPauseEvent>(
        [&](AppPauseEvent& e) { flags.push_back(e.isPaused); }));
    EventCenter::PostEvent(AppPauseEvent(true));
    EventCenter::PostEvent(AppPauseEvent(false));
    EXPECT_EQ(flags, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace tovrin::test

#include "frame/ObservingSystem.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace tovrin::test {
namespace {

class LandedEvent : public ObservableBase<LandedEvent> {
  public:
    int platform = 0;
};

class DerivedLandedEvent : public LandedEvent {};

/// Counts how many instances were disposed, to see NotifyObservers() clean up.
class DisposableEvent : public ObservableBase<DisposableEvent> {
  public:
    static inline int disposed = 0;
    void Dispose() override { ++disposed; }
};

struct Watcher {
    std::vector<std::string>* log;
    std::string name;
    void OnLanded(LandedEvent& e) { log->push_back(name + std::to_string(e.platform)); }
    void RemoveSelf(LandedEvent&) {
        log->push_back(name);
        LandedEvent::RemoveObserver({this, &Watcher::RemoveSelf});
    }
};

class ObservingSystemTest : public ::testing::Test {
  protected:
    engine::Engine engine_;  // the observers are its run's

    std::vector<std::string> log_;
    Watcher a_{&log_, "a"};
    Watcher b_{&log_, "b"};
};

TEST_F(ObservingSystemTest, ObserversGetTheEventInOrder) {
    LandedEvent::AddObserver({&a_, &Watcher::OnLanded});
    LandedEvent::AddObserver({&b_, &Watcher::OnLanded});
    LandedEvent event;
    event.platform = 3;
    LandedEvent::NotifyObservers(event);
    EXPECT_EQ(log_, (std::vector<std::string>{"a3", "b3"}));
}

TEST_F(ObservingSystemTest, RemovingTheLastObserverRemovesTheKey) {
    LandedEvent::AddObserver({&a_, &Watcher::OnLanded});
    LandedEvent::AddObserver({&a_, &Watcher::OnLanded});
    LandedEvent::RemoveObserver({&a_, &Watcher::OnLanded});
    EXPECT_TRUE(ObservingSystem::HasKey<LandedEvent>());
    LandedEvent::RemoveObserver({&a_, &Watcher::OnLanded});
    EXPECT_FALSE(ObservingSystem::HasKey<LandedEvent>());
    LandedEvent::RemoveObserver({&a_, &Watcher::OnLanded});  // silent
    LandedEvent::NotifyObservers();
    EXPECT_TRUE(log_.empty());
}

TEST_F(ObservingSystemTest, AnObserverThatRemovesItselfIsNotCalledNextTimeAndOthersStillRun) {
    LandedEvent::AddObserver({&a_, &Watcher::RemoveSelf});
    LandedEvent::AddObserver({&b_, &Watcher::OnLanded});
    LandedEvent::NotifyObservers();
    EXPECT_EQ(log_, (std::vector<std::string>{"a", "b0"}));
    log_.clear();
    LandedEvent::NotifyObservers();
    EXPECT_EQ(log_, std::vector<std::string>{"b0"});
}

TEST_F(ObservingSystemTest, ADerivedEventDoesNotReachObserversOfItsBase) {
    LandedEvent::AddObserver({&a_, &Watcher::OnLanded});
    DerivedLandedEvent derived;
    ObservingSystem::NotifyObservers(derived);
    EXPECT_TRUE(log_.empty());
}

TEST_F(ObservingSystemTest, NotifyWithoutArgumentsDisposesTheEventEvenWhenAnObserverFails) {
    DisposableEvent::disposed = 0;
    DisposableEvent::NotifyObservers();
    EXPECT_EQ(DisposableEvent::disposed, 1);

    bool laterCalled = false;
    DisposableEvent::AddObserver(
        ObserverAction<DisposableEvent>([](DisposableEvent&) { throw std::logic_error("x"); }));
    DisposableEvent::AddObserver(
        ObserverAction<DisposableEvent>([&](DisposableEvent&) { laterCalled = true; }));
    EXPECT_THROW(DisposableEvent::NotifyObservers(), std::logic_error);
    EXPECT_EQ(DisposableEvent::disposed, 2);
    EXPECT_FALSE(laterCalled);
}

TEST_F(ObservingSystemTest, ABuiltEventIsDisposedOnlyAfterEveryObserverSawIt) {
    DisposableEvent::disposed = 0;
    std::vector<int> disposedWhenSeen;
    for (int i = 0; i < 2; ++i) {
        DisposableEvent::AddObserver(ObserverAction<DisposableEvent>(
            [&](DisposableEvent&) { disposedWhenSeen.push_back(DisposableEvent::disposed); }));
    }
    DisposableEvent event;
    DisposableEvent::NotifyAndDispose(event);
    EXPECT_EQ(disposedWhenSeen, (std::vector<int>{0, 0}));
    EXPECT_EQ(DisposableEvent::disposed, 1);
}

}  // namespace
}  // namespace tovrin::test

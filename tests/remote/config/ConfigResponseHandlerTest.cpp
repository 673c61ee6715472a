// ConfigResponseHandler: passing a new flight on to the components of its object.

#include "remote/config/ConfigResponseHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "frame/BehaviorBase.h"
#include "frame/EventCenter.h"
#include "frame/SingletonMap.h"
#include "remote/OnFlightDownloadedEvent.h"
#include "remote/config/EagerConfigSystem.h"
#include "remote/config/IConfigResponseHandler.h"
#include "tests/remote/config/ConfigTestSupport.h"

namespace tovrin::test {
namespace {

/// Records every update it is told about in a shared journal.
class RecordingHandler : public BehaviorBase, public IConfigResponseHandler {
  public:
    // The journal is held by reference, so several handlers write into one list and their order
    // can be compared. It has to outlive them.
    RecordingHandler(std::vector<std::string>& journal, std::string name)
        : journal_(journal), name_(std::move(name)) {}
    void OnConfigUpdated() override { journal_.push_back(name_); }

  private:
    std::vector<std::string>& journal_;
    std::string name_;
};

/// Not a handler: must be left alone.
class Bystander : public BehaviorBase {};

/// A handler that destroys another object when told about an update.
class DestroyingHandler : public BehaviorBase, public IConfigResponseHandler {
  public:
    explicit DestroyingHandler(engine::GameObject& target) : target_(&target) {}
    void OnConfigUpdated() override {
        // A second update finds no target any more and does nothing.
        if (engine::GameObject* target = target_.Get())
            engine::DestroyImmediate(*target);
    }

  private:
    engine::Ref<engine::GameObject> target_;
};

/// A handler that destroys a component (set after construction) when told about an update.
class ComponentDestroyingHandler : public BehaviorBase, public IConfigResponseHandler {
  public:
    void OnConfigUpdated() override {
        if (engine::Component* target = target_.Get())
            engine::DestroyImmediate(*target);
    }
    // Set from outside because the target is added to the object after this handler, and so does
    // not exist yet when this one is built.
    engine::Ref<engine::Component> target_;
};

class ConfigResponseHandlerTest : public test::ConfigTest {
  protected:
    // The tests read the journal straight after this call, so they rely on handlers being told
    // before the post returns.
    void PostDownload() { EventCenter::PostEvent<OnFlightDownloadedEvent>(); }

    std::vector<std::string> journal_;
};

// The ConfigResponseHandler sits between the two recorders, so the result shows that components
// before and after it are told. The other object has a recorder but no ConfigResponseHandler, and
// hears nothing.
TEST_F(ConfigResponseHandlerTest, TellsEveryHandlerOfItsObjectInComponentOrder) {
    AddConfigSystem();
    engine::GameObject& player = engine::GameObject::Create("Player");
    player.AddComponent<RecordingHandler>(journal_, "movement");
    player.AddComponent<Bystander>();
    player.AddComponent<ConfigResponseHandler>();
    player.AddComponent<RecordingHandler>(journal_, "skin");
    engine::GameObject& other = engine::GameObject::Create("Other");
    other.AddComponent<RecordingHandler>(journal_, "elsewhere");

    PostDownload();
    EXPECT_EQ(journal_, (std::vector<std::string>{"movement", "skin"}));
}

// Follows one subscription through its life: enabling joins the system, disabling leaves it,
// enabling again rejoins, and destroying the object leaves it for good.
TEST_F(ConfigResponseHandlerTest, ListensOnlyWhileEnabled) {
    ConfigSystem& system = AddConfigSystem();
    engine::GameObject& player = engine::GameObject::Create("Player");
    player.AddComponent<RecordingHandler>(journal_, "movement");
    ConfigResponseHandler& handler = player.AddComponent<ConfigResponseHandler>();
    EXPECT_EQ(handler.SubscribedSystem(), &system);
    EXPECT_EQ(system.UpdatedListenerCount(), 1u);

    handler.SetEnabled(false);
    EXPECT_EQ(system.UpdatedListenerCount(), 0u);
    PostDownload();
    EXPECT_TRUE(journal_.empty());

    handler.SetEnabled(true);
    PostDownload();
    // One entry, not two: the download that came while the handler was disabled is not made up for
    // later.
    EXPECT_EQ(journal_, (std::vector<std::string>{"movement"}));

    // The handler is enabled at this point, so destruction itself has to end the subscription.
    engine::DestroyImmediate(player);
    EXPECT_EQ(system.UpdatedListenerCount(), 0u);
}

// The system is looked up when the handler is enabled and not again later. A system therefore has
// to be registered before the objects that listen to it, or they must be disabled and enabled
// again.
TEST_F(ConfigResponseHandlerTest, MissesASystemThatAppearsAfterItWasEnabled) {
    engine::GameObject& player = engine::GameObject::Create("Player");
    player.AddComponent<RecordingHandler>(journal_, "movement");
    ConfigResponseHandler& handler = player.AddComponent<ConfigResponseHandler>();
    EXPECT_EQ(handler.SubscribedSystem(), nullptr);
    AddConfigSystem();
    PostDownload();
    EXPECT_TRUE(journal_.empty());
}

TEST_F(ConfigResponseHandlerTest, LeavesItsSystemEvenWhenTheSystemIsNoLongerRegistered) {
    // The singleton map drops a type's whole list when any of its registrations goes; the
    // handler must still leave the system it joined, or that system would call a destroyed
    // handler on the next download.
    ConfigSystem& system = AddConfigSystem();
    engine::GameObject& player = engine::GameObject::Create("Player");
    player.AddComponent<RecordingHandler>(journal_, "movement");
    player.AddComponent<ConfigResponseHandler>();
    // Only the registration goes; the system object lives on, which is why the reference to it can
    // still be used below.
    SingletonMap::Clear();
    ASSERT_EQ(EagerConfigSystem::Current(), nullptr);

    engine::DestroyImmediate(player);
    EXPECT_EQ(system.UpdatedListenerCount(), 0u);
    // The system still receives the event, so a subscription left behind would show here as a call
    // into the destroyed handler.
    PostDownload();
    EXPECT_TRUE(journal_.empty());
}

// Handlers may destroy other listeners while a download is being passed on, so the round must cope
// with a subscriber that vanishes before its turn.
TEST_F(ConfigResponseHandlerTest, SkipsHandlersDestroyedByAnEarlierOne) {
    AddConfigSystem();
    engine::GameObject& victim = engine::GameObject::Create("Victim");
    victim.AddComponent<RecordingHandler>(journal_, "victim");
    victim.AddComponent<ConfigResponseHandler>();
    engine::GameObject& killer = engine::GameObject::Create("Killer");
    // Subscribed after the victim's handler, so move the victim's subscription behind it.
    killer.AddComponent<DestroyingHandler>(victim);
    killer.AddComponent<ConfigResponseHandler>();
    ConfigResponseHandler* victimHandler = victim.GetComponent<ConfigResponseHandler>();
    // Leaving and rejoining puts the victim at the end of the listeners. The order changes from
    // victim, killer to killer, victim; without this the victim would be told first and the
    // journal would not be empty.
    victimHandler->SetEnabled(false);
    victimHandler->SetEnabled(true);

    PostDownload();
    EXPECT_TRUE(journal_.empty()) << "the victim went before its turn";
}

// The same danger within one object: the component order is destroyer, ConfigResponseHandler,
// "destroyed", "kept". The third is gone before its turn, and "kept" in the journal shows that the
// walk goes on past the gap.
TEST_F(ConfigResponseHandlerTest, SkipsComponentsDestroyedByAnEarlierHandlerOfTheSameObject) {
    AddConfigSystem();
    engine::GameObject& player = engine::GameObject::Create("Player");
    auto& destroyer = player.AddComponent<ComponentDestroyingHandler>();
    player.AddComponent<ConfigResponseHandler>();
    destroyer.target_ = &player.AddComponent<RecordingHandler>(journal_, "destroyed");
    player.AddComponent<RecordingHandler>(journal_, "kept");
    PostDownload();
    EXPECT_EQ(journal_, (std::vector<std::string>{"kept"}));
}

}  // namespace
}  // namespace tovrin::test

// The gameplay environment: systems initialised strictly one after another, the app-launch
// hand-off after the last, pause and resume only once initialised.

#include "gameplay/environment/GameplayEnvironment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/AppLaunchTransitionUIController.h"
#include "frame/IAnimatorTrigger.h"
#include "frame/SingletonInstance.h"
#include "tests/gameplay/player/BirdTestSupport.h"

namespace tovrin::test {
namespace {

using Journal = std::vector<std::string>;

/// A system that writes its calls into a journal and reports done at once unless told to wait.
class RecordingSystem : public GameplaySystem {
  public:
    // With reportAtOnce false the system stays uninitialised until the test calls
    // DoneInitialization itself, which lets a test look at the environment while it is still
    // waiting.
    RecordingSystem(Journal& journal, std::string name, bool reportAtOnce = true)
        : journal_(&journal), name_(std::move(name)), reportAtOnce_(reportAtOnce) {}

    // The base Init comes first because it gives the system its environment. The journal entry
    // must precede DoneInitialization: that call starts the next system's Init before it returns,
    // so writing afterwards would put "b.Init" ahead of "a.Init".
    void Init(GameplayEnvironment& environment) override {
        GameplaySystem::Init(environment);
        journal_->push_back(name_ + ".Init");
        if (reportAtOnce_)
            DoneInitialization();
    }
    void OnPause() override { journal_->push_back(name_ + ".OnPause"); }
    void OnResume() override { journal_->push_back(name_ + ".OnResume"); }

  private:
    Journal* journal_;
    std::string name_;
    bool reportAtOnce_;
};

// A type of its own that is still a RecordingSystem, so a lookup for the base type matches both
// and has to choose by list order.
class OtherSystem : public RecordingSystem {
    using RecordingSystem::RecordingSystem;
};

class GameplayEnvironmentTest : public test::BirdTest {
  protected:
    // The cover, with its controller registered as a singleton, is built before the environment,
    // so the hand-off finds a controller whose animator writes down its triggers.
    void SetUp() override {
        BirdTest::SetUp();
        engine::GameObject& cover = engine::GameObject::Create("TransitionCover");
        auto& controller = cover.AddComponent<AppLaunchTransitionUIController>();
        animator_ = &cover.AddComponent<RecordingAnimator>();
        controller.Animator_ = animator_;
        SingletonInstance::RegisterOnObject(controller, false);
        environment_ =
            &engine::GameObject::Create("GameplayEnvironment").AddComponent<GameplayEnvironment>();
    }

    // Adds the component and lists it in Systems. The order of the AddSystem calls is therefore
    // the order of initialisation, of pause and of resume.
    RecordingSystem& AddSystem(const std::string& name, bool reportAtOnce = true) {
        auto& system =
            environment_->gameObject().AddComponent<RecordingSystem>(journal_, name, reportAtOnce);
        environment_->Systems.emplace_back(&system);
        return system;
    }

    /// Whether the launch hand-off has faded the cover out.
    bool HandedOff() const { return animator_->Triggers() == std::vector<std::string>{"out"}; }

    // One journal shared by the systems, so the order of calls between different systems can be
    // compared and not just the calls of one.
    Journal journal_;
    GameplayEnvironment* environment_ = nullptr;
    // HandedOff compares the whole trigger list with a single "out", so a second hand-off would
    // make it false just as a missing one does.
    RecordingAnimator* animator_ = nullptr;
};

TEST_F(GameplayEnvironmentTest, SystemsAreInitialisedOneAfterAnotherEachWaitingForThePrevious) {
    RecordingSystem& first = AddSystem("first", false);
    RecordingSystem& second = AddSystem("second", false);
    AddSystem("third");
    Step();
    EXPECT_EQ(journal_, (Journal{"first.Init"}));
    EXPECT_EQ(first.Environment(), environment_);
    EXPECT_EQ(second.Environment(), nullptr) << "not before the first has reported";
    Step(3);
    EXPECT_EQ(journal_.size(), 1u) << "nothing moves on while the first waits";

    // The second system's Init runs inside this call; no frame has to pass between the report and
    // the next system.
    first.DoneInitialization();
    EXPECT_EQ(journal_, (Journal{"first.Init", "second.Init"}));
    EXPECT_FALSE(environment_->IsInitialized());
    EXPECT_FALSE(HandedOff());

    // The third system reports inside its own Init, so this one call starts it, finishes the chain
    // and triggers the hand-off.
    second.DoneInitialization();
    EXPECT_EQ(journal_, (Journal{"first.Init", "second.Init", "third.Init"}));
    EXPECT_TRUE(environment_->IsInitialized());
    EXPECT_TRUE(HandedOff()) << "the cover fades out once, after the last system";
    EXPECT_TRUE(environment_->SystemInitializationQueue().empty());
}

// No system means no report that could complete the chain: one frame is enough to become
// initialised, yet the cover stays as it was.
TEST_F(GameplayEnvironmentTest, AnEmptySystemListIsInitialisedAtOnceWithoutTheHandOff) {
    Step();
    EXPECT_TRUE(environment_->IsInitialized());
    EXPECT_FALSE(HandedOff());
}

TEST_F(GameplayEnvironmentTest, ASystemThatNeverReportsStopsEveryLaterSystem) {
    AddSystem("first");
    AddSystem("stuck", false);
    AddSystem("later");
    Step(10);
    EXPECT_EQ(journal_, (Journal{"first.Init", "stuck.Init"}));
    EXPECT_FALSE(environment_->IsInitialized());
    // A system leaves the queue when its turn starts and not when it reports. "first" and "stuck"
    // are both out, so of the three entries just "later" remains.
    EXPECT_EQ(environment_->SystemInitializationQueue().size(), 1u);
    EXPECT_FALSE(HandedOff());
}

// Each Init reports before it returns, so the calls nest: c.Init runs within b's report, which
// runs within a's. The hand-off must still happen once and not again as the nested calls unwind.
TEST_F(GameplayEnvironmentTest, SystemsReportingInsideInitChainToTheEndWithOneHandOff) {
    AddSystem("a");
    AddSystem("b");
    AddSystem("c");
    Step();
    EXPECT_EQ(journal_, (Journal{"a.Init", "b.Init", "c.Init"}));
    EXPECT_TRUE(environment_->IsInitialized());
    EXPECT_TRUE(HandedOff());
}

TEST_F(GameplayEnvironmentTest, MissingEntriesAreSkippedInInitialisationAndPause) {
    AddSystem("a");
    environment_->Systems.emplace_back();  // an entry never set
    RecordingSystem& gone = AddSystem("gone");
    // Unlike the empty entry above, this one pointed at a live system when it was listed. Both
    // kinds of missing entry must be passed over without stopping the chain.
    engine::DestroyImmediate(gone);
    AddSystem("b");
    Step();
    EXPECT_EQ(journal_, (Journal{"a.Init", "b.Init"}));
    EXPECT_TRUE(environment_->IsInitialized());
    // Empties the journal so that the next comparison sees the pause calls alone.
    journal_.clear();
    engine_->SimulatePause(true);
    EXPECT_EQ(journal_, (Journal{"a.OnPause", "b.OnPause"}));
}

// The gate is the environment's state and not that of the single system: "ready" has finished its
// own initialisation and still hears nothing while "waiting" holds up the environment.
TEST_F(GameplayEnvironmentTest, PauseBeforeInitialisationReachesNoSystem) {
    AddSystem("ready");
    RecordingSystem& waiting = AddSystem("waiting", false);
    Step();
    journal_.clear();
    engine_->SimulatePause(true);
    engine_->SimulatePause(false);
    EXPECT_TRUE(journal_.empty());

    // The last outstanding report completes the environment, and from here on pause and resume
    // reach both systems in list order.
    waiting.DoneInitialization();
    journal_.clear();
    engine_->SimulatePause(true);
    engine_->SimulatePause(false);
    EXPECT_EQ(journal_,
              (Journal{"ready.OnPause", "waiting.OnPause", "ready.OnResume", "waiting.OnResume"}));
}

// No frame is stepped, so Init has not run; reporting and the guard against a second report work
// on the system alone.
TEST_F(GameplayEnvironmentTest, DoneInitializationReportsOnlyOnce) {
    RecordingSystem& system = AddSystem("once", false);
    int reports = 0;
    system.Initialized.Subscribe([&reports](GameplaySystem&) { ++reports; });
    system.DoneInitialization();
    system.DoneInitialization();
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(system.IsInitialized());
}

// The environment reacts to the system whose turn it is. A report from a later one neither starts
// that system's Init nor stands in for the report still awaited.
TEST_F(GameplayEnvironmentTest, AReportBeforeItsTurnDoesNotAdvanceTheQueue) {
    AddSystem("first", false);
    RecordingSystem& early = AddSystem("early", false);
    Step();
    early.DoneInitialization();
    EXPECT_EQ(journal_, (Journal{"first.Init"})) << "the environment waits for the first";
}

TEST_F(GameplayEnvironmentTest, GetGameplaySystemFindsTheFirstOfAType) {
    EXPECT_EQ(environment_->GetGameplaySystem<RecordingSystem>(), nullptr);
    RecordingSystem& recording = AddSystem("recording", false);
    // Listed after the plain RecordingSystem. The base type lookup must return the earlier entry,
    // while the lookup for OtherSystem must pass over that entry because its type does not match.
    auto& other = environment_->gameObject().AddComponent<OtherSystem>(journal_, "other");
    environment_->Systems.emplace_back(&other);
    EXPECT_EQ(environment_->GetGameplaySystem<RecordingSystem>(), &recording);
    EXPECT_EQ(environment_->GetGameplaySystem<OtherSystem>(), &other);
}

}  // namespace
}  // namespace tovrin::test

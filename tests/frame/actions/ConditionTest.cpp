/*
 * Tests conditions that run a list of actions when something fires them. ExecuteAllActions starts
 * a chain as a routine, which runs the actions one by one, passes each the firing object and waits
 * for it to end before the next. Flags on the condition decide whether it may fire again, and
 * disabling it stops the chain and normally clears them. Most tests fire a condition by hand and
 * read the order of events from a shared journal; the last group drives conditions through real
 * physics contacts, where timing depends on the frame length.
 */
#include "frame/actions/ConditionBase.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "frame/QoDebug.h"
#include "frame/actions/PhysicsCollisionCondition.h"
#include "frame/actions/PhysicsConditionArea.h"
#include "tests/frame/FrameTestSupport.h"

namespace tovrin::test {
namespace {

using Journal = std::vector<std::string>;

/// Writes "<name>(<other>)" when it runs, waits `frames` frames, then reports `result`.
class JournalAction : public ActionBase {
  public:
    // With frames at 0 the action finishes within the call that starts the chain, so a test can
    // check the journal without running a frame.
    JournalAction(std::shared_ptr<Journal> journal, std::string name, int frames = 0,
                  bool result = true)
        : journal_(std::move(journal)), name_(std::move(name)), frames_(frames), result_(result) {}

    engine::Routine ExecuteAction(engine::Ref<engine::GameObject> other) override {
        // Written before any wait, so an entry proves that the action started, not that it
        // finished. A firing object that is gone is written as none.
        journal_->push_back(name_ + "(" + (other ? other->name() : std::string("none")) + ")");
        for (int i = 0; i < frames_; ++i) co_await engine::NextFrame{};
        SetResult(result_);
    }
    int initCount = 0;
    std::string ownerName;

  protected:
    // Keeps the owner's name and a call count, which show that Owner is set before initialisation
    // and that repeated chains don't initialise again.
    void InitImpl() override {
        ++initCount;
        ownerName = Owner ? Owner->name() : "";
    }

  private:
    std::shared_ptr<Journal> journal_;
    std::string name_;
    int frames_;
    bool result_;
};

class ThrowingAction : public ActionBase {
  public:
    engine::Routine ExecuteAction(engine::Ref<engine::GameObject> /*other*/) override {
        throw std::runtime_error("action broke");
        // Never reached, but it makes the function a coroutine. Without it the throw would come
        // from a plain call and not from inside a running routine.
        co_return;
    }
};

/// Deactivates its owner, as an object that gives itself back to its pool does.
class DeactivateOwnerAction : public ActionBase {
  public:
    engine::Routine ExecuteAction(engine::Ref<engine::GameObject> /*other*/) override {
        // Deactivating the owner also disables the condition whose chain is running this action,
        // so the chain is stopped from within.
        Owner->SetActive(false);
        co_return;
    }
};

/// A condition fired by hand (the physics kinds are tested below with real contacts).
class ManualCondition : public ConditionBase {};

class ConditionTest : public test::FrameTest {
  protected:
    ManualCondition& MakeCondition() {
        return engine::GameObject::Create("Platform").AddComponent<ManualCondition>();
    }
    // Makes a new tagged object on each call, so a test that fires twice with Player() uses two
    // different birds.
    engine::GameObject& Player() {
        engine::GameObject& player = engine::GameObject::Create("Bird");
        player.SetTag("Player");
        return player;
    }
    // Shared with the actions, which live in the engine. The engine belongs to the base fixture
    // and is destroyed after this member, so the actions may need the journal for longer than the
    // fixture holds it.
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
};

TEST_F(ConditionTest, ActionsRunInListOrderWithTheFiringObjectAndAreInitialisedOnce) {
    ManualCondition& condition = MakeCondition();
    auto& first = condition.AddAction<JournalAction>(journal, "first");
    // An empty slot in the list must be passed over without ending the chain.
    condition.Actions_.push_back(nullptr);
    auto& skipped = condition.AddAction<JournalAction>(journal, "skipped");
    // An action switched off is not even initialised, as the check on IsInitialized shows.
    skipped.Execute = false;
    condition.AddAction<JournalAction>(journal, "second");
    engine::GameObject& bird = Player();

    condition.ExecuteAllActions(&bird);
    condition.ExecuteAllActions(&bird);

    EXPECT_EQ(*journal, (Journal{"first(Bird)", "second(Bird)", "first(Bird)", "second(Bird)"}));
    EXPECT_EQ(first.initCount, 1);
    // Owner is the object that carries the condition; the firing object is a different one and
    // arrives as the argument.
    EXPECT_EQ(first.ownerName, "Platform");
    EXPECT_FALSE(skipped.IsInitialized());
    EXPECT_TRUE(condition.AlreadyHappened());
}

TEST_F(ConditionTest, AChainWaitsForEachActionAndDropsCallsWhileItRuns) {
    ManualCondition& condition = MakeCondition();
    condition.AddAction<JournalAction>(journal, "slow", /*frames=*/2);
    condition.AddAction<JournalAction>(journal, "after");
    engine::GameObject& bird = Player();

    condition.ExecuteAllActions(&bird);
    EXPECT_TRUE(condition.IsExecuting());
    condition.ExecuteAllActions(&bird);  // dropped
    EXPECT_EQ(*journal, Journal{"slow(Bird)"});
    // The action asked for two frames. The first only brings it to its second wait, and in the
    // next it ends and the following action starts in that same frame.
    engine().RunFrames(1);
    EXPECT_EQ(*journal, Journal{"slow(Bird)"});
    engine().RunFrames(1);
    // The call made in the middle was dropped and not queued, or a second slow entry would follow.
    EXPECT_EQ(*journal, (Journal{"slow(Bird)", "after(Bird)"}));
    EXPECT_FALSE(condition.IsExecuting());
}

TEST_F(ConditionTest, AOneShotConditionFiresOnceUntilDisabledAndEnabledAgain) {
    ManualCondition& condition = MakeCondition();
    condition.HappenOnlyOnce_ = true;
    condition.AddAction<JournalAction>(journal, "once");
    engine::GameObject& bird = Player();

    condition.ExecuteAllActions(&bird);
    condition.ExecuteAllActions(&bird);
    EXPECT_EQ(journal->size(), 1u);

    // Switching the object off disables the condition, which clears its spent state. Switching it
    // on again would not be enough without that.
    condition.gameObject().SetActive(false);
    condition.gameObject().SetActive(true);
    condition.ExecuteAllActions(&bird);
    EXPECT_EQ(journal->size(), 2u);
}

TEST_F(ConditionTest, AOneShotConditionThatDisablesItselfIsArmedAgainWhenReactivated) {
    ManualCondition& condition = MakeCondition();
    condition.HappenOnlyOnce_ = true;
    condition.AddAction<JournalAction>(journal, "picked");
    condition.AddAction<DeactivateOwnerAction>();
    condition.AddAction<JournalAction>(journal, "after");
    engine::GameObject& bird = Player();

    condition.ExecuteAllActions(&bird);
    // The chain stops at the second action, so the third never writes its entry.
    EXPECT_EQ(*journal, Journal{"picked(Bird)"});
    // The reset made by disabling must be the last word. If the chain still marked the condition
    // as happened afterwards, a pooled object would come back unable to fire.
    EXPECT_FALSE(condition.AlreadyHappened());
    EXPECT_FALSE(condition.IsExecuting());

    condition.gameObject().SetActive(true);  // spawned again
    condition.ExecuteAllActions(&bird);
    EXPECT_EQ(*journal, (Journal{"picked(Bird)", "picked(Bird)"}));
}

TEST_F(ConditionTest, WithoutResetOnDisableAOneShotConditionStaysSpent) {
    ManualCondition& condition = MakeCondition();
    condition.HappenOnlyOnce_ = true;
    // With this off, a trip through inactive and active leaves the spent mark in place, and only
    // an explicit ResetState arms the condition again.
    condition.ResetStateOnDisable_ = false;
    condition.AddAction<JournalAction>(journal, "once");
    engine::GameObject& bird = Player();
    condition.ExecuteAllActions(&bird);
    condition.gameObject().SetActive(false);
    condition.gameObject().SetActive(true);
    condition.ExecuteAllActions(&bird);
    EXPECT_EQ(journal->size(), 1u);
    condition.ResetState();
    condition.ExecuteAllActions(&bird);
    EXPECT_EQ(journal->size(), 2u);
}

TEST_F(ConditionTest, AnObjectWithoutTheFilterTagRunsNothingAndDoesNotCountAsHappened) {
    ManualCondition& condition = MakeCondition();
    // The filter tag keeps its default, which matches the bird's Player tag but not the untagged
    // stone.
    condition.FilterByTag_ = true;
    condition.HappenOnlyOnce_ = true;
    condition.AddAction<JournalAction>(journal, "hit");
    engine::GameObject& stone = engine::GameObject::Create("Stone");

    condition.ExecuteAllActions(&stone);
    // No firing object at all is turned away by the filter too.
    condition.ExecuteAllActions(nullptr);
    EXPECT_TRUE(journal->empty());
    EXPECT_FALSE(condition.AlreadyHappened());
    EXPECT_FALSE(condition.IsExecuting());

    engine::GameObject& bird = Player();
    // The condition is one-shot, so this call works only if neither rejected call used it up.
    condition.ExecuteAllActions(&bird);
    EXPECT_EQ(*journal, Journal{"hit(Bird)"});
}

TEST_F(ConditionTest, AFailedActionInterruptsOnlyWhenAskedAndLeavesTheConditionArmed) {
    struct Row {
        bool interruptOnError;
        Journal expected;
        bool happened;
        bool customInvoked;
    };
    // An action reports failure with a false result. In the first row that is ignored: the next
    // action runs, the custom actions are invoked and the condition is spent. In the second row
    // the chain ends at once, so none of the three happens and a one-shot condition can try again.
    const Row rows[] = {
        {false, {"fails(Bird)", "next(Bird)"}, true, true},
        {true, {"fails(Bird)"}, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.interruptOnError ? "interrupt on error" : "carry on");
        // The journal is shared by both rows, while the condition and the log capture are new in
        // each, so nothing from the first row can satisfy a check in the second.
        journal->clear();
        ManualCondition& condition = MakeCondition();
        condition.InterruptOnError_ = row.interruptOnError;
        condition.HappenOnlyOnce_ = true;
        condition.UseCustomActions_ = true;
        bool customInvoked = false;
        condition.CustomActions_.Subscribe([&customInvoked] { customInvoked = true; });
        condition.AddAction<JournalAction>(journal, "fails", 0, /*result=*/false);
        condition.AddAction<JournalAction>(journal, "next");
        QoDebugCapture logged;
        condition.ExecuteAllActions(&Player());
        EXPECT_EQ(*journal, row.expected);
        EXPECT_EQ(condition.AlreadyHappened(), row.happened);
        EXPECT_EQ(customInvoked, row.customInvoked);
        EXPECT_EQ(logged.Contains(ConditionBase::INTERRUPTED_WARNING), row.interruptOnError);
        EXPECT_FALSE(condition.IsExecuting());
    }
}

TEST_F(ConditionTest, CustomActionsRunOnlyWhenSwitchedOn) {
    ManualCondition& condition = MakeCondition();
    int invoked = 0;
    condition.CustomActions_.Subscribe([&invoked] { ++invoked; });
    // The switch is off by default, so having a subscriber is not enough.
    condition.ExecuteAllActions(&Player());
    EXPECT_EQ(invoked, 0);
    condition.UseCustomActions_ = true;
    condition.ExecuteAllActions(&Player());
    EXPECT_EQ(invoked, 1);
}

TEST_F(ConditionTest, DisablingStopsARunningChainAndAllowsANewOne) {
    ManualCondition& condition = MakeCondition();
    condition.AddAction<JournalAction>(journal, "slow", 3);
    condition.AddAction<JournalAction>(journal, "never");
    condition.ExecuteAllActions(&Player());
    condition.SetEnabled(false);
    EXPECT_FALSE(condition.IsExecuting());
    // Five frames are more than the three the action waits for, so a chain that had survived would
    // have written its next entry by now.
    engine().RunFrames(5);
    EXPECT_EQ(*journal, Journal{"slow(Bird)"});
    condition.SetEnabled(true);
    condition.ExecuteAllActions(&Player());
    // The second entry is another slow(Bird): the new chain starts from the first action and
    // doesn't resume the old one.
    EXPECT_EQ(journal->size(), 2u);
}

TEST_F(ConditionTest, AFailureRaisedInsideAnActionLeavesTheChainMarkedRunningUntilDisabled) {
    ManualCondition& condition = MakeCondition();
    condition.AddAction<ThrowingAction>();
    condition.AddAction<JournalAction>(journal, "after");
    condition.ExecuteAllActions(&Player());
    // A throw is not the same as a false result. It ends the routine before the chain can clear
    // its running mark, so later actions are lost and new calls would be dropped until disabling
    // clears the mark.
    EXPECT_TRUE(condition.IsExecuting());
    EXPECT_TRUE(journal->empty());
    EXPECT_TRUE(log_.Contains("action broke"));
    condition.SetEnabled(false);
    condition.SetEnabled(true);
    EXPECT_FALSE(condition.IsExecuting());
}

TEST_F(ConditionTest, ADisabledConditionIgnoresCallsInsteadOfStickingInTheRunningState) {
    ManualCondition& condition = MakeCondition();
    condition.AddAction<JournalAction>(journal, "hit");
    condition.SetEnabled(false);
    condition.ExecuteAllActions(&Player());
    // No chain can run on a disabled condition, so the running mark must not be set. Left set, it
    // would block the call made after enabling.
    EXPECT_FALSE(condition.IsExecuting());
    condition.SetEnabled(true);
    condition.ExecuteAllActions(&Player());
    EXPECT_EQ(*journal, Journal{"hit(Bird)"});
}

TEST_F(ConditionTest, ADestroyedFiringObjectReachesLaterActionsAsNone) {
    ManualCondition& condition = MakeCondition();
    condition.AddAction<JournalAction>(journal, "first", 1);
    condition.AddAction<JournalAction>(journal, "second");
    engine::GameObject& bird = Player();
    condition.ExecuteAllActions(&bird);
    // The bird disappears while the first action is still waiting. The chain holds it by a
    // reference that turns empty, so later actions must be ready to receive no object.
    engine::DestroyImmediate(bird);
    engine().RunFrames(2);
    EXPECT_EQ(*journal, (Journal{"first(Bird)", "second(none)"}));
}

// Physics conditions, with one physics step per frame.
class PhysicsConditionTest : public ConditionTest {
  protected:
    static engine::EngineSettings OneStepPerFrame() {
        engine::EngineSettings settings = Settings();
        settings.frameTime = 0.02;
        return settings;
    }
    PhysicsConditionTest() {
        engine_.reset();  // one Engine at a time
        // The old engine has to be gone before this line. Assigning alone would construct the new
        // engine first and have two alive at once.
        engine_ = std::make_unique<engine::Engine>(OneStepPerFrame());
    }

    engine::GameObject& Ground(engine::Vector2 at, bool trigger) {
        engine::GameObject& ground = engine::GameObject::Create("Ground");
        ground.transform().SetPosition(at);
        engine::BoxCollider2DDef def;
        // Centred on the given position and 1 high, so ground placed at y = 0 has its top at 0.5
        // and its bottom at -0.5.
        def.size = {4.0f, 1.0f};
        def.isTrigger = trigger;
        ground.AddComponent<engine::BoxCollider2D>(def);
        return ground;
    }
    // A gravityScale of 0 leaves the ball floating where it is put. With a radius of 0.25 it rests
    // on the ground when its centre is at y = 0.75.
    engine::GameObject& Ball(engine::Vector2 at, float gravityScale = 1.0f) {
        engine::GameObject& ball = Player();
        ball.transform().SetPosition(at);
        engine::Rigidbody2DDef body;
        body.gravityScale = gravityScale;
        ball.AddComponent<engine::Rigidbody2D>(body);
        engine::CircleCollider2DDef circle;
        circle.radius = 0.25f;
        ball.AddComponent<engine::CircleCollider2D>(circle);
        return ball;
    }
};

TEST_F(PhysicsConditionTest, ACollisionConditionFiresOnTheKindOfContactItWatches) {
    struct Row {
        CollisionEventType kind;
        size_t minWhileResting;  ///< chains run once the ball rests on the ground
        size_t maxWhileResting;
        size_t afterLeaving;  ///< chains run once it has flown off again (0: no check)
    };
    // Enter must fire once and not again while the ball rests, and Exit must stay silent until it
    // leaves. The stay count depends on how many steps have contact, so it only gets a wide range.
    const Row rows[] = {
        {CollisionEventType::Enter, 1, 1, 1},
        {CollisionEventType::Exit, 0, 0, 1},
        {CollisionEventType::StayInside, 10, 1000, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.kind));
        journal->clear();
        engine::GameObject& ground = Ground({0.0f, 0.0f}, false);
        auto& condition = ground.AddComponent<PhysicsCollisionCondition>();
        condition.EvenType_ = row.kind;
        condition.AddAction<JournalAction>(journal, "contact");
        engine::GameObject& ball = Ball({0.0f, 1.0f});
        engine().RunFrames(40);  // falls 0.25 m and rests
        EXPECT_GE(journal->size(), row.minWhileResting);
        EXPECT_LE(journal->size(), row.maxWhileResting);
        EXPECT_TRUE(journal->empty() || journal->front() == "contact(Bird)");
        // At 20 m/s upwards, 5 frames of 0.02 s carry the ball about 2 m, well clear of the
        // ground, so the contact has ended.
        ball.GetComponent<engine::Rigidbody2D>()->SetVelocity({0.0f, 20.0f});
        engine().RunFrames(5);
        if (row.afterLeaving > 0) {
            EXPECT_EQ(journal->size(), row.afterLeaving);
        }
        // Both objects go before the next row, whose contacts must come from its own pair. The
        // journal is cleared only at the start of a row, so entries caused by this destruction are
        // dropped as well.
        engine::DestroyImmediate(ground);
        engine::DestroyImmediate(ball);
    }
}

TEST_F(PhysicsConditionTest, AnAreaFiresOnEnterAndOnExit) {
    for (ColliderEventType kind : {ColliderEventType::Enter, ColliderEventType::Exit}) {
        SCOPED_TRACE(static_cast<int>(kind));
        journal->clear();
        engine::GameObject& area = Ground({0.0f, 0.0f}, /*trigger=*/true);
        auto& condition = area.AddComponent<PhysicsConditionArea>();
        condition.EventType_ = kind;
        condition.AddAction<JournalAction>(journal, "area");
        // The ball's lower edge starts at 1.75 and the area's top is at 0.5, so it enters after
        // falling 1.25 m. It is out again when its centre is below -0.75, after 2.75 m.
        engine::GameObject& ball = Ball({0.0f, 2.0f});
        engine().RunFrames(30);  // inside the area
        EXPECT_EQ(journal->size(), kind == ColliderEventType::Enter ? 1u : 0u);
        engine().RunFrames(60);  // fallen through it
        // For Enter the count has stayed at 1, and for Exit it has just gone from 0 to 1.
        EXPECT_EQ(journal->size(), 1u);
        engine::DestroyImmediate(area);
        engine::DestroyImmediate(ball);
    }
}

TEST_F(PhysicsConditionTest, StayContactsInsideAnAreaAreThrottledToOneChainPerPeriod) {
    engine::GameObject& area = Ground({0.0f, 0.0f}, /*trigger=*/true);
    auto& condition = area.AddComponent<PhysicsConditionArea>();
    condition.EventType_ = ColliderEventType::StayInside;
    // At 0.02 s a frame, the period of 0.5 s lasts 25 frames.
    condition.StayFrequency_ = 0.5f;
    condition.AddAction<JournalAction>(journal, "stay");
    // Two floating balls inside the area share the period.
    Ball({-1.0f, 0.0f}, 0.0f);
    // Without a period shared by the whole area, the second ball would add a chain of its own and
    // the first count would be 2.
    Ball({1.0f, 0.0f}, 0.0f);
    engine().RunFrames(3);  // first stay fires at once
    EXPECT_EQ(journal->size(), 1u);
    engine().RunFrames(20);  // 0.4 s more: still within the period
    EXPECT_EQ(journal->size(), 1u);
    // This makes 29 frames, or 0.58 s in all. That is enough for a second chain but far from the 1
    // s a third would need.
    engine().RunFrames(6);  // past 0.5 s
    EXPECT_EQ(journal->size(), 2u);
}

}  // namespace
}  // namespace tovrin::test

/*
 * Checks single actions, either fired by hand or set off by the real bird landing on a platform.
 * For the first way, a condition with one action is put on an object, the action's fields are set,
 * and ExecuteAllActions stands in for the contact, with the touched object or null as its
 * argument. For the second, a level code is loaded, the first platforms are generated, a bird is
 * spawned and time is run. The order matters there: slots can be looked up only once the platforms
 * have been generated. The outcome is read from the action's Result or from the state of the
 * objects it changed.
 */
#include "gameplay/actions/GenericActions.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Animator.h"
#include "frame/actions/ConditionBase.h"
#include "gameplay/actions/OutcomeActions.h"
#include "gameplay/actions/PlatformActions.h"
#include "gameplay/level/LevelItemPoolNames.h"
#include "tests/gameplay/actions/BirdLandingSupport.h"

namespace tovrin::test {
namespace {

/// Fires its actions by hand.
class HandCondition : public ConditionBase {};

class GenericActionsTest : public test::BirdLandingTest {
  protected:
    GenericActionsTest() { BuildLevel(); }

    // Returns the new action so that a test can set its fields before firing it. Meant for one
    // call per object: each call adds another condition, while ConditionOf returns just one.
    // Further actions are added through ConditionOf instead.
    template <class T>
    T& OnNewCondition(engine::GameObject& owner) {
        return owner.AddComponent<HandCondition>().AddAction<T>();
    }
    static HandCondition& ConditionOf(engine::GameObject& owner) {
        return *owner.GetComponent<HandCondition>();
    }
};

TEST_F(GenericActionsTest, AWaitOfZeroOrLessEndsAtOnceAndAPositiveOneWaits) {
    for (float seconds : {0.0f, -1.0f, 0.5f}) {
        SCOPED_TRACE(seconds);
        engine::GameObject& owner = engine::GameObject::Create("Owner");
        OnNewCondition<WaitForSecondsAction>(owner).WaitInSeconds = seconds;
        ConditionOf(owner).ExecuteAllActions(nullptr);
        // Read before any frame has run, so a wait of 0 or -1 must have ended inside the call
        // itself.
        EXPECT_EQ(ConditionOf(owner).IsExecuting(), seconds > 0.0f);
        // The longest wait of 0.5 seconds plus one frame of 0.02.
        RunSeconds(0.52f);
        EXPECT_FALSE(ConditionOf(owner).IsExecuting());
    }
}

TEST_F(GenericActionsTest, AnAnimatorParameterIsSetAsTheFirstKindThatIsChosen) {
    auto controller = std::make_shared<engine::AnimatorControllerDef>();
    // One parameter of each kind, so an action that writes the wrong kind shows up in the checks
    // below.
    controller->parameters = {{.name = "Open", .type = engine::AnimatorParameterType::Bool},
                              {.name = "Speed", .type = engine::AnimatorParameterType::Float},
                              {.name = "Hits", .type = engine::AnimatorParameterType::Int},
                              {.name = "Shake", .type = engine::AnimatorParameterType::Trigger}};
    controller->states = {{.name = "Idle", .loop = true}};
    engine::GameObject& owner = engine::GameObject::Create("Animated");
    auto& animator = owner.AddComponent<engine::Animator>(engine::AnimatorController(controller));

    auto& both = OnNewCondition<SetPlayAnimationAction>(owner);
    both.StateName = "Open";
    both.IsBool = true;
    both.IsTrigger = true;  // the bool wins
    both.AnimationValue = 1.0f;
    auto& integer = ConditionOf(owner).AddAction<SetPlayAnimationAction>();
    integer.StateName = "Hits";
    integer.IsInteger = true;
    // The value is cut, not rounded: 2.9 is stored as 2.
    integer.AnimationValue = 2.9f;
    auto& later = ConditionOf(owner).AddAction<SetPlayAnimationAction>();
    later.StateName = "Speed";
    later.IsFloat = true;
    later.AnimationValue = 0.5f;
    // Read twice below, still 0 right after firing and 0.5 once 0.32 seconds have passed.
    later.Delay = 0.3f;
    auto& unknown = ConditionOf(owner).AddAction<SetPlayAnimationAction>();
    unknown.StateName = "Missing";
    unknown.IsTrigger = true;

    ConditionOf(owner).ExecuteAllActions(nullptr);
    EXPECT_TRUE(animator.GetBool("Open"));
    EXPECT_TRUE(animator.firedTriggers().empty()) << "the trigger was not set";
    EXPECT_EQ(animator.GetInteger("Hits"), 2);
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 0.0f) << "not before its delay";
    RunSeconds(0.32f);
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 0.5f);
    // A name that matches no parameter still counts as success. It is read after the delay of the
    // action ahead of it has run out.
    EXPECT_TRUE(unknown.Result());
}

TEST_F(GenericActionsTest, AnAnimatorActionWithoutAnimatorOrNameSwitchesItselfOff) {
    engine::GameObject& owner = engine::GameObject::Create("Plain");
    auto& noAnimator = OnNewCondition<SetPlayAnimationAction>(owner);
    ConditionOf(owner).ExecuteAllActions(nullptr);
    EXPECT_FALSE(noAnimator.Execute);

    engine::GameObject& animated = engine::GameObject::Create("Animated");
    animated.AddComponent<engine::Animator>();
    auto& noName = OnNewCondition<SetPlayAnimationAction>(animated);
    // The animator is present this time, so the empty name is the only reason left for the action
    // to switch itself off.
    noName.StateName.clear();
    ConditionOf(animated).ExecuteAllActions(nullptr);
    EXPECT_FALSE(noName.Execute);
}

TEST_F(GenericActionsTest, DespawnGivesTheOwnerBackAndFailsWithoutAPoolObject) {
    Poolable* coin = EagerPoolSystem::FindPool(LevelItemPoolNames::COIN)->Spawn({1.0f, 1.0f});
    auto& despawn = OnNewCondition<DespawnPoolableAction>(coin->gameObject());
    // Null is passed as the touched object: the action gives back its owner, not whatever touched
    // it.
    ConditionOf(coin->gameObject()).ExecuteAllActions(nullptr);
    EXPECT_FALSE(coin->gameObject().activeSelf());
    EXPECT_TRUE(despawn.Result());

    engine::GameObject& plain = engine::GameObject::Create("Plain");
    auto& nothing = OnNewCondition<DespawnPoolableAction>(plain);
    ConditionOf(plain).ExecuteAllActions(nullptr);
    EXPECT_FALSE(nothing.Result());
}

TEST_F(GenericActionsTest, AFallingPlatformDropsOneSecondAfterTheBirdLandsOnIt) {
    Load("PN(0):PF(0):PN(0):PN(0):PN(0):PG(0)");
    Level().GenerateInitialPlatforms(0, false, false);
    Platform& falling = *PlatformAtSlot(1);
    PlayerController& bird = SpawnBird({4.0f, 0.5f, 0.0f});
    // The bird lands at some moment within these 0.3 seconds, so a drop one second later falls
    // between 1.0 and 1.3 seconds. The checks at 0.9 and 1.5 seconds in total lie on either side
    // of that span.
    RunSeconds(0.3f);
    ASSERT_TRUE(bird.IsGrounded);
    EXPECT_EQ(falling.Body->bodyType(), engine::RigidbodyType2D::Kinematic);
    RunSeconds(0.6f);
    EXPECT_EQ(falling.Body->bodyType(), engine::RigidbodyType2D::Kinematic)
        << "not before its delay";
    RunSeconds(0.6f);
    EXPECT_EQ(falling.Body->bodyType(), engine::RigidbodyType2D::Dynamic);
    // At 2.0 seconds in total the platform has been falling for at least 0.7.
    RunSeconds(0.5f);
    EXPECT_LT(falling.transform().position().y, -0.5f);
    EXPECT_LT(bird.transform().position().y, -0.5f) << "the bird goes down with it";
}

TEST_F(GenericActionsTest, AFallingPlatformGivenBackBeforeItsDropNeverFalls) {
    Load("PN(0):PF(0):PN(0):PN(0):PN(0):PG(0)");
    Level().GenerateInitialPlatforms(0, false, false);
    Platform* falling = PlatformAtSlot(1);
    PlayerController& bird = SpawnBird({4.0f, 0.5f, 0.0f});
    // Lands the bird and so starts the countdown, but stops well before the second is over.
    RunSeconds(0.3f);
    engine::DestroyImmediate(bird.gameObject());
    Level().ResetLevel();  // the level is left within the second
    // Runs past the moment at which the drop would have come. A countdown that survived the reset
    // would turn the body dynamic while the platform is back in its pool.
    RunSeconds(1.5f);
    EXPECT_EQ(falling->Body->bodyType(), engine::RigidbodyType2D::Kinematic);
    // Every copy of the pool drops once it is landed on again (the drop is armed per spawn).
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        Level().GenerateInitialPlatforms(0, false, false);
        // Looked up again in each round, since another copy from the pool may now stand in this
        // slot.
        Platform* again = PlatformAtSlot(1);
        PlayerController& next = SpawnBird({4.0f, 0.5f, 0.0f});
        // Covers up to 0.3 seconds until the landing and the full second of delay.
        RunSeconds(1.5f);
        EXPECT_EQ(again->Body->bodyType(), engine::RigidbodyType2D::Dynamic);
        engine::DestroyImmediate(next.gameObject());
    }
}

TEST_F(GenericActionsTest, TheWindowSlidesWhenTheBirdLandsFarEnoughIntoIt) {
    std::string code = "PN(0)";
    // Together with the start and the goal this makes 13 columns, enough to leave more to place
    // after the slide.
    for (int i = 1; i < 12; ++i) code += ":PN(0)";
    Load(code + ":PG(0)");
    Level().GenerateInitialPlatforms(0, false, false);
    PlayerController& bird = SpawnBird({4.0f, 0.5f, 0.0f});
    RunSeconds(0.3f);
    EXPECT_EQ(Platforms().ActivatedPlatformCount, 5) << "landing on the second platform: no slide";
    // Puts the bird above slot 2 directly, at 2 times 4 units, so the test does not depend on a
    // jump.
    bird.transform().SetPosition({8.0f, 0.5f, 0.0f});
    RunSeconds(0.3f);
    // The count covers columns placed so far, not those still standing: it goes from 5 to 7
    // although slot 1 has been emptied. The new columns are slots 5 and 6.
    EXPECT_EQ(Platforms().ActivatedPlatformCount, 7) << "the third one places two columns";
    EXPECT_EQ(PlatformAtSlot(1), nullptr);
    EXPECT_NE(PlatformAtSlot(6), nullptr);
}

TEST_F(GenericActionsTest, SpawnPlatformActionReportsWhetherItPlacedColumns) {
    Load("PN(0):PN(0):PN(0):PN(0):PN(0):PN(0):PN(0):PG(0)");
    Level().GenerateInitialPlatforms(0, false, false);
    // No bird takes part: the action decides by the slot of the platform it sits on. Slot 1 is too
    // early to place anything, slot 2 is far enough.
    auto& early = OnNewCondition<SpawnPlatformAction>(PlatformAtSlot(1)->gameObject());
    ConditionOf(PlatformAtSlot(1)->gameObject()).ExecuteAllActions(nullptr);
    EXPECT_FALSE(early.Result());
    auto& far = OnNewCondition<SpawnPlatformAction>(PlatformAtSlot(2)->gameObject());
    ConditionOf(PlatformAtSlot(2)->gameObject()).ExecuteAllActions(nullptr);
    EXPECT_TRUE(far.Result());
}

TEST_F(GenericActionsTest, TheInputSwitchActsOnPlatformsOtherThanTheGoalOnly) {
    Load("PN(0):PN(0):PG(0)");
    Level().GenerateInitialPlatforms(0, false, false);
    // Far from every platform, so only the objects passed in by hand count as touched.
    PlayerController& bird = SpawnBird({-20.0f, 0.0f, 0.0f});
    auto& off = OnNewCondition<SetInputStateAction>(bird.gameObject());
    off.IsInputEnabled = false;
    engine::GameObject& untagged = engine::GameObject::Create("Rock");
    struct Row {
        engine::GameObject* touched;
        bool inputAfter;
    };
    // Only the last row, an ordinary platform, may turn the input off. The goal and the untagged
    // rock must leave it on, although the action is set to disable it.
    const Row rows[] = {{&PlatformAtSlot(2)->gameObject(), true},  // the goal
                        {&untagged, true},
                        {&PlatformAtSlot(1)->gameObject(), false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.touched->name());
        // Each row starts with the input on, so its result does not depend on the row before.
        bird.EnableInput();
        ConditionOf(bird.gameObject()).ExecuteAllActions(row.touched);
        EXPECT_EQ(bird.InputController->enabled(), row.inputAfter);
    }
}

TEST_F(GenericActionsTest, GroundingFollowsTheTouchedObjectsTag) {
    Load("PN(0):PN(0)");
    Level().GenerateInitialPlatforms(0, false, false);
    PlayerController& bird = SpawnBird({-20.0f, 0.0f, 0.0f});
    OnNewCondition<SetPlayerGroundedAction>(bird.gameObject());
    ConditionOf(bird.gameObject()).ExecuteAllActions(&PlatformAtSlot(1)->gameObject());
    EXPECT_TRUE(bird.IsGrounded);
    engine::GameObject& untagged = engine::GameObject::Create("Rock");
    // The second touch must actively clear the flag that the platform has just set, not merely
    // leave it alone.
    ConditionOf(bird.gameObject()).ExecuteAllActions(&untagged);
    EXPECT_FALSE(bird.IsGrounded);
}

TEST_F(GenericActionsTest, TheGoalActionOnTheStartPlatformDoesNothingAndFails) {
    Load("PN(0):PN(0)");
    Level().GenerateInitialPlatforms(0, false, false);
    PlayerController& bird = SpawnBird({0.0f, 0.0f, 0.0f});
    // Slot 0 is the start platform. The bird itself is passed as the touching object, so the
    // refusal comes from the platform and not from a missing player.
    auto& goal = OnNewCondition<GoalPlatformAction>(PlatformAtSlot(0)->gameObject());
    ConditionOf(PlatformAtSlot(0)->gameObject()).ExecuteAllActions(&bird.gameObject());
    EXPECT_FALSE(goal.Result());
    EXPECT_TRUE(landings.empty());
}

TEST_F(GenericActionsTest, TheWinStateActionNeedsTheBird) {
    engine::GameObject& owner = engine::GameObject::Create("Goal");
    auto& win = OnNewCondition<SetWinStateAction>(owner);
    engine::GameObject& rock = engine::GameObject::Create("Rock");
    // Something did touch the goal, but it is not the bird, so the action has to report failure.
    ConditionOf(owner).ExecuteAllActions(&rock);
    EXPECT_FALSE(win.Result());
}

}  // namespace
}  // namespace tovrin::test

/*
 * Steps an Animator through engine frames and checks the state it is in, what it recorded and what
 * it logged. The tests share one small controller and a fixture that holds the log capture, the
 * engine and an object carrying the animator. Setting a parameter only stores a value, and the
 * transition it allows is taken in the next frame's update, whereas Play switches state at once.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

/// A landing-dust effect: idle until a trigger, plays its clip once, then back to idle.
AnimatorController DustController() {
    using P = AnimatorParameterType;
    // The first two transitions name no source state and so apply from any state. The two with an
    // exit time carry no condition and fire when the clip has run out. The last one leaves Idle
    // only, once Speed is above 2. "Normal" and "Perfect" each name both a trigger and a state.
    return std::make_shared<AnimatorControllerDef>(AnimatorControllerDef{
        .name = "LandFx",
        .parameters = {{.name = "Normal", .type = P::Trigger},
                       {.name = "Perfect", .type = P::Trigger},
                       {.name = "Grounded", .type = P::Bool, .defaultValue = 1},
                       {.name = "Speed", .type = P::Float},
                       {.name = "Lives", .type = P::Int, .defaultValue = 3}},
        .states = {{.name = "Idle", .loop = true},
                   {.name = "Normal", .length = 0.5f, .clip = "dust_normal"},
                   {.name = "Perfect", .length = 0.5f},
                   {.name = "Fast", .loop = true}},
        .transitions = {{.to = "Normal", .conditions = {{.parameter = "Normal"}}},
                        {.to = "Perfect", .conditions = {{.parameter = "Perfect"}}},
                        {.from = "Normal", .to = "Idle", .hasExitTime = true},
                        {.from = "Perfect", .to = "Idle", .hasExitTime = true},
                        {.from = "Idle",
                         .to = "Fast",
                         .conditions = {{.mode = AnimatorConditionMode::Greater,
                                         .parameter = "Speed",
                                         .threshold = 2}}}},
    });
}

class AnimatorTest : public ::testing::Test {
  protected:
    static EngineSettings Settings() {
        EngineSettings s;
        // At 0.02 s a frame, a state of 0.5 s lasts 25 frames; the frame counts in the tests rest
        // on this.
        s.frameTime = 0.02;
        s.useRegisteredScenes = false;
        s.runRegisteredStartHooks = false;
        return s;
    }
    // Members are constructed in this order, and it matters: the capture is in place before the
    // engine starts, and the engine exists before the object is created, since Create is not
    // handed one.
    LogCapture log;
    std::unique_ptr<Engine> engine = std::make_unique<Engine>(Settings());
    GameObject& fx = GameObject::Create("LandFx");
    Animator& animator = fx.AddComponent<Animator>(DustController());
};

TEST_F(AnimatorTest, ParametersAreFoundByTheHashOfTheirName) {
    for (const char* name : {"Normal", "Perfect", "Grounded", "Speed", "Lives"})
        EXPECT_TRUE(animator.HasParameter(Animator::StringToHash(name))) << name;
    // Names are case-sensitive, so "normal" does not match "Normal".
    for (const char* name : {"normal", "Smoke", ""})
        EXPECT_FALSE(animator.HasParameter(Animator::StringToHash(name))) << name;
    EXPECT_EQ(Animator::StringToHash("Normal"), Animator::StringToHash(std::string("Normal")));
    EXPECT_NE(Animator::StringToHash("Normal"), Animator::StringToHash("Perfect"));
}

TEST_F(AnimatorTest, ParametersStartAtTheirDefaultsAndKeepTheirType) {
    EXPECT_TRUE(animator.GetBool("Grounded"));
    EXPECT_EQ(animator.GetInteger("Lives"), 3);
    animator.SetFloat("Speed", 1.5f);
    animator.SetInteger("Lives", 2);
    animator.SetBool("Grounded", false);
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 1.5f);
    EXPECT_EQ(animator.GetInteger("Lives"), 2);
    EXPECT_FALSE(animator.GetBool("Grounded"));

    // Each of these two calls logs one line and changes nothing, which accounts for the count of 2
    // and for Speed staying at 1.5.
    animator.SetBool("Speed", true);  // wrong type
    animator.SetTrigger("Smoke");     // unknown
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 1.5f);
    EXPECT_EQ(log.Count("Animator>"), 2u);
    EXPECT_TRUE(animator.firedTriggers().empty()) << "only triggers that exist are recorded";
}

TEST_F(AnimatorTest, ATriggerMovesToItsStateWhichPlaysOnceAndReturns) {
    EXPECT_EQ(animator.currentStateName(), "Idle");
    engine->Step();
    animator.SetTrigger("Normal");
    EXPECT_EQ(animator.currentStateName(), "Idle") << "transitions happen at the frame's update";
    engine->Step();
    EXPECT_EQ(animator.currentStateName(), "Normal");
    EXPECT_EQ(animator.currentState()->clip, "dust_normal");
    EXPECT_FALSE(animator.GetBool("Normal")) << "the transition consumed the trigger";
    // The previous step entered Normal at time 0. 24 frames bring it to 0.48 s, still inside the
    // state, and the next one reaches 0.5 s and takes the exit.
    engine->RunFrames(24);
    EXPECT_EQ(animator.currentStateName(), "Normal");
    engine->Step();
    EXPECT_EQ(animator.currentStateName(), "Idle") << "after its 0.5 s";
    EXPECT_THAT(animator.firedTriggers(),
                ElementsAre(AnimatorRecord{"Normal", Animator::StringToHash("Normal"), 1}));
    // The starting state counts as entered, so Idle appears first as well as last.
    std::vector<std::string> entered;
    for (const auto& r : animator.enteredStates()) entered.push_back(r.name);
    EXPECT_THAT(entered, ElementsAre("Idle", "Normal", "Idle"));
}

TEST_F(AnimatorTest, AnUnconsumedTriggerWaitsAndResetTriggerClearsIt) {
    // 5 is above the threshold of 2, so the next step leaves Idle for Fast. That gives the trigger
    // a source state other than Idle to work from.
    animator.SetFloat("Speed", 5);
    engine->Step();
    ASSERT_EQ(animator.currentStateName(), "Fast");
    animator.SetTrigger("Perfect");
    // Cleared before any update has seen it, so the step below finds no trigger and the state
    // stays.
    animator.ResetTrigger("Perfect");
    engine->Step();
    EXPECT_EQ(animator.currentStateName(), "Fast");
    animator.SetTrigger("Perfect");
    engine->Step();
    EXPECT_EQ(animator.currentStateName(), "Perfect") << "any-state transitions apply anywhere";
}

TEST_F(AnimatorTest, PlayStartsAStateFromTheStartAtOnce) {
    animator.Play("Perfect");
    EXPECT_EQ(animator.currentStateName(), "Perfect");
    EXPECT_EQ(animator.normalizedTime(), 0.0f);
    engine->RunFrames(10);
    // 10 frames of 0.02 s are 0.2 s, or 0.4 of the state's 0.5 s. The tolerance absorbs rounding
    // in the summed time.
    EXPECT_NEAR(animator.normalizedTime(), 0.4f, 1e-5f);
    animator.Play(Animator::StringToHash("Perfect"));
    EXPECT_EQ(animator.normalizedTime(), 0.0f) << "playing the same state restarts it";
    // An unknown name leaves the current state alone and is reported in the log.
    animator.Play("Missing");
    EXPECT_EQ(animator.currentStateName(), "Perfect");
    EXPECT_TRUE(log.Contains("no state 'Missing'"));
}

TEST_F(AnimatorTest, ADisabledAnimatorHoldsItsStateUntilEnabledAgain) {
    animator.SetEnabled(false);
    // A trigger set while disabled is kept, not dropped: five frames pass without effect, and the
    // first step after enabling consumes it.
    animator.SetTrigger("Normal");
    engine->RunFrames(5);
    EXPECT_EQ(animator.currentStateName(), "Idle");
    animator.SetEnabled(true);
    engine->Step();
    EXPECT_EQ(animator.currentStateName(), "Normal");
}

TEST_F(AnimatorTest, StateEnteredListenersHearEveryChange) {
    std::vector<std::string> heard;
    // Idle was entered before this subscription, so the listener does not hear of it, although
    // enteredStates records it.
    animator.stateEntered.Subscribe([&](const AnimatorStateDef& s) { heard.push_back(s.name); });
    animator.SetTrigger("Perfect");
    // One frame enters Perfect, 25 play it out, and the remaining four stay in Idle because Speed
    // is still 0.
    engine->RunFrames(30);
    EXPECT_THAT(heard, ElementsAre("Perfect", "Idle"));
}

TEST_F(AnimatorTest, AnAnimatorWithoutAControllerDoesNothingHarmful) {
    GameObject& empty = GameObject::Create("Empty");
    // Without a controller there is no current state: the name reads as empty and the pointer is
    // null, so callers must check it before use. Triggers, Play and frame updates still have to be
    // harmless.
    Animator& bare = empty.AddComponent<Animator>();
    EXPECT_EQ(bare.currentStateName(), "");
    EXPECT_FALSE(bare.HasParameter(Animator::StringToHash("Normal")));
    bare.SetTrigger("Normal");
    bare.Play("Idle");
    engine->RunFrames(3);
    EXPECT_EQ(bare.currentState(), nullptr);
}

}  // namespace
}  // namespace engine::test

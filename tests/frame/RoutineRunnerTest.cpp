// The async-operation runner, timed commands, the transition cover's delayed action and what
// happens when a framework routine fails.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/core/Time.h"
#include "frame/AppLaunchTransitionUIController.h"
#include "frame/AsyncOperationSystem.h"
#include "frame/CommandProcessor.h"
#include "frame/SingletonInstance.h"
#include "frame/WaitForSecondsCommand.h"
#include "tests/frame/FrameTestSupport.h"

namespace tovrin::test {
namespace {

// The host object carries the only runner these tests have. RegisterOnObject puts it in the
// singleton registry, where the static PerformAsync calls and the timed command can reach it
// without being handed runner_.
class RoutineRunnerTest : public test::FrameTest {
  protected:
    RoutineRunnerTest() {
        engine::GameObject& host = engine::GameObject::Create("RunnerHost");
        runner_ = &host.AddComponent<AsyncOperationSystem>();
        SingletonInstance::RegisterOnObject(*runner_);
    }
    AsyncOperationSystem* runner_;
};

// Counts before it waits, so the count is 1 as soon as the routine starts and grows by one in each
// later frame. It writes through a raw pointer, so the counter must outlive the routine.
engine::Routine CountFrames(int* frames) {
    while (true) {
        ++*frames;
        co_await engine::NextFrame{};
    }
}

// The wait comes first so that the throw happens inside the frame loop and not in the call that
// starts the routine.
engine::Routine FailAfterAFrame() {
    co_await engine::NextFrame{};
    throw std::runtime_error("routine broke");
}

TEST_F(RoutineRunnerTest, PerformAsyncReportsWhetherTheRoutineStarted) {
    int frames = 0;
    engine::RoutineHandle handle;
    EXPECT_TRUE(EagerAsyncOperationSystem::PerformAsync(CountFrames(&frames), handle));
    EXPECT_TRUE(handle.IsRunning());
    // With the host inactive, both the member call and the static call refuse to start. The body
    // doesn't run even up to its first wait, which is why other stays 0.
    runner_->gameObject().SetActive(false);
    int other = 0;
    EXPECT_FALSE(runner_->PerformAsync(CountFrames(&other)).has_value());
    EXPECT_FALSE(EagerAsyncOperationSystem::PerformAsync(CountFrames(&other), handle));
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(other, 0);
}

TEST_F(RoutineRunnerTest, AFailingRoutineIsLoggedWithItsHostAndTheLoopGoesOn) {
    int frames = 0;
    EagerAsyncOperationSystem::PerformAsync(CountFrames(&frames));
    EagerAsyncOperationSystem::PerformAsync(FailAfterAFrame());
    engine().RunFrames(5);
    EXPECT_TRUE(log_.Contains("routine broke"));
    EXPECT_TRUE(log_.Contains("RunnerHost"));
    // One count at the start plus one for each of the 5 frames gives 6.
    EXPECT_EQ(frames, 6);  // the other routine kept running every frame
    EXPECT_EQ(engine::Time::frameCount(), 5);
}

TEST_F(RoutineRunnerTest, WaitForSecondsCommandCompletesAfterItsGameTime) {
    CommandProcessor processor;
    float completedAt = -1.0f;
    processor.Add(std::make_shared<WaitForSecondsCommand>(0.5f))
        .SetCompleteCallback(CommandProcessor::CompleteCallback(
            [&](CommandProcessor&) { completedAt = engine::Time::time(); }))
        .Process();
    engine().RunFrames(20);
    // At the 1/60 s frame used in the bound below, 20 frames are about 0.33 s, short of 0.5 s, and
    // 40 frames are about 0.67 s, past it.
    EXPECT_EQ(completedAt, -1.0f);
    engine().RunFrames(20);
    // In the first frame at which half a second of game time has passed.
    EXPECT_GE(completedAt, 0.5f);
    EXPECT_LT(completedAt, 0.5f + 1.0f / 60.0f);
}

TEST_F(RoutineRunnerTest, WaitForSecondsCommandNeverCompletesWithoutARunner) {
    engine::DestroyImmediate(runner_->gameObject());
    auto command = std::make_shared<WaitForSecondsCommand>(0.1f);
    CommandProcessor processor;
    processor.Add(command).Process();
    // Thirty frames are about 0.5 s, far beyond the 0.1 s asked for, so the command is stuck and
    // not just late.
    engine().RunFrames(30);
    EXPECT_FALSE(command->IsCompleted());
}

TEST_F(RoutineRunnerTest, TheCoverFiresItsTriggersAndCallsBackAfterTheFadeIn) {
    engine::GameObject& cover = engine::GameObject::Create("Cover");
    auto& transition = cover.AddComponent<AppLaunchTransitionUIController>();
    auto& animator = cover.AddComponent<RecordingAnimator>();
    transition.FadeInDuration_ = 0.25f;

    transition.StartFadeForAppLaunch();  // no animator yet: nothing
    transition.Animator_ = &animator;
    transition.StartFadeForAppLaunch();
    float calledAt = -1.0f;
    transition.StartFadeForGameScreenTransition([&] { calledAt = engine::Time::time(); });
    transition.StartFadeForGameScreenTransition(nullptr);  // no callback: just the trigger
    // Four calls leave three triggers, because the first call found no animator.
    EXPECT_EQ(animator.Triggers(), (std::vector<std::string>{"out", "in", "in"}));
    engine().RunFrames(10);
    EXPECT_EQ(calledAt, -1.0f);
    // The first 10 frames reach about 0.17 s and the next 10 about 0.33 s, so the 0.25 s delay
    // ends in the second batch.
    engine().RunFrames(10);
    EXPECT_GE(calledAt, 0.25f);
    EXPECT_LT(calledAt, 0.25f + 1.0f / 60.0f);
}

}  // namespace
}  // namespace tovrin::test

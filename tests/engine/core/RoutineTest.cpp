#include "CoreTestSupport.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

/// A host for routines; the routines write frame numbers into its journal.
struct Host : Component {
    std::vector<std::string> events;
    void Note(const std::string& what) {
        events.push_back(what + "@" + std::to_string(Time::frameCount()));
    }
};

class RoutineTest : public CoreTest {
  protected:
    Host& host = GameObject::Create("Host").AddComponent<Host>();
};

Routine WaitFrames(Host* h, int frames) {
    h->Note("begin");
    for (int i = 0; i < frames; ++i) co_await NextFrame{};
    h->Note("end");
}

TEST_F(RoutineTest, ARoutineRunsToItsFirstWaitAtOnceAndThenOncePerFrame) {
    RoutineHandle handle = host.StartRoutine(WaitFrames(&host, 2));
    EXPECT_THAT(host.events, ElementsAre("begin@0"));
    EXPECT_TRUE(handle.IsRunning());
    engine().Step();  // frame 0 resumes once
    EXPECT_TRUE(handle.IsRunning());
    engine().Step();
    EXPECT_THAT(host.events, ElementsAre("begin@0", "end@1"));
    EXPECT_FALSE(handle.IsRunning());
}

Routine WaitGame(Host* h, float s) {
    co_await WaitForSeconds{s};
    h->Note("game");
}
Routine WaitReal(Host* h, float s) {
    co_await WaitForSecondsRealtime{s};
    h->Note("real");
}

TEST_F(RoutineTest, WaitForSecondsFollowsTheScaledClockAndRealtimeTheUnscaledOne) {
    Time::SetTimeScale(0.5f);
    host.StartRoutine(WaitGame(&host, 0.1f));  // 0.1 s game = 12 frames at half speed
    host.StartRoutine(WaitReal(&host, 0.1f));  // 6 frames
    engine().RunFrames(12);
    EXPECT_THAT(host.events, ElementsAre("real@5", "game@11"));
}

TEST_F(RoutineTest, WaitForSecondsOfZeroStillWaitsOneFrame) {
    host.StartRoutine(WaitGame(&host, 0.0f));
    EXPECT_TRUE(host.events.empty());
    engine().Step();
    EXPECT_THAT(host.events, ElementsAre("game@0"));
}

Routine WaitFlag(Host* h, std::shared_ptr<bool> flag, bool until) {
    // Named first: see the compiler caveat in Routine.h.
    auto isSet = [flag] { return *flag; };
    auto isClear = [flag] { return !*flag; };
    if (until) {
        co_await WaitUntil{isSet};
    } else {
        co_await WaitWhile{isClear};
    }
    h->Note(until ? "until" : "while");
}

TEST_F(RoutineTest, WaitUntilAndWaitWhileResumeOnTheFrameTheConditionTurns) {
    auto flag = std::make_shared<bool>(false);
    host.StartRoutine(WaitFlag(&host, flag, true));
    host.StartRoutine(WaitFlag(&host, flag, false));
    engine().RunFrames(3);
    EXPECT_TRUE(host.events.empty());
    *flag = true;
    engine().Step();
    EXPECT_THAT(host.events, ElementsAre("until@3", "while@3"));
}

TEST_F(RoutineTest, WaitUntilWithAConditionAlreadyTrueContinuesWithoutWaiting) {
    auto flag = std::make_shared<bool>(true);
    host.StartRoutine(WaitFlag(&host, flag, true));
    EXPECT_THAT(host.events, ElementsAre("until@0"));
}

/// Notes from Update and LateUpdate so the routine's place in the frame shows.
struct FrameMarks : Host {
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
};

Routine EndOfFrameTwice(Host* h) {
    co_await WaitForEndOfFrame{};
    h->Note("eof1");
    co_await WaitForEndOfFrame{};
    h->Note("eof2");
}

TEST_F(RoutineTest, WaitForEndOfFrameResumesAfterLateUpdateOfTheSameFrame) {
    auto& marks = GameObject::Create("Marks").AddComponent<FrameMarks>();
    engine().Step();  // Start
    marks.events.clear();
    marks.StartRoutine(EndOfFrameTwice(&marks));
    engine().RunFrames(2);
    EXPECT_THAT(marks.events, ElementsAre("Update@1", "LateUpdate@1", "eof1@1", "Update@2",
                                          "LateUpdate@2", "eof2@2"));
}

Routine Child(Host* h) {
    h->Note("child-begin");
    co_await NextFrame{};
    h->Note("child-end");
}
Routine Parent(Host* h) {
    h->Note("parent-begin");
    co_await Child(h);
    h->Note("parent-after-child");
    co_await Child(h);
    h->Note("parent-end");
}

TEST_F(RoutineTest, AwaitingARoutineRunsItNestedToCompletion) {
    RoutineHandle handle = host.StartRoutine(Parent(&host));
    engine().RunFrames(2);
    EXPECT_THAT(host.events, ElementsAre("parent-begin@0", "child-begin@0", "child-end@0",
                                         "parent-after-child@0", "child-begin@0", "child-end@1",
                                         "parent-end@1"));
    EXPECT_FALSE(handle.IsRunning());
}

Routine AwaitOther(Host* h, RoutineHandle other) {
    co_await other;
    h->Note("other-done");
}

TEST_F(RoutineTest, AwaitingAHandleWaitsUntilThatRoutineEnds) {
    RoutineHandle first = host.StartRoutine(WaitFrames(&host, 3));
    host.StartRoutine(AwaitOther(&host, first));
    engine().RunFrames(4);
    EXPECT_THAT(host.events, ElementsAre("begin@0", "end@2", "other-done@2"));
}

Routine AwaitOperation(Host* h, std::shared_ptr<AsyncOperation> op) {
    co_await op;
    h->Note("op-done");
}

TEST_F(RoutineTest, AwaitingAnAsyncOperationResumesAfterItCompletes) {
    auto op = std::make_shared<AsyncOperation>();
    host.StartRoutine(AwaitOperation(&host, op));
    engine().Step();
    op->Complete();
    engine().Step();
    EXPECT_THAT(host.events, ElementsAre("op-done@1"));
}

/// Counts destructions of its instances, to prove that stopped routines free their frames.
struct Tracked {
    std::shared_ptr<int> alive;
    explicit Tracked(std::shared_ptr<int> a) : alive(std::move(a)) { ++*alive; }
    Tracked(const Tracked&) = delete;
    ~Tracked() { --*alive; }
};

Routine Forever(std::shared_ptr<int> alive) {
    Tracked local(alive);
    for (;;) co_await NextFrame{};
}
Routine NestedForever(std::shared_ptr<int> alive) {
    Tracked outer(alive);
    co_await Forever(alive);
}

struct StopCase {
    const char* name;
    std::function<void(Host&, RoutineHandle&)> stop;
};

TEST_F(RoutineTest, ARoutineStopsAndFreesItsFramesWhenItsHostGoesAway) {
    const StopCase cases[] = {
        {"component disabled", [](Host& h, RoutineHandle&) { h.SetEnabled(false); }},
        {"object deactivated", [](Host& h, RoutineHandle&) { h.gameObject().SetActive(false); }},
        {"object destroyed", [](Host& h, RoutineHandle&) { DestroyImmediate(h.gameObject()); }},
        {"component destroyed", [](Host& h, RoutineHandle&) { DestroyImmediate(h); }},
        {"handle stopped", [](Host&, RoutineHandle& r) { r.Stop(); }},
        {"all stopped", [](Host& h, RoutineHandle&) { h.StopAllRoutines(); }},
    };
    for (const auto& c : cases) {
        Host& h = GameObject::Create(c.name).AddComponent<Host>();
        auto alive = std::make_shared<int>(0);
        RoutineHandle r = h.StartRoutine(NestedForever(alive));
        engine().RunFrames(2);
        EXPECT_EQ(*alive, 2) << c.name;
        c.stop(h, r);
        EXPECT_EQ(*alive, 0) << c.name << ": frames destroyed at once";
        EXPECT_FALSE(r.IsRunning()) << c.name;
        engine().Step();
    }
}

TEST_F(RoutineTest, ADisabledHostCannotStartARoutine) {
    host.SetEnabled(false);
    RoutineHandle r = host.StartRoutine(WaitFrames(&host, 1));
    EXPECT_FALSE(r.IsRunning());
    EXPECT_TRUE(host.events.empty());
    EXPECT_TRUE(log.Contains("Routine not started on 'Host'"));
}

Routine StopsItself(Host* h, std::shared_ptr<RoutineHandle> self) {
    co_await NextFrame{};
    self->Stop();
    h->Note("after-stop");  // the routine ends at its next wait
    co_await NextFrame{};
    h->Note("never");
}

TEST_F(RoutineTest, ARoutineMayStopItselfThroughItsHandle) {
    auto self = std::make_shared<RoutineHandle>();
    *self = host.StartRoutine(StopsItself(&host, self));
    engine().RunFrames(3);
    EXPECT_THAT(host.events, ElementsAre("after-stop@0"));
    EXPECT_FALSE(self->IsRunning());
}

Routine Throws(Host* h) {
    co_await NextFrame{};
    h->Note("before-throw");
    throw std::runtime_error("routine failed");
}
Routine ThrowsNested(Host* h) {
    co_await Throws(h);
    h->Note("never");
}
Routine ConditionThrows() {
    co_await NextFrame{};
    co_await WaitUntil{[] {
        static int calls = 0;
        if (++calls > 1)
            throw std::runtime_error("condition failed");
        return false;
    }};
}

TEST_F(RoutineTest, AnExceptionEndsOnlyThatRoutineAndIsLoggedWithTheHost) {
    RoutineHandle bad = host.StartRoutine(ThrowsNested(&host));
    RoutineHandle cond = host.StartRoutine(ConditionThrows());
    RoutineHandle good = host.StartRoutine(WaitFrames(&host, 3));
    engine().RunFrames(4);
    EXPECT_FALSE(bad.IsRunning());
    EXPECT_FALSE(cond.IsRunning());
    EXPECT_THAT(host.events, ElementsAre("begin@0", "before-throw@0", "end@2"));
    EXPECT_TRUE(
        log.Contains("Exception in routine on 'Host' (engine::test::(anonymous namespace)::Host): "
                     "routine failed"));
    EXPECT_TRUE(log.Contains("condition failed"));
}

Routine FixedSteps(Host* h) {
    co_await WaitForFixedUpdate{};
    h->Note("fixed");
}

TEST_F(RoutineTest, WaitForFixedUpdateResumesAfterTheNextFixedStep) {
    host.StartRoutine(FixedSteps(&host));
    engine().Step();  // t = 1/60: no fixed step yet
    EXPECT_TRUE(host.events.empty());
    engine().Step();  // t = 2/60: first fixed step
    EXPECT_THAT(host.events, ElementsAre("fixed@1"));
}

}  // namespace
}  // namespace engine::test

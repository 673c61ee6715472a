/*
 * Checks the engine's frame loop: how its clocks move, where hooks run among the component
 * callbacks, and how starting, quitting and shutting down behave. Tests drive the frames by hand
 * with Step, RunFrames or RunUntil at a fixed frame time, so times and step counts can be worked
 * out beforehand. Hooks and components write into the fixture's journal or into local counters,
 * which are then compared. Some tests reset engine_ early to use other settings or to see what
 * outlives the engine.
 */
#include "CoreTestSupport.h"
#include "engine/core/Time.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

class EngineTest : public CoreTest {};

TEST_F(EngineTest, HeadlessClocksAdvanceByTheFixedFrameTime) {
    engine().RunFrames(60);
    EXPECT_EQ(Time::frameCount(), 60);
    EXPECT_NEAR(Time::timeAsDouble(), 1.0, 1e-9);
    EXPECT_NEAR(Time::realtimeSinceStartupAsDouble(), 1.0, 1e-9);
    EXPECT_NEAR(Time::deltaTime(), 1.0f / 60.0f, 1e-7f);
    EXPECT_NEAR(Time::fixedTime(), 1.0f, 1e-5f) << "50 fixed steps of 0.02 s";
}

TEST_F(EngineTest, TimeScaleSlowsGameTimeAndFixedStepsButNotRealTime) {
    // Counts fixed steps and checks that, inside one, deltaTime reads the fixed step of 0.02 s and
    // not the frame time.
    struct CountsFixed : Component {
        int steps = 0;
        void FixedUpdate() override {
            ++steps;
            EXPECT_FLOAT_EQ(Time::deltaTime(), 0.02f);
            EXPECT_TRUE(Time::inFixedTimeStep());
        }
    };
    auto& counter = GameObject::Create().AddComponent<CountsFixed>();
    Time::SetTimeScale(0.0f);
    // Thirty frames of 1/60 s are half a second of real time. At scale 0 none of it becomes game
    // time, so no fixed step falls due.
    engine().RunFrames(30);
    EXPECT_EQ(counter.steps, 0);
    EXPECT_EQ(Time::time(), 0.0f);
    EXPECT_NEAR(Time::unscaledTime(), 0.5f, 1e-6f);

    Time::SetTimeScale(2.0f);
    engine().RunFrames(30);  // one second of game time in half a second
    // Half a second at scale 2 gives one second of game time, and 1 / 0.02 = 50 steps.
    EXPECT_EQ(counter.steps, 50);
    EXPECT_NEAR(Time::time(), 1.0f, 1e-5f);
}

TEST_F(EngineTest, ALongFrameIsCutToTheMaximumDeltaTime) {
    // The old engine has to go before the new one is made. Assigning directly would construct the
    // second while the first still lives, and that throws.
    engine_.reset();
    EngineSettings s = DefaultSettings();
    s.frameTime = 1.0;
    engine_ = std::make_unique<Engine>(s);
    engine().Step();
    // The frame of one second is cut to a third for game time, while the unscaled delta keeps its
    // full length.
    EXPECT_NEAR(Time::deltaTime(), 1.0f / 3.0f, 1e-6f);
    EXPECT_NEAR(Time::unscaledDeltaTime(), 1.0f, 1e-6f);
}

TEST_F(EngineTest, HooksRunAtTheirStagesAroundTheComponentCallbacks) {
    GameObject::Create().AddComponent<Recorder>(journal, "C");
    engine().AddFrameHook(FrameStage::EarlyUpdate,
                          [this] { journal->push_back("hook.EarlyUpdate"); });
    engine().AddFixedStepHook([this] { journal->push_back("hook.FixedStep"); });
    engine().AddFrameHook(FrameStage::PreLateUpdate,
                          [this] { journal->push_back("hook.PreLate"); });
    engine().AddFrameHook(FrameStage::PostLateUpdate,
                          [this] { journal->push_back("hook.PostLate"); });
    engine().AddFrameHook(FrameStage::Render, [this] { journal->push_back("hook.Render"); });
    engine().AddFrameHook(FrameStage::PostRender,
                          [this] { journal->push_back("hook.PostRender"); });
    // A first frame gets the once-only entries, such as Start, out of the way before the journal
    // is cleared.
    engine().Step();
    journal->clear();
    engine().Step();  // t = 2/60: one fixed step
    // The fixed-step hook follows the components' FixedUpdate, and the late hooks stand on either
    // side of LateUpdate.
    EXPECT_THAT(*journal, ElementsAre("hook.EarlyUpdate", "C.FixedUpdate", "hook.FixedStep",
                                      "C.Update", "hook.PreLate", "C.LateUpdate", "hook.PostLate",
                                      "hook.Render", "hook.PostRender"));
}

TEST_F(EngineTest, HooksRunByOrderAndCanBeRemovedEvenFromInsideAHook) {
    std::vector<int> calls;
    // Captured by reference, because the hook that removes it is added before this token is known.
    // It is filled in below, before the first frame runs.
    HookToken second = 0;
    engine().AddFrameHook(
        FrameStage::EarlyUpdate, [&] { calls.push_back(2); }, 5);
    engine().AddFrameHook(
        FrameStage::EarlyUpdate,
        [&] {
            calls.push_back(1);
            // Removes a hook of the stage that is running. The removal counts at once, so 3 does
            // not appear even in the first frame, and in the second frame the same token is
            // removed again without effect.
            engine().RemoveHook(second);
        },
        -1);
    second = engine().AddFrameHook(
        FrameStage::EarlyUpdate, [&] { calls.push_back(3); }, 10);
    engine().RunFrames(2);
    // The order numbers -1 and 5 decide the sequence, not the order of adding.
    EXPECT_THAT(calls, ElementsAre(1, 2, 1, 2));
}

TEST_F(EngineTest, AConnectedHookRunsWhileItsSubscriptionHoldsIt) {
    int calls = 0;
    Subscription hook = engine().ConnectFrameHook(FrameStage::EarlyUpdate, [&calls] { ++calls; });
    engine().RunFrames(2);
    EXPECT_TRUE(hook.Connected());
    // Dropping the subscription disconnects the hook, so the two frames after it leave the count
    // at 2.
    hook.Reset();
    engine().RunFrames(2);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(hook.Connected());
}

TEST_F(EngineTest, AHookSubscriptionMayOutliveItsEngineOrBeDroppedInsideTheHook) {
    int calls = 0;
    // Declared on its own line so that the hook can capture it and reset it from inside its own
    // call. The engine must cope with a hook that vanishes while it runs.
    Subscription self;
    self = engine().ConnectFrameHook(FrameStage::EarlyUpdate, [&] {
        ++calls;
        self.Reset();
    });
    Subscription outliving = engine().ConnectFrameHook(FrameStage::Render, [] {});
    engine().RunFrames(3);
    EXPECT_EQ(calls, 1);
    engine_.reset();
    EXPECT_FALSE(outliving.Connected());
    // The engine behind this subscription is gone, so resetting it must not reach for the engine.
    outliving.Reset();
}

TEST_F(EngineTest, AThrowingHookIsLoggedAndTheFrameGoesOn) {
    // The exception must stop at the hook. The component's Update still runs in the same frame,
    // and the message ends up in the log.
    engine().AddFrameHook(FrameStage::EarlyUpdate, [] { throw std::runtime_error("hook fault"); });
    GameObject::Create().AddComponent<Recorder>(journal, "C");
    engine().Step();
    EXPECT_EQ(Only("Update").size(), 1u);
    EXPECT_TRUE(log.Contains("hook fault"));
}

TEST_F(EngineTest, ApplicationNotificationsReachActiveEnabledComponentsOnly) {
    GameObject::Create("On").AddComponent<Recorder>(journal, "On");
    GameObject::Create("Off").AddComponent<Recorder>(journal, "Off").SetEnabled(false);
    GameObject& inactive = GameObject::Create("Inactive");
    inactive.AddComponent<Recorder>(journal, "Inactive");
    inactive.SetActive(false);
    // Drops the entries from creating and disabling the components, leaving only the notifications
    // to compare.
    journal->clear();

    engine().SimulatePause(true);
    engine().SimulatePause(false);
    engine().SimulateFocus(false);
    EXPECT_FALSE(engine().QuitRequested());
    engine().Quit();
    // A repeated Quit sends no second notification. Quitting only records a request here: the
    // engine lives on and can still be queried.
    engine().Quit();
    EXPECT_THAT(*journal,
                ElementsAre("On.Pause(true)", "On.Pause(false)", "On.Focus(false)", "On.Quit"));
    EXPECT_TRUE(engine().QuitRequested());
    EXPECT_FALSE(engine().isFocused());
}

TEST_F(EngineTest, StartRunsTheBeforeSceneHooksThenLoadsBuildIndexZero) {
    engine().sceneRegistry().Register(0, "Boot", [this](Scene&) {
        journal->push_back("build Boot");
        GameObject::Create("BootObject");
    });
    engine().AddBeforeFirstSceneLoadHook([this] {
        journal->push_back("hook");
        GameObject& context = GameObject::Create("Global Context");
        DontDestroyOnLoad(context);
        // Made without DontDestroyOnLoad, so it goes with the scene that loading Boot replaces,
        // while Global Context is carried over.
        GameObject::Create("Temporary");
    });
    engine().Start();
    EXPECT_THAT(*journal, ElementsAre("hook", "build Boot"));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Boot");
    EXPECT_NE(GameObject::Find("Global Context"), nullptr);
    EXPECT_EQ(GameObject::Find("Temporary"), nullptr) << "the untitled scene was unloaded";
    // Start may run only once per engine; a second call throws rather than loading the first scene
    // again.
    EXPECT_THROW(engine().Start(), std::logic_error);
}

TEST_F(EngineTest, RunUntilStopsWhenTheConditionHoldsOrAfterMaxFrames) {
    EXPECT_TRUE(engine().RunUntil([] { return Time::frameCount() == 5; }, 100));
    EXPECT_EQ(Time::frameCount(), 5);
    // The limit counts frames of this call, not the total: three more after frame 5 end at 8.
    EXPECT_FALSE(engine().RunUntil([] { return false; }, 3));
    EXPECT_EQ(Time::frameCount(), 8);
}

TEST_F(EngineTest, OnlyOneEngineLivesAtATimeAndStepCannotNest) {
    EXPECT_THROW(Engine second(DefaultSettings()), std::logic_error);
    // The nested call throws inside a hook, so its error is logged like that of other hooks and
    // the outer Step returns normally.
    engine().AddFrameHook(FrameStage::EarlyUpdate, [this] { engine().Step(); });
    engine().Step();
    EXPECT_TRUE(log.Contains("Engine::Step called from inside a frame"));
}

TEST_F(EngineTest, ExtensionsAreMadeOnceAndOutliveEveryObject) {
    // Takes the engine in its constructor, because Extension builds the object itself on the first
    // request and hands back the same one afterwards.
    struct World {
        explicit World(Engine&) {}
        int bodies = 0;
    };
    struct Body : Component {
        void Awake() override { ++Engine::Current().Extension<World>().bodies; }
        // Also runs while the engine is being destroyed, so Current must still find the engine and
        // the extension must still exist at that point.
        void OnDestroy() override { --Engine::Current().Extension<World>().bodies; }
    };
    World& world = engine().Extension<World>();
    GameObject::Create().AddComponent<Body>();
    EXPECT_EQ(&engine().Extension<World>(), &world);
    EXPECT_EQ(world.bodies, 1);
    engine_.reset();  // OnDestroy still reaches the world: no crash under ASan
}

// Uses plain TEST because the fixture would create an engine. Reading Time must work without one,
// whereas Engine::Current throws and CurrentOrNull gives null.
TEST(TimeWithoutEngineTest, ReadsDefaults) {
    EXPECT_EQ(Time::time(), 0.0f);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
    EXPECT_EQ(Engine::CurrentOrNull(), nullptr);
    EXPECT_THROW(Engine::Current(), std::logic_error);
}

}  // namespace
}  // namespace engine::test

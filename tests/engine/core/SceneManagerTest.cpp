#include "CoreTestSupport.h"
#include "engine/core/Routine.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatNear;
using ::testing::Pointwise;

/// Three registered scenes; each builds one object named after the scene with a Recorder.
class SceneManagerTest : public CoreTest {
  protected:
    void SetUp() override {
        for (int i = 0; i < 3; ++i) {
            const std::string name = "Scene" + std::to_string(i);
            engine().sceneRegistry().Register(i, name, [this, name](Scene&) {
                GameObject::Create(name + "Object").AddComponent<Recorder>(journal, name);
            });
        }
        sceneLoaded_ = SceneManager::ConnectSceneLoaded([this](Scene& s, LoadSceneMode mode) {
            events.push_back("loaded " + s.name() +
                             (mode == LoadSceneMode::Single ? " single" : " additive"));
        });
        sceneUnloaded_ = SceneManager::ConnectSceneUnloaded(
            [this](Scene& s) { events.push_back("unloaded " + s.name()); });
    }

    std::vector<std::string> LoadedNames() const {
        std::vector<std::string> names;
        for (Scene* s : SceneManager::loadedScenes()) names.push_back(s->name());
        return names;
    }

    std::vector<std::string> events;
    Subscription sceneLoaded_;
    Subscription sceneUnloaded_;
};

TEST_F(SceneManagerTest, AnAsyncLoadAdvancesOverFramesAndThenBuildsTheScene) {
    auto op = SceneManager::LoadSceneAsync(1);
    std::vector<float> progress;
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(op->isDone());
        engine().Step();
        progress.push_back(op->progress());
    }
    EXPECT_THAT(progress, Pointwise(FloatNear(1e-6f), {0.3f, 0.6f, 1.0f}));
    EXPECT_TRUE(op->isDone());
    ASSERT_NE(op->scene(), nullptr);
    EXPECT_EQ(op->scene()->name(), "Scene1");
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Scene1");
    EXPECT_NE(GameObject::Find("Scene1Object"), nullptr);
    EXPECT_THAT(events, ElementsAre("unloaded Untitled", "loaded Scene1 single"));
}

TEST_F(SceneManagerTest, ASingleLoadReplacesEveryOtherSceneButAdditiveLoadsStack) {
    SceneManager::LoadScene(0);
    SceneManager::LoadSceneAsync("Scene1", LoadSceneMode::Additive);
    engine().RunFrames(3);
    EXPECT_THAT(LoadedNames(), ElementsAre("Scene0", "Scene1"));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Scene0") << "additive keeps the active scene";

    journal->clear();
    SceneManager::LoadSceneAsync(2, LoadSceneMode::Single);
    engine().RunFrames(3);
    EXPECT_THAT(LoadedNames(), ElementsAre("Scene2"));
    // Old objects go (disable, destroy) before the new scene wakes.
    std::vector<std::string> transitions;
    for (const auto& line : *journal) {
        if (!line.ends_with("Update"))
            transitions.push_back(line);
    }
    EXPECT_THAT(std::vector<std::string>(transitions.begin(), transitions.begin() + 6),
                ElementsAre("Scene0.OnDisable", "Scene0.OnDestroy", "Scene1.OnDisable",
                            "Scene1.OnDestroy", "Scene2.Awake", "Scene2.OnEnable"));
}

TEST_F(SceneManagerTest, HeldActivationStopsAtNinetyPercentUntilAllowed) {
    auto op = SceneManager::LoadSceneAsync(1, LoadSceneMode::Additive);
    op->SetAllowSceneActivation(false);
    engine().RunFrames(10);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(SceneManager::GetSceneByName("Scene1"), nullptr);

    op->SetAllowSceneActivation(true);
    engine().Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(SceneManager::IsLoaded("Scene1"));
}

TEST_F(SceneManagerTest, AHeldLoadAlsoHoldsTheLoadsRequestedAfterIt) {
    auto held = SceneManager::LoadSceneAsync(1, LoadSceneMode::Additive);
    held->SetAllowSceneActivation(false);
    auto next = SceneManager::LoadSceneAsync(2, LoadSceneMode::Additive);
    engine().RunFrames(5);
    EXPECT_FALSE(next->isDone());
    held->SetAllowSceneActivation(true);
    engine().Step();
    EXPECT_TRUE(held->isDone());
    EXPECT_TRUE(next->isDone());
}

TEST_F(SceneManagerTest, UnknownScenesAreReportedAsErrorsNotCrashes) {
    EXPECT_THROW(SceneManager::LoadSceneAsync("NoSuchScene"), SceneError);
    EXPECT_THROW(SceneManager::LoadSceneAsync(42), SceneError);
    EXPECT_THROW(SceneManager::UnloadSceneAsync("Scene1"), SceneError) << "not loaded";
    EXPECT_THROW(SceneManager::GetSceneByBuildIndex(42), std::out_of_range);
    EXPECT_EQ(SceneManager::GetSceneByName("NoSuchScene"), nullptr);
    EXPECT_FALSE(SceneManager::IsLoaded("NoSuchScene"));
    EXPECT_FALSE(SceneManager::IsLoaded(1));
    engine().RunFrames(3);
    EXPECT_THAT(LoadedNames(), ElementsAre("Untitled")) << "nothing was queued";
}

TEST_F(SceneManagerTest, DontDestroyOnLoadObjectsSurviveSingleLoads) {
    SceneManager::LoadScene(0);
    GameObject& keeper = GameObject::Create("Keeper");
    GameObject& child = GameObject::Create("KeeperChild", keeper.transform());
    DontDestroyOnLoad(keeper);
    Ref<GameObject> plain = GameObject::Find("Scene0Object");
    SceneManager::LoadScene(1);
    EXPECT_TRUE(keeper.IsAlive());
    EXPECT_EQ(keeper.scene().name(), "DontDestroyOnLoad");
    EXPECT_EQ(&child.scene(), &keeper.scene());
    EXPECT_FALSE(plain);
    EXPECT_EQ(GameObject::Find("KeeperChild"), &child);
    EXPECT_THAT(LoadedNames(), ElementsAre("Scene1")) << "DontDestroyOnLoad is not listed";
}

TEST_F(SceneManagerTest, DontDestroyOnLoadOnAChildKeepsItsRoot) {
    GameObject& root = GameObject::Create("Root");
    GameObject& child = GameObject::Create("Child", root.transform());
    DontDestroyOnLoad(child);
    EXPECT_EQ(root.scene().name(), "DontDestroyOnLoad");
    EXPECT_TRUE(log.Contains("is not a root object"));
}

TEST_F(SceneManagerTest, UnloadCompletesOnTheNextFrameAndTheActiveSceneMovesOn) {
    SceneManager::LoadScene(0);
    SceneManager::LoadScene(1, LoadSceneMode::Additive);
    Ref<Scene> scene0 = SceneManager::GetSceneByName("Scene0");
    auto op = SceneManager::UnloadSceneAsync("Scene0");
    EXPECT_TRUE(SceneManager::IsLoaded("Scene0"));
    engine().Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_FALSE(scene0);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Scene1");
    EXPECT_EQ(events.back(), "unloaded Scene0");
}

TEST_F(SceneManagerTest, ObjectsCreatedDuringABuildGoIntoTheSceneBeingBuilt) {
    SceneManager::LoadScene(0);
    engine().sceneRegistry().Register(5, "Overlay", [](Scene&) {
        struct SpawnsInAwake : Component {
            void Awake() override { GameObject::Create("SpawnedInAwake"); }
        };
        GameObject::Create("OverlayRoot").AddComponent<SpawnsInAwake>();
    });
    Scene& overlay = SceneManager::LoadScene("Overlay", LoadSceneMode::Additive);
    ASSERT_NE(GameObject::Find("SpawnedInAwake"), nullptr);
    EXPECT_EQ(&GameObject::Find("SpawnedInAwake")->scene(), &overlay);
    EXPECT_EQ(&GameObject::Find("OverlayRoot")->scene(), &overlay);
}

TEST_F(SceneManagerTest, AListenerMayUnsubscribeItselfWhileBeingNotified) {
    int calls = 0;
    Subscription subscription;
    subscription = SceneManager::ConnectSceneLoaded([&calls, &subscription](Scene&, LoadSceneMode) {
        ++calls;
        subscription.Reset();
    });
    SceneManager::LoadScene(0);
    SceneManager::LoadScene(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(SceneManagerTest, AThrowingBuilderOrListenerIsLoggedAndTheSceneStillLoads) {
    engine().sceneRegistry().Register(7, "Broken", [](Scene&) {
        GameObject::Create("BeforeTheFault");
        throw std::runtime_error("builder fault");
    });
    const Subscription faulty = SceneManager::ConnectSceneLoaded(
        [](Scene&, LoadSceneMode) { throw std::runtime_error("listener fault"); });
    SceneManager::LoadScene("Broken");
    EXPECT_TRUE(SceneManager::IsLoaded("Broken"));
    EXPECT_NE(GameObject::Find("BeforeTheFault"), nullptr);
    EXPECT_TRUE(log.Contains("builder fault"));
    EXPECT_TRUE(log.Contains("listener fault"));
    EXPECT_THAT(events, ElementsAre("unloaded Untitled", "loaded Broken single"))
        << "the other listener was still called";
}

/// Loads a scene from a routine, the way the launcher does, and notes the progress it saw.
struct LoaderComponent : Component {
    std::vector<float> seen;
    bool done = false;
    Routine Load() {
        auto op = SceneManager::LoadSceneAsync(2, LoadSceneMode::Additive);
        op->SetAllowSceneActivation(false);
        while (op->progress() < 0.9f) {
            seen.push_back(op->progress());
            co_await NextFrame{};
        }
        op->SetAllowSceneActivation(true);
        co_await op;
        done = true;
    }
};

TEST_F(SceneManagerTest, ARoutineCanAwaitAHeldSceneLoad) {
    auto& loader = GameObject::Create("Loader").AddComponent<LoaderComponent>();
    loader.StartRoutine(loader.Load());
    engine().RunFrames(5);
    EXPECT_TRUE(loader.done);
    EXPECT_THAT(loader.seen, Pointwise(FloatNear(1e-6f), {0.0f, 0.3f, 0.6f}));
    EXPECT_TRUE(SceneManager::IsLoaded(2));
}

TEST(SceneRegistryTest, RejectsInvalidEntries) {
    SceneRegistry registry;
    registry.Register(0, "Boot", nullptr);
    EXPECT_THROW(registry.Register(-1, "Negative", nullptr), std::invalid_argument);
    EXPECT_THROW(registry.Register(1, "", nullptr), std::invalid_argument);
    EXPECT_THROW(registry.Register(1, "Boot", nullptr), std::invalid_argument);
    registry.Register(0, "Boot2", nullptr);
    ASSERT_NE(registry.Find(0), nullptr);
    EXPECT_EQ(registry.Find(0)->name, "Boot2");
    EXPECT_EQ(registry.Find("Boot"), nullptr);
}

}  // namespace
}  // namespace engine::test

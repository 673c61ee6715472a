#include "CoreTestSupport.h"
#include "engine/core/Template.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

class LifecycleTest : public CoreTest {};

TEST_F(LifecycleTest, HooksRunInTheDocumentedOrderOverTheFirstFrames) {
    GameObject& go = GameObject::Create("A");
    go.AddComponent<Recorder>(journal, "A");
    EXPECT_THAT(*journal, ElementsAre("A.Awake", "A.OnEnable"));

    // Frame 1 (t = 1/60): no fixed step is due yet; frame 2 (t = 2/60 > 0.02): one.
    engine().RunFrames(2);
    EXPECT_THAT(*journal, ElementsAre("A.Awake", "A.OnEnable", "A.Start", "A.Update",
                                      "A.LateUpdate", "A.FixedUpdate", "A.Update", "A.LateUpdate"));
    journal->clear();
    Destroy(go);
    EXPECT_TRUE(journal->empty()) << "Destroy is deferred to the end of the frame";
    engine().Step();
    EXPECT_THAT(*journal, ElementsAre("A.FixedUpdate", "A.Update", "A.LateUpdate", "A.OnDisable",
                                      "A.OnDestroy"));
}

TEST_F(LifecycleTest, ComponentAddedToAnInactiveObjectWakesOnlyWhenTheObjectIsActivated) {
    GameObjectDef def;
    def.name = "Sleeper";
    def.active = false;
    GameObject& go = GameObject::Create(def);
    go.AddComponent<Recorder>(journal, "S");
    engine().RunFrames(2);
    EXPECT_TRUE(journal->empty());

    go.SetActive(true);
    EXPECT_THAT(*journal, ElementsAre("S.Awake", "S.OnEnable"));
    engine().Step();
    EXPECT_EQ(Only("Start").size(), 1u);
}

TEST_F(LifecycleTest, DisabledComponentIsAwokenButNotEnabledAndStartsWhenFirstEnabled) {
    GameObjectDef def;
    def.active = false;
    GameObject& go = GameObject::Create(def);
    Recorder& r = go.AddComponent<Recorder>(journal, "R");
    r.SetEnabled(false);
    go.SetActive(true);
    EXPECT_THAT(*journal, ElementsAre("R.Awake"));
    engine().RunFrames(3);
    EXPECT_THAT(*journal, ElementsAre("R.Awake")) << "no Start or Update while disabled";

    r.SetEnabled(true);
    engine().Step();
    EXPECT_THAT(*journal, ElementsAre("R.Awake", "R.OnEnable", "R.Start", "R.FixedUpdate",
                                      "R.Update", "R.LateUpdate"));
}

TEST_F(LifecycleTest, StartRunsOnceEvenWhenTheComponentIsToggledBeforeItsFirstFrame) {
    GameObject& go = GameObject::Create();
    Recorder& r = go.AddComponent<Recorder>(journal, "R");
    r.SetEnabled(false);
    r.SetEnabled(true);
    engine().RunFrames(2);
    r.SetEnabled(false);
    r.SetEnabled(true);
    engine().RunFrames(2);
    EXPECT_EQ(Only("Start").size(), 1u);
    EXPECT_EQ(Only("OnEnable").size(), 3u);
    EXPECT_EQ(Only("OnDisable").size(), 2u);
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesTheWholeSubtreeParentsFirst) {
    GameObject& root = GameObject::Create("Root");
    GameObject& child = GameObject::Create("Child", root.transform());
    GameObject& grandchild = GameObject::Create("Grandchild", child.transform());
    root.AddComponent<Recorder>(journal, "Root");
    child.AddComponent<Recorder>(journal, "Child");
    grandchild.AddComponent<Recorder>(journal, "Grandchild");
    journal->clear();

    root.SetActive(false);
    EXPECT_THAT(*journal, ElementsAre("Root.OnDisable", "Child.OnDisable", "Grandchild.OnDisable"));
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_FALSE(grandchild.activeInHierarchy());

    journal->clear();
    engine().Step();
    EXPECT_TRUE(journal->empty()) << "inactive objects get no frame callbacks";

    root.SetActive(true);
    EXPECT_THAT(*journal, ElementsAre("Root.OnEnable", "Child.OnEnable", "Grandchild.OnEnable"));
}

TEST_F(LifecycleTest, AnInactiveChildStaysInactiveWhenItsParentIsActivated) {
    GameObject& root = GameObject::Create("Root");
    GameObject& child = GameObject::Create("Child", root.transform());
    child.AddComponent<Recorder>(journal, "Child");
    child.SetActive(false);
    root.SetActive(false);
    journal->clear();
    root.SetActive(true);
    EXPECT_TRUE(journal->empty());
    EXPECT_FALSE(child.activeInHierarchy());
}

/// Deactivates its own object from Awake: the component must not be enabled afterwards.
class DeactivatesInAwake : public Recorder {
  public:
    using Recorder::Recorder;
    void Awake() override {
        Recorder::Awake();
        gameObject().SetActive(false);
    }
};

TEST_F(LifecycleTest, AnAwakeThatDeactivatesItsObjectLeavesTheComponentDisabled) {
    GameObject& go = GameObject::Create();
    auto& c = go.AddComponent<DeactivatesInAwake>(journal, "D");
    EXPECT_THAT(*journal, ElementsAre("D.Awake"));
    EXPECT_FALSE(c.isActiveAndEnabled());
    engine().Step();
    EXPECT_THAT(*journal, ElementsAre("D.Awake"));
}

/// Reads a sibling's field in Awake; used to check that batches defer Awake.
struct Settings : Component {
    int value = 0;
};
struct ReadsSettingsInAwake : Component {
    int seen = -1;
    void Awake() override {
        if (auto* s = FindObjectOfType<Settings>())
            seen = s->value;
    }
};

TEST_F(LifecycleTest, InsideAnActivationBatchAwakeRunsAfterTheBuilderSetItsFields) {
    ReadsSettingsInAwake* reader = nullptr;
    {
        ActivationBatch batch;
        GameObject& a = GameObject::Create("Reader");
        reader = &a.AddComponent<ReadsSettingsInAwake>();
        GameObject& b = GameObject::Create("Settings");
        b.AddComponent<Settings>().value = 7;
        EXPECT_EQ(reader->seen, -1) << "Awake must wait for the batch to end";
    }
    EXPECT_EQ(reader->seen, 7);
}

/// Throws from Update; the loop must go on for everybody else.
struct ThrowsInUpdate : Component {
    void Update() override { throw std::runtime_error("boom"); }
};

TEST_F(LifecycleTest, AnExceptionInACallbackIsLoggedAndTheFrameGoesOn) {
    GameObject& bad = GameObject::Create("Bad");
    bad.AddComponent<ThrowsInUpdate>();
    GameObject& good = GameObject::Create("Good");
    good.AddComponent<Recorder>(journal, "G");
    engine().RunFrames(2);
    EXPECT_EQ(Only("Update").size(), 2u);
    EXPECT_EQ(Only("LateUpdate").size(), 2u);
    EXPECT_EQ(log.Count("Exception in engine::test::(anonymous namespace)::ThrowsInUpdate.Update "
                        "on 'Bad': boom"),
              2u);
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsOnTheNextFrame) {
    struct Spawner : Component {
        std::shared_ptr<Journal> journal;
        bool spawned = false;
        void Update() override {
            if (spawned)
                return;
            spawned = true;
            gameObject().AddComponent<Recorder>(journal, "New");
        }
    };
    GameObject& go = GameObject::Create();
    go.AddComponent<Spawner>().journal = journal;
    engine().Step();
    EXPECT_THAT(*journal, ElementsAre("New.Awake", "New.OnEnable"));
    engine().Step();
    EXPECT_THAT(*journal, ElementsAre("New.Awake", "New.OnEnable", "New.Start", "New.FixedUpdate",
                                      "New.Update", "New.LateUpdate"));
}

TEST_F(LifecycleTest, TypeNameIsDemangled) {
    GameObject& go = GameObject::Create();
    EXPECT_EQ(go.AddComponent<Settings>().typeName(),
              "engine::test::(anonymous namespace)::Settings");
}

}  // namespace
}  // namespace engine::test

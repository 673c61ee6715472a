/*
 * Pins down when destruction takes effect and what a Ref reads afterwards. Destroy marks its
 * target and lets it go at the end of a frame, or after a delay, while DestroyImmediate has
 * finished by the time it returns. Tests keep a Ref beside the raw reference, because the Ref can
 * still be asked once the object is gone. Recorder components write their hooks to the fixture's
 * journal, which outlives them.
 */
#include "CoreTestSupport.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

class DestroyTest : public CoreTest {};

TEST_F(DestroyTest, ADestroyedObjectStaysUntilTheEndOfTheFrameThenEveryRefReadsNull) {
    GameObject& go = GameObject::Create("Doomed");
    Recorder& r = go.AddComponent<Recorder>(journal, "D");
    Ref<GameObject> object = go;
    Ref<Recorder> component = r;
    Destroy(go);
    EXPECT_TRUE(object) << "still alive until the end of the frame";
    EXPECT_TRUE(go.IsDestroyPending());
    EXPECT_EQ(GameObject::Find("Doomed"), &go);

    // The end of this frame carries out the pending destruction. From here go and r dangle, and
    // only the two Refs may be used.
    engine().Step();
    EXPECT_FALSE(object);
    EXPECT_FALSE(component);
    EXPECT_TRUE(object.IsDestroyed());
    EXPECT_EQ(object.Get(), nullptr);
    EXPECT_EQ(GameObject::Find("Doomed"), nullptr);
    // Going through a dead Ref throws instead of touching freed memory.
    EXPECT_THROW(object->name(), MissingReferenceError);
}

TEST_F(DestroyTest, DestroyingAParentDestroysItsChildrenWithDisableBeforeDestroy) {
    GameObject& parent = GameObject::Create("P");
    GameObject& child = GameObject::Create("C", parent.transform());
    parent.AddComponent<Recorder>(journal, "P");
    child.AddComponent<Recorder>(journal, "C");
    Ref<GameObject> childRef = child;
    // Drops the Awake and OnEnable entries, so that the comparison below sees the destruction
    // alone.
    journal->clear();

    DestroyImmediate(parent);
    // The whole tree is disabled before the first OnDestroy runs, parent first in both passes.
    // P.OnDestroy can therefore count on C being disabled already.
    EXPECT_THAT(*journal, ElementsAre("P.OnDisable", "C.OnDisable", "P.OnDestroy", "C.OnDestroy"));
    EXPECT_FALSE(childRef);
    EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 0);
}

TEST_F(DestroyTest, DestroyingAComponentLeavesItsObjectAndSiblings) {
    GameObject& go = GameObject::Create();
    Recorder& a = go.AddComponent<Recorder>(journal, "A");
    go.AddComponent<Recorder>(journal, "B");
    Ref<Recorder> aRef = a;
    Destroy(a);
    engine().Step();
    EXPECT_FALSE(aRef);
    ASSERT_EQ(go.GetComponents<Recorder>().size(), 1u);
    EXPECT_EQ(go.GetComponent<Recorder>()->label(), "B");
    EXPECT_EQ(Only("OnDestroy"), std::vector<std::string>{"A.OnDestroy"});
}

TEST_F(DestroyTest, RemoveComponentOnlyRemovesComponentsOfThatObject) {
    GameObject& a = GameObject::Create("A");
    GameObject& b = GameObject::Create("B");
    Recorder& onB = b.AddComponent<Recorder>(journal, "OnB");
    // Asking the wrong object returns false and leaves the component in place, so the next call
    // can still remove it from b.
    EXPECT_FALSE(a.RemoveComponent(onB));
    EXPECT_TRUE(b.RemoveComponent(onB));
    engine().Step();
    EXPECT_EQ(b.GetComponent<Recorder>(), nullptr);
}

TEST_F(DestroyTest, DestroyWithADelayWaitsThatMuchGameTime) {
    GameObject& go = GameObject::Create();
    Ref<GameObject> ref = go;
    Destroy(go, 0.1f);  // 6 frames of 1/60 s
    // Five frames make 5/60 = 0.083 s, short of 0.1 s; the sixth reaches it.
    engine().RunFrames(5);
    EXPECT_TRUE(ref);
    engine().Step();
    EXPECT_FALSE(ref);
}

TEST_F(DestroyTest, CallingDestroyTwiceDestroysOnce) {
    GameObject& go = GameObject::Create();
    go.AddComponent<Recorder>(journal, "X");
    Destroy(go);
    // The object is already pending, so the second request must not lead to a second OnDestroy.
    Destroy(go);
    engine().Step();
    EXPECT_EQ(Only("OnDestroy").size(), 1u);
}

/// Destroys its own object immediately from Awake, as a duplicate singleton does.
struct SelfDestructInAwake : Component {
    void Awake() override { DestroyImmediate(gameObject()); }
};

TEST_F(DestroyTest, AnObjectMayDestroyItselfImmediatelyFromAwake) {
    GameObject& go = GameObject::Create("Dup");
    Ref<GameObject> ref = go;
    // Awake runs inside AddComponent, so the returned reference already names a destroyed
    // component. Making a Ref from it works because the memory is kept until the end of the frame.
    auto& c = go.AddComponent<SelfDestructInAwake>();
    Ref<SelfDestructInAwake> cref = c;
    EXPECT_FALSE(ref);
    EXPECT_FALSE(cref);
    engine().RunFrames(2);  // its memory goes at the end of the first frame; ASan checks the rest
    EXPECT_EQ(GameObject::Find("Dup"), nullptr);
}

/// Destroys another object (held by Ref) in its OnDestroy.
struct TakesOtherAlong : Component {
    // A Ref rather than a pointer, so the check in OnDestroy is also right when the other object
    // has gone first.
    Ref<GameObject> other;
    void OnDestroy() override {
        if (other)
            Destroy(*other);
    }
};

TEST_F(DestroyTest, ADestroyRequestedFromOnDestroyCompletesInTheSameFrame) {
    GameObject& a = GameObject::Create("A");
    GameObject& b = GameObject::Create("B");
    a.AddComponent<TakesOtherAlong>().other = b;
    Ref<GameObject> bRef = b;
    Destroy(a);
    // The request for b arrives while a is being destroyed at the end of the frame. That stage has
    // to go on until no requests are left, or b would live one frame longer.
    engine().Step();
    EXPECT_FALSE(bRef);
}

TEST_F(DestroyTest, RefToAnInterfaceOfAComponentReadsNullAfterDestruction) {
    // Has no engine base class, so a Ref to it must still learn that the component behind the
    // interface is gone.
    struct IHandler {
        virtual ~IHandler() = default;
        virtual int Value() = 0;
    };
    struct Handler : Component, IHandler {
        int Value() override { return 3; }
    };
    GameObject& go = GameObject::Create();
    Ref<IHandler> handler = static_cast<IHandler*>(&go.AddComponent<Handler>());
    EXPECT_EQ(handler->Value(), 3);
    DestroyImmediate(go);
    EXPECT_FALSE(handler);
}

TEST_F(DestroyTest, RefsCompareByTheObjectTheyReachAndConvertToBaseTypes) {
    GameObject& go = GameObject::Create();
    Recorder& r = go.AddComponent<Recorder>(journal, "R");
    Ref<Recorder> a = r;
    // Converting to a base type is implicit, while going back down needs RefCast, which gives an
    // empty Ref when the type does not match, as with a Recorder asked for as a GameObject.
    Ref<Component> b = a;
    EXPECT_TRUE(a == b);
    EXPECT_EQ(RefCast<Recorder>(b).Get(), &r);
    EXPECT_FALSE(RefCast<GameObject>(Ref<Object>(&r)));
    Ref<Recorder> empty;
    EXPECT_TRUE(empty == nullptr);
    EXPECT_FALSE(empty.IsDestroyed()) << "never set is not the same as destroyed";
}

TEST_F(DestroyTest, AddComponentOnADestroyedObjectIsRefused) {
    GameObject& go = GameObject::Create();
    DestroyImmediate(go);
    EXPECT_THROW(go.AddComponent<Recorder>(journal, "late"), std::logic_error);
}

TEST_F(DestroyTest, EngineShutdownDisablesAndDestroysEverything) {
    GameObject& go = GameObject::Create("Persistent");
    go.AddComponent<Recorder>(journal, "P");
    // Surviving scene changes does not mean surviving the engine: this object has to be torn down
    // as well as the plain one.
    DontDestroyOnLoad(go);
    GameObject::Create("Plain").AddComponent<Recorder>(journal, "Q");
    journal->clear();
    // The fixture shares ownership of the journal, so entries written during the shutdown can be
    // read after the engine is gone.
    engine_.reset();
    EXPECT_EQ(Only("OnDisable").size(), 2u);
    EXPECT_EQ(Only("OnDestroy").size(), 2u);
}

}  // namespace
}  // namespace engine::test

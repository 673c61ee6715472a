#include "CoreTestSupport.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

class MessagingTest : public CoreTest {};

TEST_F(MessagingTest, SendMessageReachesEveryComponentOfTheNamedObject) {
    GameObject& context = GameObject::Create("Global Context");
    GameObject& receiver = GameObject::Create("RIZozezodarReceiver", context.transform());
    receiver.AddComponent<Recorder>(journal, "A");
    receiver.AddComponent<Recorder>(journal, "B").SetEnabled(false);
    journal->clear();
    EXPECT_TRUE(SendMessage("RIZozezodarReceiver", "OnToastShown", "ok"));
    EXPECT_THAT(*journal, ElementsAre("A.Message(OnToastShown,ok)", "B.Message(OnToastShown,ok)"));
}

TEST_F(MessagingTest, AMessageToAnUnknownOrInactiveObjectIsLoggedAndIgnored) {
    GameObject& sleeping = GameObject::Create("Sleeping");
    sleeping.AddComponent<Recorder>(journal, "S");
    sleeping.SetActive(false);
    journal->clear();
    EXPECT_FALSE(SendMessage("Nobody", "Method", "x"));
    EXPECT_FALSE(SendMessage("Sleeping", "Method", "x"));
    EXPECT_TRUE(journal->empty());
    EXPECT_TRUE(log.Contains("SendMessage: no active scene object named 'Nobody'"));
}

struct Base : Component {};
struct Derived : Base {};
struct Other : Component {};

TEST_F(MessagingTest, FindObjectOfTypeMatchesDerivedTypesOnActiveObjectsOnly) {
    GameObject& inactive = GameObject::Create("Inactive");
    inactive.AddComponent<Derived>();
    inactive.SetActive(false);
    EXPECT_EQ(FindObjectOfType<Base>(), nullptr);
    EXPECT_NE(FindObjectOfType<Base>(true), nullptr);

    GameObject& active = GameObject::Create("Active");
    Derived& d = active.AddComponent<Derived>();
    d.SetEnabled(false);
    EXPECT_EQ(FindObjectOfType<Base>(), &d) << "a disabled component on an active object counts";
    EXPECT_EQ(FindObjectOfType<Other>(), nullptr);
    EXPECT_EQ(FindObjectsOfType<Base>().size(), 1u);
    EXPECT_EQ(FindObjectsOfType<Base>(true).size(), 2u);
}

TEST_F(MessagingTest, FindObjectOfTypeSearchesEveryLoadedSceneAndDontDestroyOnLoad) {
    engine().sceneRegistry().Register(
        0, "A", [](Scene&) { GameObject::Create("InA").AddComponent<Other>(); });
    SceneManager::LoadScene(0);
    GameObject& kept = GameObject::Create("Kept");
    Derived& d = kept.AddComponent<Derived>();
    DontDestroyOnLoad(kept);
    EXPECT_EQ(FindObjectOfType<Derived>(), &d);
    EXPECT_NE(FindObjectOfType<Other>(), nullptr);
}

TEST_F(MessagingTest, GetComponentLooksThroughTheHierarchyAsAsked) {
    GameObject& root = GameObject::Create("Root");
    GameObject& child = GameObject::Create("Child", root.transform());
    GameObject& hidden = GameObject::Create("Hidden", root.transform());
    Derived& inChild = child.AddComponent<Derived>();
    Other& inHidden = hidden.AddComponent<Other>();
    hidden.SetActive(false);
    root.AddComponent<Other>();

    EXPECT_EQ(root.GetComponent<Base>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Base>(), &inChild);
    EXPECT_EQ(root.GetComponentsInChildren<Other>().size(), 1u);
    EXPECT_EQ(root.GetComponentsInChildren<Other>(true).size(), 2u);
    EXPECT_EQ(hidden.GetComponentInParent<Other>(), &inHidden);
    EXPECT_EQ(inChild.GetComponentInParent<Other>(), root.GetComponent<Other>());
}

TEST_F(MessagingTest, FindByNameAndTagSkipsInactiveObjects) {
    GameObjectDef def;
    def.name = "Tagged";
    def.tag = "Player";
    GameObject& tagged = GameObject::Create(def);
    GameObject& second = GameObject::Create(def);
    EXPECT_EQ(GameObject::Find("Tagged"), &tagged);
    EXPECT_EQ(GameObject::FindWithTag("Player"), &tagged);
    tagged.SetActive(false);
    EXPECT_EQ(GameObject::Find("Tagged"), &second);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player").size(), 1u);
    EXPECT_EQ(GameObject::Find("/Tagged"), &second);
}

}  // namespace
}  // namespace engine::test

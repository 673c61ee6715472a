/*
 * Checks how local and world positions, rotations and scales convert into each other through an
 * object's parents, and what a move within the hierarchy keeps, changes or refuses. Each test
 * builds a small tree with GameObject::Create, changes a transform and reads the outcome from the
 * same or a related one. Rotation is a single angle in degrees that turns the x axis towards the y
 * axis. The log and the journal used by two of the tests come with the shared support header.
 */
#include <cmath>

#include "CoreTestSupport.h"

namespace engine::test {
namespace {

class TransformTest : public CoreTest {};

// Compares axis by axis with a tolerance, since turning by an angle leaves small rounding errors
// in float. The checks don't stop the test, so one run reports each axis that is off, labelled
// with `what`.
void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

TEST_F(TransformTest, AChildsWorldPositionCombinesScaleRotationAndTranslationOfItsParent) {
    GameObject& parent = GameObject::Create("P");
    parent.transform().SetLocalPosition({10, 0, 1});
    parent.transform().SetLocalRotation(90);
    parent.transform().SetLocalScale({2, 2, 1});
    GameObject& child = GameObject::Create("C", parent.transform());
    child.transform().SetLocalPosition({1, 0, 0});
    // (1,0) scaled by 2 → (2,0), rotated 90° → (0,2), moved → (10,2).
    ExpectNear(child.transform().position(), {10, 2, 1}, "child world position");
    EXPECT_FLOAT_EQ(child.transform().rotation(), 90);
    ExpectNear(child.transform().lossyScale(), {2, 2, 1}, "lossy scale");

    // Setting a world position runs the parent's steps backwards: (10,4) less (10,0) is (0,4),
    // turned by -90° is (4,0), divided by 2 is (2,0). On z, 1 less 1 gives 0.
    child.transform().SetPosition({10, 4, 1});
    ExpectNear(child.transform().localPosition(), {2, 0, 0}, "local after world set");
}

struct ReparentCase {
    const char* name;
    bool worldPositionStays;
    Vector3 expectedLocal;
    Vector3 expectedWorld;
};

TEST_F(TransformTest, ReparentingKeepsTheWorldOrTheLocalValuesAsAsked) {
    // With the world position kept, (3,4) less (5,1) is (-2,3), and dividing by the scale (1,2)
    // gives the local (-2,1.5). With local values kept, (3,4) is scaled to (3,8) and moved to
    // (8,9).
    const ReparentCase cases[] = {
        {"world position stays", true, {-2, 1.5f, 0}, {3, 4, 0}},
        {"local values kept", false, {3, 4, 0}, {8, 9, 0}},
    };
    for (const auto& c : cases) {
        GameObject& parent = GameObject::Create("NewParent");
        parent.transform().SetLocalPosition({5, 1, 0});
        parent.transform().SetLocalScale({1, 2, 1});
        GameObject& child = GameObject::Create("Mover");
        child.transform().SetLocalPosition({3, 4, 0});
        child.transform().SetParent(&parent.transform(), c.worldPositionStays);
        ExpectNear(child.transform().localPosition(), c.expectedLocal, c.name);
        ExpectNear(child.transform().position(), c.expectedWorld, c.name);
        EXPECT_EQ(child.transform().parent(), &parent.transform()) << c.name;
        // Removes this round's parent before the next case creates another object of the same
        // name.
        DestroyImmediate(parent);
    }
}

TEST_F(TransformTest, ReparentingWithWorldValuesKeepsRotationAndScale) {
    GameObject& parent = GameObject::Create("P");
    parent.transform().SetLocalRotation(30);
    parent.transform().SetLocalScale({2, 2, 1});
    GameObject& child = GameObject::Create("C");
    child.transform().SetLocalRotation(45);
    // Without the second argument the world values are kept. The local rotation becomes 45 - 30 =
    // 15, and the local scale has to halve to cancel the parent's 2.
    child.transform().SetParent(parent.transform());
    EXPECT_NEAR(child.transform().localRotation(), 15, 1e-4f);
    EXPECT_NEAR(child.transform().rotation(), 45, 1e-4f);
    ExpectNear(child.transform().lossyScale(), {1, 1, 1}, "world scale kept");

    // Detaching keeps the world values too, so the local rotation goes back from 15 to 45.
    child.transform().SetParent(nullptr);
    EXPECT_EQ(child.transform().parent(), nullptr);
    EXPECT_NEAR(child.transform().localRotation(), 45, 1e-4f);
}

TEST_F(TransformTest, AnObjectCannotBecomeAChildOfItsOwnDescendant) {
    GameObject& a = GameObject::Create("A");
    GameObject& b = GameObject::Create("B", a.transform());
    // This would close a loop, A under B under A. The request is refused with a log entry rather
    // than an exception, and both existing links stay as they were.
    a.transform().SetParent(b.transform());
    EXPECT_EQ(a.transform().parent(), nullptr);
    EXPECT_EQ(b.transform().parent(), &a.transform());
    EXPECT_TRUE(log.Contains("cannot be a child of itself"));
}

TEST_F(TransformTest, ReparentingUnderAnInactiveParentDisablesTheChild) {
    GameObject& parent = GameObject::Create("P");
    parent.SetActive(false);
    GameObject& child = GameObject::Create("C");
    child.AddComponent<Recorder>(journal, "C");
    // Drops whatever the journal took while the component was being added, so the comparison below
    // sees just the effect of the new parent.
    journal->clear();
    child.transform().SetParent(parent.transform());
    // The child's own active flag is never touched; the inactive parent alone is enough to disable
    // it.
    EXPECT_EQ(*journal, std::vector<std::string>{"C.OnDisable"});
    EXPECT_FALSE(child.activeInHierarchy());
}

TEST_F(TransformTest, ChildrenKeepSiblingOrderAndCanBeFoundByPath) {
    GameObject& root = GameObject::Create("Root");
    GameObject& a = GameObject::Create("A", root.transform());
    GameObject& b = GameObject::Create("B", root.transform());
    GameObject::Create("Leaf", b.transform());
    EXPECT_EQ(root.transform().childCount(), 2);
    EXPECT_EQ(&root.transform().GetChild(0), &a.transform());
    // Moves B from index 1 to index 0, which pushes A to index 1.
    b.transform().SetAsFirstSibling();
    EXPECT_EQ(&root.transform().GetChild(0), &b.transform());
    EXPECT_EQ(a.transform().GetSiblingIndex(), 1);
    // Paths are relative to the transform that is asked, so "Root" is left out here, while
    // GameObject::Find below starts with it. The assertion stops the test before the next line
    // would dereference null.
    ASSERT_NE(root.transform().Find("B/Leaf"), nullptr);
    EXPECT_EQ(root.transform().Find("B/Leaf")->gameObject().name(), "Leaf");
    EXPECT_EQ(root.transform().Find("A/Leaf"), nullptr);
    EXPECT_THROW(root.transform().GetChild(2), std::out_of_range);
    EXPECT_EQ(GameObject::Find("Root/B/Leaf"), &root.transform().Find("B/Leaf")->gameObject());
}

TEST_F(TransformTest, TranslateInLocalAxesFollowsTheRotation) {
    GameObject& go = GameObject::Create();
    go.transform().SetRotation(90);
    // The `false` selects the object's own axes. At 90° its x axis points along world y, so a step
    // of (1,0) ends at (0,1).
    go.transform().Translate({1, 0, 0}, false);
    ExpectNear(go.transform().position(), {0, 1, 0}, "moved along its own x axis");
    ExpectNear(go.transform().right(), {0, 1, 0}, "right axis");
}

}  // namespace
}  // namespace engine::test

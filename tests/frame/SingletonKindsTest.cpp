// The plain service singletons, the find-or-create components and the service registry.

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Engine.h"
#include "frame/ServiceLocator.h"
#include "frame/ServiceSingleton.h"
#include "frame/SingletonBehaviorBase.h"
#include "tests/frame/FrameTestSupport.h"

namespace tovrin::test {
namespace {

// Asks for Instance() from inside its own Initialize. That works only if the object is stored
// first; otherwise the inner call would construct another helper, whose Initialize would ask again
// without end.
class CountingHelper : public service::Singleton<CountingHelper> {
  public:
    // Static, so it counts constructions across engines, while the two fields below start afresh
    // with each object.
    static inline int constructed = 0;
    CountingHelper() { ++constructed; }
    CountingHelper* seenInInitialize = nullptr;
    int initializeCalls = 0;

  protected:
    void Initialize() override {
        ++initializeCalls;
        seenInInitialize = &Instance();
    }
};

TEST(ServiceSingletonTest, TheObjectIsStoredBeforeInitializeAndMadeOnceForEachEngine) {
    // Held in an optional so that the engine can be destroyed and replaced within one test.
    std::optional<engine::Engine> engine(std::in_place);
    CountingHelper::constructed = 0;
    CountingHelper& first = CountingHelper::Instance();
    CountingHelper& second = CountingHelper::Instance();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(CountingHelper::constructed, 1);
    EXPECT_EQ(first.initializeCalls, 1);
    EXPECT_EQ(first.seenInInitialize, &first);
    engine.reset();
    EXPECT_FALSE(CountingHelper::HasInstance()) << "gone with its engine";
    engine.emplace();
    EXPECT_FALSE(CountingHelper::HasInstance()) << "a second engine makes its own";
    CountingHelper::Instance();
    EXPECT_EQ(CountingHelper::constructed, 2);
}

// The name of the created object comes from FullTypeName. awakes shows whether OnAwake ran, which
// it doesn't for a duplicate.
class Manager : public SingletonBehaviorBase<Manager> {
  public:
    static constexpr const char* FullTypeName = "QuenloGames.Tests.Manager";
    int awakes = 0;

  protected:
    void OnAwake() override { ++awakes; }
};

// Declares no FullTypeName, so its object is named after the C++ type, with dots between the
// scopes.
class Unnamed : public SingletonBehaviorBase<Unnamed> {};

using SingletonBehaviorBaseTest = test::FrameTest;

TEST_F(SingletonBehaviorBaseTest, CurrentCreatesAnObjectNamedAfterTheFullTypeName) {
    Manager* current = Manager::Current();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->gameObject().name(), "[QuenloGames.Tests.Manager]");
    EXPECT_EQ(current->awakes, 1);
    EXPECT_EQ(Manager::Current(), current);
    EXPECT_EQ(Unnamed::Current()->gameObject().name(),
              "[tovrin.test.(anonymous namespace).Unnamed]");
}

TEST_F(SingletonBehaviorBaseTest, CurrentFindsAnExistingActiveInstance) {
    // The first reset makes sure that the placed component isn't taken for a duplicate. The second
    // forgets what its creation stored, so Current() has to find it by searching the live objects.
    Manager::ResetInstance();
    engine::GameObject& object = engine::GameObject::Create("placed");
    Manager& placed = object.AddComponent<Manager>();
    Manager::ResetInstance();
    EXPECT_EQ(Manager::Current(), &placed);
}

TEST_F(SingletonBehaviorBaseTest, ASecondInstanceDestroysItselfAtCreation) {
    Manager* first = Manager::Current();
    Manager& second = engine::GameObject::Create("second").AddComponent<Manager>();
    // The reference is still usable here, but the duplicate is already on its way out. Its removal
    // is finished by the Step below, so the reference must not be used after that.
    EXPECT_EQ(second.awakes, 0);
    engine().Step();
    EXPECT_EQ(Manager::Current(), first);
    EXPECT_EQ(engine::FindObjectsOfType<Manager>().size(), 1u);
}

TEST_F(SingletonBehaviorBaseTest, DestroyingTheInstanceClearsCurrent) {
    Manager* first = Manager::Current();
    engine::DestroyImmediate(first->gameObject());
    // CurrentOrNull only looks. Current() would create a replacement and hide the fact that the
    // old pointer was cleared.
    EXPECT_EQ(Manager::CurrentOrNull(), nullptr);
    Manager* replacement = Manager::Current();
    EXPECT_NE(replacement, nullptr);
    // Comparing the address with first would prove nothing, since a new object may be given the
    // freed memory.
    EXPECT_TRUE(replacement->IsAlive());
}

TEST_F(SingletonBehaviorBaseTest, TheInstanceSurvivesSceneLoads) {
    AddScene(0, "One", [](engine::Scene&) {});
    engine::SceneManager::LoadScene(0);
    Manager* current = Manager::Current();
    // Loading the same scene again in single mode discards its objects, and the Step lets any
    // delayed destruction happen before the check.
    engine::SceneManager::LoadScene(0);
    engine().Step();
    EXPECT_EQ(Manager::Current(), current);
}

// A plain struct will do, since the locator keys services by type and needs no base class. It
// hands back the same pointer it was given, so the services must outlive their registration.
struct Service {
    int id = 0;
};

TEST(ServiceLocatorTest, RegisterGetAndNullValues) {
    engine::Engine engine;
    ServiceLocator& locator = ServiceLocator::Default();
    Service fallback{9};
    Service first{1};
    Service second{2};
    EXPECT_EQ(locator.GetService<Service>(&fallback), &fallback);

    locator.RegisterService<Service>(&first);
    locator.RegisterService<Service>(&second);
    EXPECT_EQ(locator.GetService<Service>(&fallback), &second);

    locator.RegisterService<Service>(nullptr);  // registered: removes the key
    EXPECT_FALSE(locator.HasService<Service>());
    EXPECT_EQ(locator.GetService<Service>(&fallback), &fallback);

    locator.RegisterService<Service>(nullptr);  // absent: stored as null
    EXPECT_TRUE(locator.HasService<Service>());
    // A stored null wins over the fallback. HasService therefore reports that the key exists, not
    // that the pointer can be used, and a caller who passes a fallback may still get null.
    EXPECT_EQ(locator.GetService<Service>(&fallback), nullptr);

    locator.UnregisterService<Service>();
    EXPECT_EQ(locator.GetService<Service>(&fallback), &fallback);
}

}  // namespace
}  // namespace tovrin::test

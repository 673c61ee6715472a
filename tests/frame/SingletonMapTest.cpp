/*
 * Tests the registry that maps a run-time type, and optionally a name, to live components. A
 * SingletonInstance component sits beside its target and adds the entry, Singleton::GetInstance
 * looks it up, and SingletonMap::Find exposes the raw list for a type. The entry's life follows
 * the registration component and not the target, so the order in which the two are destroyed
 * matters. Several tests look at both the lookup and the raw list, because the two can differ.
 */
#include "frame/SingletonMap.h"

#include <gtest/gtest.h>

#include "frame/Singleton.h"
#include "frame/SingletonInstance.h"
#include "tests/frame/FrameTestSupport.h"

namespace tovrin::test {
namespace {

class SystemA : public engine::Component {};
class DerivedSystemA : public SystemA {};
class SystemB : public engine::Component {};

class SingletonMapTest : public test::FrameTest {
  protected:
    // Puts each system on an object of its own, so that one registration can be destroyed without
    // touching the others. Leaving out instanceName selects the unnamed overload.
    template <class T>
    T& MakeRegistered(const char* objectName, const std::string& instanceName = {}) {
        engine::GameObject& object = engine::GameObject::Create(objectName);
        T& system = object.AddComponent<T>();
        if (instanceName.empty()) {
            SingletonInstance::RegisterOnObject(system);
        } else {
            SingletonInstance::RegisterOnObject(system, instanceName);
        }
        return system;
    }
};

TEST_F(SingletonMapTest, TwoUnnamedRegistrationsOfOneTypeAnswerTheFirst) {
    SystemA& first = MakeRegistered<SystemA>("first");
    MakeRegistered<SystemA>("second");
    EXPECT_EQ(Singleton::GetInstance<SystemA>(), &first);
    ASSERT_NE(SingletonMap::Find(typeid(SystemA)), nullptr);
    // Both registrations are kept in the list, although the lookup answers only the first.
    EXPECT_EQ(SingletonMap::Find(typeid(SystemA))->size(), 2u);
}

TEST_F(SingletonMapTest, LookupsByNameMatchExactlyAndAnUnknownNameFindsNothing) {
    SystemA& skins = MakeRegistered<SystemA>("skins", "SKIN_ASSETS");
    SystemA& parallax = MakeRegistered<SystemA>("parallax", "PARALLAX_BACKGROUND_ASSETS");
    struct Case {
        const char* name;
        SystemA* expected;
    };
    const Case cases[] = {
        {"SKIN_ASSETS", &skins},
        {"PARALLAX_BACKGROUND_ASSETS", &parallax},
        {"skin_assets", nullptr},
        {"OTHER", nullptr},
        {"", &skins},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Singleton::GetInstance<SystemA>(c.name), c.expected);
    }
}

TEST_F(SingletonMapTest, KeysAreExactRunTimeTypes) {
    DerivedSystemA& derived = MakeRegistered<DerivedSystemA>("derived");
    EXPECT_EQ(Singleton::GetInstance<DerivedSystemA>(), &derived);
    // A lookup doesn't walk up the class hierarchy: a derived system is found neither under its
    // base class nor under Component.
    EXPECT_EQ(Singleton::GetInstance<SystemA>(), nullptr);
    EXPECT_EQ(Singleton::GetInstance<engine::Component>(), nullptr);
    EXPECT_EQ(Singleton::GetInstance<SystemB>(), nullptr);
}

TEST_F(SingletonMapTest, DestroyingEitherOfTwoRegistrationsRemovesBoth) {
    MakeRegistered<SystemA>("first");
    SystemA& second = MakeRegistered<SystemA>("second");
    // Only the second registration component is destroyed, and both systems stay alive. The whole
    // list for the type goes all the same, so the first system can't be looked up any more.
    engine::DestroyImmediate(*second.GetComponent<SingletonInstance>());
    EXPECT_EQ(Singleton::GetInstance<SystemA>(), nullptr);
    EXPECT_EQ(SingletonMap::Find(typeid(SystemA)), nullptr);
}

TEST_F(SingletonMapTest, ARegistrationOutlivingItsTargetIsStillRemovedWithItsObject) {
    engine::GameObject& object = engine::GameObject::Create("holder");
    SystemA& system = object.AddComponent<SystemA>();
    SingletonInstance::RegisterOnObject(system);
    // The target goes before its registration. The lookup already answers null, but the entry is
    // removed only with the holder, so that removal has to work without a live target to ask for
    // its type.
    engine::DestroyImmediate(system);
    EXPECT_EQ(Singleton::GetInstance<SystemA>(), nullptr);
    engine::DestroyImmediate(object);
    EXPECT_EQ(SingletonMap::Find(typeid(SystemA)), nullptr);
    // A later registration of the type is found again.
    SystemA& again = MakeRegistered<SystemA>("again");
    EXPECT_EQ(Singleton::GetInstance<SystemA>(), &again);
}

TEST_F(SingletonMapTest, ARegistrationWithoutTargetRemovesItself) {
    engine::GameObject& object = engine::GameObject::Create("empty");
    SingletonInstance& registration = object.AddComponent<SingletonInstance>();
    EXPECT_FALSE(registration.IsRegistered());
    // The component gives up as soon as it starts without a target, and the Step completes its
    // removal.
    engine().Step();
    EXPECT_EQ(object.GetComponent<SingletonInstance>(), nullptr);
}

TEST_F(SingletonMapTest, ARegistrationSurvivesSceneLoadsUnlessToldOtherwise) {
    AddScene(0, "First", [](engine::Scene&) {
        engine::GameObject& kept = engine::GameObject::Create("kept");
        SingletonInstance::RegisterOnObject(kept.AddComponent<SystemA>());
        engine::GameObject& dropped = engine::GameObject::Create("dropped");
        // The false argument ties this registration to its scene. The one above leaves it out and
        // gets the default, which carries the object over into the next scene.
        SingletonInstance::RegisterOnObject(dropped.AddComponent<SystemB>(), false);
    });
    AddScene(1, "Second", [](engine::Scene&) {});
    engine::SceneManager::LoadScene(0);
    ASSERT_NE(Singleton::GetInstance<SystemA>(), nullptr);
    ASSERT_NE(Singleton::GetInstance<SystemB>(), nullptr);
    engine::SceneManager::LoadScene(1);
    engine().Step();
    EXPECT_NE(Singleton::GetInstance<SystemA>(), nullptr);
    EXPECT_EQ(Singleton::GetInstance<SystemB>(), nullptr);
}

TEST_F(SingletonMapTest, FieldsSetInsideASceneBuildAreSeenAtRegistration) {
    AddScene(0, "Built", [](engine::Scene&) {
        engine::GameObject& object = engine::GameObject::Create("named");
        SystemA& system = object.AddComponent<SystemA>();
        SingletonInstance& registration = object.AddComponent<SingletonInstance>();
        // Inside a scene build a component starts only after the build function returns, so a
        // target and name set after AddComponent still count. Outside a build it starts within
        // AddComponent, too early for these setters.
        registration.SetTargetInstance(&system);
        registration.SetInstanceName("LATE");
    });
    engine::SceneManager::LoadScene(0);
    EXPECT_NE(Singleton::GetInstance<SystemA>("LATE"), nullptr);
}

}  // namespace
}  // namespace tovrin::test

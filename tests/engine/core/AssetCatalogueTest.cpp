/*
 * Checks asset loads that are requested by key and finish in a later frame with either a result or
 * an error. SetUp registers one theme and one template; a test asks for a handle, steps the engine
 * and then reads the handle's status, result or error. Callbacks and an awaiting routine follow
 * the same path, as delivery is what wakes them. The last test skips the catalogue and
 * instantiates a template directly.
 */
#include "CoreTestSupport.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

namespace engine::test {
namespace {

struct ThemeData {
    std::string name;
};

class AssetCatalogueTest : public CoreTest {
  protected:
    void SetUp() override {
        AssetCatalogue::Register<ThemeData>(
            "themes/dusk", [] { return std::make_shared<ThemeData>(ThemeData{"Dusk"}); });
        // The builder makes its root through the context rather than with GameObject::Create, so
        // that the position and parent given to Instantiate can reach it. Sparkle is the single
        // child counted after the routine has built its copy.
        AssetCatalogue::RegisterTemplate(
            "crate", Template("Crate", [](const TemplateContext& at) -> GameObject& {
                GameObject& root = at.CreateRoot("Crate");
                GameObject::Create("Sparkle", root.transform());
                return root;
            }));
    }
    // The test that resets engine_ gets here with no engine alive, so clearing the registrations
    // must not depend on one.
    void TearDown() override { AssetCatalogue::ClearRegistrations(); }
};

TEST_F(AssetCatalogueTest, ALoadIsDeliveredOnTheNextFrameNotDuringTheRequest) {
    auto handle = AssetCatalogue::LoadAssetAsync<ThemeData>("themes/dusk");
    int completions = 0;
    handle.OnCompleted([&](const AssetHandle<ThemeData>& h) {
        ++completions;
        EXPECT_EQ(h.status(), AssetStatus::Succeeded);
    });
    // Nothing is delivered inside the request, so a caller has time to add its callback. Until
    // delivery the status is None and the result is null.
    EXPECT_FALSE(handle.isDone());
    EXPECT_EQ(handle.status(), AssetStatus::None);
    EXPECT_EQ(handle.result(), nullptr);
    engine().Step();
    EXPECT_TRUE(handle.isDone());
    EXPECT_EQ(completions, 1);
    ASSERT_NE(handle.result(), nullptr);
    EXPECT_EQ(handle.result()->name, "Dusk");

    int late = 0;
    handle.OnCompleted([&](const AssetHandle<ThemeData>&) { ++late; });
    EXPECT_EQ(late, 1) << "a callback added after delivery runs at once";
}

// Holds the request as a function, so each load starts inside the loop, just before the frame that
// delivers it.
struct FailureCase {
    const char* name;
    std::function<AssetHandle<ThemeData>()> load;
    const char* errorFragment;
};

TEST_F(AssetCatalogueTest, BadLoadsFailWithAnErrorInsteadOfThrowing) {
    // The return type is spelled out because a lambda that only throws would be deduced as
    // returning void.
    AssetCatalogue::Register<ThemeData>("themes/broken", []() -> std::shared_ptr<ThemeData> {
        throw std::runtime_error("corrupt");
    });
    AssetCatalogue::Register<ThemeData>("themes/null", [] { return std::shared_ptr<ThemeData>(); });
    const FailureCase cases[] = {
        {"unknown key", [] { return AssetCatalogue::LoadAssetAsync<ThemeData>("themes/none"); },
         "no asset is registered under 'themes/none'"},
        {"factory throws",
         [] { return AssetCatalogue::LoadAssetAsync<ThemeData>("themes/broken"); }, "corrupt"},
        {"factory returns null",
         [] { return AssetCatalogue::LoadAssetAsync<ThemeData>("themes/null"); },
         "could not be created"},
    };
    for (const auto& c : cases) {
        auto handle = c.load();
        // Errors surface at delivery: neither the request nor the step may throw, and the handle
        // carries the text.
        engine().Step();
        EXPECT_EQ(handle.status(), AssetStatus::Failed) << c.name;
        EXPECT_EQ(handle.result(), nullptr) << c.name;
        EXPECT_NE(handle.error().find(c.errorFragment), std::string::npos)
            << c.name << ": " << handle.error();
    }
    // A registered key asked for as another type.
    auto wrongType = AssetCatalogue::LoadAssetAsync<Template>("themes/dusk");
    engine().Step();
    EXPECT_EQ(wrongType.status(), AssetStatus::Failed);
    EXPECT_TRUE(log.Contains("is not of the requested type"));
}

// Loads a template in a routine and builds it. The finished flag is set whatever the outcome, so a
// failed load shows as finished with built still empty.
struct Launcher : Component {
    Ref<GameObject> built;
    bool finished = false;
    Routine LoadAndBuild() {
        auto handle = AssetCatalogue::LoadAssetAsync<Template>("crate");
        // Suspends the routine until the handle is delivered. The handle is a local of the
        // coroutine, so it still exists when its result is used below.
        co_await handle;
        if (handle.status() == AssetStatus::Succeeded)
            built = Instantiate(*handle.result());
        finished = true;
    }
};

TEST_F(AssetCatalogueTest, ARoutineAwaitsATemplateAndInstantiatesIt) {
    auto& launcher = GameObject::Create("Launcher").AddComponent<Launcher>();
    launcher.StartRoutine(launcher.LoadAndBuild());
    EXPECT_FALSE(launcher.finished);
    // Two frames leave room for the delivery and for the routine to resume after it.
    engine().RunFrames(2);
    EXPECT_TRUE(launcher.finished);
    ASSERT_TRUE(launcher.built);
    EXPECT_EQ(launcher.built->name(), "Crate");
    EXPECT_EQ(launcher.built->transform().childCount(), 1);
}

TEST_F(AssetCatalogueTest, AReleasedHandleIsInvalidAndItsCallbacksNeverRun) {
    auto handle = AssetCatalogue::LoadAssetAsync<ThemeData>("themes/dusk");
    bool called = false;
    handle.OnCompleted([&](const AssetHandle<ThemeData>&) { called = true; });
    AssetCatalogue::Release(handle);
    // Releasing an already released handle must do nothing. The dropped callback stays silent even
    // though a frame follows.
    AssetCatalogue::Release(handle);
    engine().Step();
    EXPECT_FALSE(handle.IsValid());
    EXPECT_FALSE(called);
    EXPECT_EQ(handle.result(), nullptr);
}

TEST_F(AssetCatalogueTest, DeliveryDelayHoldsLoadsForMoreFrames) {
    // Set before the request. With a delay of 3 the load is still open after two frames and done
    // after the third.
    AssetCatalogue::SetDeliveryDelay(3);
    auto handle = AssetCatalogue::LoadAssetAsync<ThemeData>("themes/dusk");
    engine().RunFrames(2);
    EXPECT_FALSE(handle.isDone());
    engine().Step();
    EXPECT_TRUE(handle.isDone());
}

TEST_F(AssetCatalogueTest, PendingLoadsDieWithTheEngineWithoutLeaking) {
    auto handle = AssetCatalogue::LoadAssetAsync<ThemeData>("themes/dusk");
    handle.OnCompleted([handle](const AssetHandle<ThemeData>&) {});  // a cycle until delivery
    // Shutdown has to drop the pending callback, or handle and callback would keep each other
    // alive. The load is not delivered on the way out.
    engine_.reset();
    EXPECT_FALSE(handle.isDone());
}

TEST_F(AssetCatalogueTest, InstantiateAtAPositionPlacesTheRootBeforeAwake) {
    // Keeps the position seen in Awake. Checking the final position alone would not notice a root
    // that was moved only after its components had awoken.
    struct RecordsAwakePosition : Component {
        Vector3 atAwake;
        void Awake() override { atAwake = transform().position(); }
    };
    Template tpl("Marker", [](const TemplateContext& at) -> GameObject& {
        GameObject& root = at.CreateRoot("Marker");
        root.AddComponent<RecordsAwakePosition>();
        return root;
    });
    GameObject& parent = GameObject::Create("Parent");
    parent.transform().SetPosition({1, 1, 0});
    // The position is in world space: under a parent at (1, 1, 0) the copy still stands at (4, 5,
    // 0), not at (5, 6, 0).
    GameObject& copy = Instantiate(tpl, Vector3{4, 5, 0}, 0.0f, &parent.transform());
    EXPECT_EQ(copy.transform().parent(), &parent.transform());
    EXPECT_EQ(copy.GetComponent<RecordsAwakePosition>()->atAwake, (Vector3{4, 5, 0}));
    // A default-made Template has no builder to run, so instantiating it is reported as a logic
    // error.
    EXPECT_THROW(Instantiate(Template()), std::logic_error);
}

}  // namespace
}  // namespace engine::test

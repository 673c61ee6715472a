#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputSystem.h"
#include "frame/RunSummary.h"
#include "scenes/ui/UIBuild.h"
#include "tests/ui/UIFixture.h"
#include "ui/core/UIController.h"
#include "ui/core/UISceneAssetDefinition.h"
#include "ui/core/UIScreenReport.h"

namespace tovrin::test {
namespace {

using ::testing::ElementsAre;

/// A unit scene: a controller root with one button tagged "BUTTON_<name>".
void BuildButtonUnit(const std::string& name, bool cached) {
    engine::GameObject& unitRoot = uibuild::UnitRoot(name.c_str());
    auto& controller = unitRoot.AddComponent<UIController>();
    controller.IsCached_ = cached;
    uibuild::Button("Button", unitRoot.transform(),
                    engine::RectTransformDef::Point({0.5f, 0.5f}, {400, 200}), "BUTTON_" + name, "",
                    name);
    controller.CollectElements();
}

/// Test units: scenes "UnitA".."UnitC", an uncached "Uncached", a scene without roots and one
/// whose root has no controller, and a template unit.
class UISystemTest : public UIFixture {
  protected:
    UISystemTest() {
        auto& registry = engineInstance->sceneRegistry();
        int index = 50;
        for (const char* name : {"UnitA", "UnitB", "UnitC"})
            registry.Register(index++, name,
                              [name](engine::Scene&) { BuildButtonUnit(name, true); });
        registry.Register(index++, "Uncached",
                          [](engine::Scene&) { BuildButtonUnit("Uncached", false); });
        registry.Register(index++, "Empty", [](engine::Scene&) {});
        registry.Register(index++, "NoController",
                          [](engine::Scene&) { uibuild::UnitRoot("Plain"); });
        auto units = std::make_shared<AssetDatabase>();
        for (const char* name : {"UnitA", "UnitB", "UnitC", "Uncached", "Empty", "NoController"})
            units->Add(UISceneAssetDefinition::Scene(name));
        units->Add(UISceneAssetDefinition::FromTemplate(
            "TemplateUnit",
            engine::Template(
                "TemplateUnit", [](const engine::TemplateContext& at) -> engine::GameObject& {
                    engine::GameObject& made = at.CreateRoot("TemplateUnit");
                    made.AddComponent<engine::RectTransform>(engine::RectTransformDef::Stretch());
                    made.AddComponent<UIController>();
                    return made;
                })));
        BuildRoot(units);
        UIController::AddActivated(activatedCallback);
        UIController::AddDeactivated(deactivatedCallback);
        Step();
    }
    ~UISystemTest() override {
        UIController::RemoveActivated(activatedCallback);
        UIController::RemoveDeactivated(deactivatedCallback);
    }

    int LoadedSceneCount(const std::string& name) const {
        int count = 0;
        for (engine::Scene* scene : engine::SceneManager::loadedScenes())
            count += scene->name() == name ? 1 : 0;
        return count;
    }
    UIController* Controller(const std::string& unit) {
        const UIScene* scene = System().FindLoadedUi(unit);
        return scene ? scene->Controller.Get() : nullptr;
    }
    bool BlockerShown() const { return root.TouchBlocker->gameObject().activeSelf(); }

    std::vector<std::string> journal;
    UIController::ControllerCallback activatedCallback{
        this, 1, [this](UIController& c) { journal.push_back("activated " + c.ControllerName()); }};
    UIController::ControllerCallback deactivatedCallback{
        this, 2,
        [this](UIController& c) { journal.push_back("deactivated " + c.ControllerName()); }};
};

TEST_F(UISystemTest, ALoadedUnitIsNamedPutOnTheMasterCanvasActivatedAndHandedBack) {
    std::vector<std::string> loaded;
    System().LoadAsync("UnitA", true, [&loaded](const UIScene& scene) {
        loaded.push_back(scene.Name + (scene.Controller ? "+controller" : ""));
    });
    EXPECT_TRUE(System().IsLoading("UnitA"));
    StepUntilLoaded("UnitA");
    EXPECT_THAT(loaded, ElementsAre("UnitA+controller"));
    UIController* controller = Controller("UnitA");
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->ControllerName(), "UnitA");
    EXPECT_EQ(controller->transform().parent(), &root.MasterCanvas->transform());
    EXPECT_THAT(journal, ElementsAre("activated UnitA"));
}

TEST_F(UISystemTest, LoadingALoadedUnitAgainShowsTheCachedControllerWithoutAnotherLoad) {
    System().LoadAsync("UnitA", true);
    StepUntilLoaded("UnitA");
    UIController* first = Controller("UnitA");
    System().UnloadAsync("UnitA");
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_TRUE(System().IsLoaded("UnitA")) << "a cached unit stays loaded";

    UIController* again = nullptr;
    System().LoadAsync("UnitA", true,
                       [&again](const UIScene& scene) { again = scene.Controller.Get(); });
    EXPECT_EQ(again, first) << "handed back at once";
    EXPECT_TRUE(first->gameObject().activeSelf());
    Step(5);
    EXPECT_EQ(LoadedSceneCount("UnitA"), 1);
    EXPECT_THAT(journal, ElementsAre("activated UnitA", "deactivated UnitA", "activated UnitA"));
}

TEST_F(UISystemTest, UnloadingAUnitThatWasNeverLoadedDoesNothing) {
    System().UnloadAsync("UnitA");
    System().UnloadAsync("NotAUnit");
    Step(3);
    EXPECT_FALSE(System().IsLoaded("UnitA"));
    EXPECT_TRUE(journal.empty());
}

TEST_F(UISystemTest, OneBlockingLoadShowsNoBlockerAndTwoOverlappingLoadsShowItUntilBothAreIn) {
    struct Case {
        std::vector<const char*> units;
        bool blockerWhileLoading;
    };
    const Case cases[] = {{{"UnitA"}, false}, {{"UnitB", "UnitC"}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.units.size() << " overlapping loads");
        for (const char* unit : c.units) System().LoadAsync(unit, true);
        bool everShown = BlockerShown();
        while (!System().PendingTouchBlockedUis().empty()) {
            Step();
            if (!System().PendingTouchBlockedUis().empty())
                everShown = everShown || BlockerShown();
        }
        EXPECT_EQ(everShown, c.blockerWhileLoading);
        EXPECT_FALSE(BlockerShown()) << "dismissed when the last load is in";
    }
}

TEST_F(UISystemTest, InputWhileTwoScreensLoadReachesNothingBehindTheTouchBlocker) {
    engine::InputActionAsset controls;
    engine::InputAction& flap = controls.AddActionMap("PlayerControls")
                                    .AddAction("Flap", engine::InputActionType::Button,
                                               {std::string(engine::InputControlPaths::kSpace)});
    int flaps = 0;
    flap.started.Subscribe([&flaps](const engine::InputActionCallbackContext&) { ++flaps; });
    controls.Enable();
    System().LoadAsync("UnitA", true);
    StepUntilLoaded("UnitA");
    StepSeconds(0.5f);  // past the button's click wait
    int clicks = 0;
    auto* button = UIAutomation::FindElement("BUTTON_UnitA");
    ASSERT_NE(button, nullptr);
    dynamic_cast<UIButton*>(button)->AddClicked(
        UIButton::ClickedCallback([&clicks](UIButton&) { ++clicks; }));

    System().LoadAsync("UnitB", true);
    System().LoadAsync("UnitC", true);
    ASSERT_TRUE(BlockerShown());
    EXPECT_FALSE(UIAutomation::CanPress("BUTTON_UnitA"));
    Press("BUTTON_UnitA");
    engine::PointerInput::Tap({20, 20});  // beside every button
    Step();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(flaps, 0);

    StepUntil([this] { return System().PendingTouchBlockedUis().empty(); });
    System().UnloadAsync("UnitB");
    System().UnloadAsync("UnitC");
    ASSERT_TRUE(UIAutomation::CanPress("BUTTON_UnitA"));
    Press("BUTTON_UnitA");
    EXPECT_EQ(clicks, 1);
}

TEST_F(UISystemTest, AUnitThatIsNotCachedIsForgottenWithItsSceneAndItsController) {
    System().LoadAsync("Uncached", true);
    StepUntilLoaded("Uncached");
    engine::Ref<UIController> first = Controller("Uncached");
    System().UnloadAsync("Uncached");
    EXPECT_FALSE(System().IsLoaded("Uncached"));
    Step(2);
    EXPECT_EQ(LoadedSceneCount("Uncached"), 0);
    EXPECT_FALSE(first) << "no hidden copy is left behind";

    System().LoadAsync("Uncached", true);
    StepUntilLoaded("Uncached");
    EXPECT_NE(Controller("Uncached"), nullptr);
    EXPECT_EQ(engine::FindObjectsOfType<UIController>(true).size(), 1u);
}

TEST_F(UISystemTest, AUnitWithoutADefinitionLoadsNothingAndBlocksNothing) {
    bool called = false;
    System().LoadAsync("NotAUnit", true, [&called](const UIScene&) { called = true; });
    Step(5);
    EXPECT_FALSE(called);
    EXPECT_TRUE(System().PendingTouchBlockedUis().empty());
    EXPECT_TRUE(log.Contains("UI> No UI unit named NotAUnit"));
}

TEST_F(UISystemTest, ASceneUnitWithoutARootOrAControllerRaisesAnError) {
    struct Case {
        const char* unit;
        const char* message;
    };
    const Case cases[] = {
        {"Empty", "UI scene Empty has no root object."},
        {"NoController", "The root object of UI scene NoController has no UIController."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        bool called = false;
        System().LoadAsync(c.unit, false, [&called](const UIScene&) { called = true; });
        Step(8);
        EXPECT_TRUE(engineLog.Contains(c.message));
        EXPECT_FALSE(called);
    }
}

TEST_F(UISystemTest, WithTheThrowerOffAUnitWithoutRootCallsBackWithoutController) {
    ExceptionThrower::SetIsEnabled(false);
    std::vector<std::string> loaded;
    System().LoadAsync("Empty", true, [&loaded](const UIScene& scene) {
        loaded.push_back(scene.Name + (scene.Controller ? "+controller" : " without controller"));
    });
    StepUntilLoaded("Empty");
    EXPECT_THAT(loaded, ElementsAre("Empty without controller"));
    EXPECT_TRUE(System().PendingTouchBlockedUis().empty());
}

TEST_F(UISystemTest, AUnitAskedForAgainWhileItLoadsIsLoadedOnce) {
    int callbacks = 0;
    System().LoadAsync("UnitA", true, [&callbacks](const UIScene&) { ++callbacks; });
    Step();
    System().LoadAsync("UnitA", true, [&callbacks](const UIScene&) { ++callbacks; });
    StepUntilLoaded("UnitA");
    Step(3);
    EXPECT_EQ(callbacks, 2);
    EXPECT_EQ(LoadedSceneCount("UnitA"), 1);
    EXPECT_EQ(engine::FindObjectsOfType<UIController>(true).size(), 1u);
}

TEST_F(UISystemTest, AUnitUnloadedWhileItLoadsComesInHidden) {
    System().LoadAsync("UnitA", true);
    System().UnloadAsync("UnitA");
    StepUntilLoaded("UnitA");
    UIController* controller = Controller("UnitA");
    ASSERT_NE(controller, nullptr);
    EXPECT_FALSE(controller->gameObject().activeSelf());
    EXPECT_TRUE(journal.empty()) << "never activated";
}

TEST_F(UISystemTest, ATemplateUnitIsCopiedAndHandedBackAFrameLater) {
    UIController* made = nullptr;
    System().LoadAsync("TemplateUnit", true,
                       [&made](const UIScene& scene) { made = scene.Controller.Get(); });
    EXPECT_EQ(made, nullptr);
    StepUntilLoaded("TemplateUnit");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->ControllerName(), "TemplateUnit");
    EXPECT_EQ(made->transform().parent(), &root.MasterCanvas->transform());
}

TEST_F(UISystemTest, ATemplateUnitFromTheCatalogueIsRefused) {
    auto catalogue = std::make_shared<UISceneAssetDefinition>();
    catalogue->SetAssetID("CatalogueUnit");
    catalogue->IsCatalogueAsset_ = true;
    root.Units->Database_->Add(catalogue);
    EXPECT_THROW(System().LoadAsync("CatalogueUnit", false), GameException);
}

}  // namespace
}  // namespace tovrin::test

namespace tovrin::test {
namespace {

TEST_F(UISystemTest, TheScreenReportListsTheUnitsUpAndWhereTheirButtonsAreFromTheTopLeft) {
    UIScreenReport report;
    System().LoadAsync("UnitA", true);
    StepUntilLoaded("UnitA");
    const std::int64_t shownA = engine::Time::frameCount();
    System().LoadAsync("UnitB", true);
    StepUntilLoaded("UnitB");
    System().UnloadAsync("UnitA");
    Step();
    std::vector<std::string> shown, activated;
    for (const auto& s : report.Shown()) shown.push_back(s.name);
    for (const auto& s : report.Activations()) activated.push_back(s.name);
    EXPECT_THAT(shown, ElementsAre("UnitB"));
    EXPECT_THAT(activated, ElementsAre("UnitA", "UnitB"));
    EXPECT_LE(report.Activations().front().frame, shownA);
    EXPECT_LT(report.Activations().front().frame, report.Activations().back().frame);

    // A button high on the screen: its top-left y is small.
    uibuild::Button("High", Controller("UnitB")->transform(),
                    engine::RectTransformDef::Point({0.25f, 0.8f}, {200, 100}), "BUTTON_HIGH", "",
                    "");
    Step();
    const std::vector<UIScreenReport::ButtonPlace> buttons = UIScreenReport::Buttons();
    std::vector<std::string> tags;
    for (const auto& b : buttons) tags.push_back(b.tag);
    EXPECT_THAT(tags, ElementsAre("BUTTON_UnitB", "BUTTON_HIGH")) << "UnitA's button is hidden";
    const auto high = std::find_if(buttons.begin(), buttons.end(),
                                   [](const auto& b) { return b.tag == "BUTTON_HIGH"; });
    ASSERT_NE(high, buttons.end());
    EXPECT_NEAR(high->center.x, 0.25f * 1080, 1.0f);
    EXPECT_NEAR(high->center.y, 0.2f * 1920, 1.0f);
    EXPECT_FALSE(high->pressable) << "within its first click wait";
    const std::string summary = RunSummary::ToJsonLine();
    EXPECT_NE(summary.find("\"uiScenesShown\":[{\"name\":\"UnitB\""), std::string::npos) << summary;
    EXPECT_NE(summary.find("{\"tag\":\"BUTTON_HIGH\",\"x\":270,\"y\":384"), std::string::npos)
        << summary;
}

}  // namespace
}  // namespace tovrin::test

#include "frame/AppLauncherManager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Time.h"
#include "frame/BuiltInAssets.h"
#include "frame/QoDebug.h"
#include "tests/frame/EnvironmentFixture.h"
#include "tests/frame/FrameTestSupport.h"

namespace tovrin::test {
namespace {

/// A root component of a launch item that counts its initialisation calls.
class CountingHandler : public engine::Component, public IAppLaunchInitializeHandler {
  public:
    static inline int calls = 0;
    void OnAppLaunchItemInitialized() override { ++calls; }
};

engine::Template ItemTemplate(const char* name) {
    return engine::Template(name, [name](const engine::TemplateContext& at) -> engine::GameObject& {
        engine::GameObject& root = at.CreateRoot(name);
        root.AddComponent<CountingHandler>();
        return root;
    });
}

AppLaunchItem Item(const char* name, AppLaunchItemLoadType type, bool enabled = true) {
    AppLaunchItem item;
    item.Name_ = name;
    item.LoadType_ = type;
    item.IsEnabled_ = enabled;
    return item;
}

class AppLauncherTest : public test::FrameTest {
  protected:
    AppLauncherTest() {
        CountingHandler::calls = 0;
        test::UseBuild(true, true, true);  // the launcher's lines are debug-build logs
        AddScene(0, "Launcher", [this](engine::Scene&) { BuildLauncherScene(); });
        AddScene(1, "Main", [](engine::Scene&) { engine::GameObject::Create("MainContent"); });
        AddScene(2, "Other", [](engine::Scene&) {});
        sceneLoaded_ = engine::SceneManager::ConnectSceneLoaded(
            [this](engine::Scene& scene, engine::LoadSceneMode) {
                if (scene.name() == "Main" && !barWhenMainLoaded_)
                    barWhenMainLoaded_ = BarValue();
            });
    }
    ~AppLauncherTest() override {
        BuiltInAssets::Clear();
        EnvironmentVariables::SetRuntime(std::nullopt);
        EnvironmentVariables::ResetCurrent();
    }

    void BuildLauncherScene() {
        engine::GameObject& screen = engine::GameObject::Create("LoadingScreen");
        auto& controller = screen.AddComponent<AppLoadingUIController>();
        controller.ProgressBar_ = &screen.AddComponent<engine::Slider>();
        controller.CanvasGroup_ = &screen.AddComponent<engine::CanvasGroup>();
        screen_ = screen;
        engine::GameObject& managerObject = engine::GameObject::Create("Launcher");
        manager_ = &managerObject.AddComponent<AppLauncherManager>();
        manager_->AppLaunchItemList_ = list_;
    }

    float BarValue() const {
        auto* controller = engine::FindObjectOfType<AppLoadingUIController>();
        return controller && controller->ProgressBar_ ? controller->ProgressBar_->value() : -1.0f;
    }
    float BarMaximum() const {
        auto* controller = engine::FindObjectOfType<AppLoadingUIController>();
        return controller ? controller->ProgressBar_->maxValue() : -1.0f;
    }

    /// Runs frames until the main scene is loaded, recording the bar after each frame.
    void LaunchUntilMainLoaded() {
        engine::SceneManager::LoadScene(0);
        for (int frame = 0; frame < 60 && !engine::SceneManager::GetSceneByName("Main"); ++frame) {
            engine().Step();
            barHistory_.push_back(BarValue());
        }
    }

    std::shared_ptr<AppLaunchItemList> list_ = std::make_shared<AppLaunchItemList>();
    AppLauncherManager* manager_ = nullptr;
    engine::Ref<engine::GameObject> screen_;
    std::optional<float> barWhenMainLoaded_;
    engine::Subscription sceneLoaded_;
    std::vector<float> barHistory_;
    QoDebugCapture lines_;
};

TEST_F(AppLauncherTest, WithNoEnabledItemsTheBarTotals100StopsAt90AndIsFullBeforeActivation) {
    list_->Items_.push_back(Item("off", AppLaunchItemLoadType::DirectReference, false));
    LaunchUntilMainLoaded();
    EXPECT_EQ(BarMaximum(), 100.0f) << ::testing::PrintToString(barHistory_);
    EXPECT_TRUE(std::is_sorted(barHistory_.begin(), barHistory_.end()));
    ASSERT_TRUE(barWhenMainLoaded_.has_value());
    EXPECT_EQ(*barWhenMainLoaded_, 100.0f);
    EXPECT_EQ(CountingHandler::calls, 0);
    EXPECT_TRUE(manager_->IsDoneLaunching());
    EXPECT_EQ(LoadedSceneNames(), (std::vector<std::string>{"Launcher", "Main"}));
}

TEST_F(AppLauncherTest, EnabledItemsAreInstantiatedInOrderAndEachAddsTen) {
    AppLaunchItem direct = Item("Direct", AppLaunchItemLoadType::DirectReference);
    direct.Asset_ = ItemTemplate("DirectItem");
    AppLaunchItem resource = Item("FromResources", AppLaunchItemLoadType::Resources);
    resource.ResourcePath_ = "launch/Resource";
    BuiltInAssets::RegisterTemplate("launch/Resource", ItemTemplate("ResourceItem"));
    AppLaunchItem missing = Item("Missing", AppLaunchItemLoadType::Catalogue);
    missing.AssetReference_ = "nowhere";
    // The catalogue item comes first: its (failing) load takes a frame, so the bar is seen at
    // 90 after the scene load; the others complete at once.
    list_->Items_ = {missing, direct, Item("Disabled", AppLaunchItemLoadType::Resources, false),
                     resource};
    LaunchUntilMainLoaded();
    EXPECT_EQ(BarMaximum(), 130.0f);
    ASSERT_TRUE(barWhenMainLoaded_.has_value());
    EXPECT_EQ(*barWhenMainLoaded_, 130.0f);
    EXPECT_EQ(CountingHandler::calls, 2);
    EXPECT_NE(engine::GameObject::Find("DirectItem"), nullptr);
    EXPECT_NE(engine::GameObject::Find("ResourceItem"), nullptr);
    EXPECT_TRUE(lines_.Contains("#AppLauncher#  Loading Direct"));
    EXPECT_TRUE(lines_.Contains("#AppLauncher#  Loading Missing"));
    EXPECT_FALSE(lines_.Contains("Loading Disabled"));
    EXPECT_TRUE(lines_.Contains("no template for item \"Missing\""));
    EXPECT_NE(std::find(barHistory_.begin(), barHistory_.end(), 90.0f), barHistory_.end())
        << ::testing::PrintToString(barHistory_);
    EXPECT_TRUE(std::is_sorted(barHistory_.begin(), barHistory_.end()));
}

TEST_F(AppLauncherTest, WithoutAListTheDefaultListFromTheBuiltInAssetsIsUsed) {
    list_ = nullptr;
    BuiltInAssets::Register<AppLaunchItemList>(AppLauncherManager::DEFAULT_ITEM_LIST, [] {
        auto list = std::make_shared<AppLaunchItemList>();
        AppLaunchItem item = Item("Default", AppLaunchItemLoadType::DirectReference);
        item.Asset_ = ItemTemplate("DefaultItem");
        list->Items_.push_back(item);
        return list;
    });
    LaunchUntilMainLoaded();
    EXPECT_EQ(BarMaximum(), 110.0f);
    EXPECT_EQ(CountingHandler::calls, 1);
}

TEST_F(AppLauncherTest, TheLoadingScreenFadesOutAndGoesOnlyAfterTheMainSceneLoads) {
    LaunchUntilMainLoaded();
    EXPECT_TRUE(lines_.Contains("#AppLauncher# Game scene loaded"));
    ASSERT_TRUE(screen_);
    engine().RunFrames(30);
    auto* controller = screen_->GetComponent<AppLoadingUIController>();
    const float halfway = controller->CanvasGroup_->alpha();
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 1.0f);

    // Another scene, or a second copy of the main scene, changes nothing.
    engine::SceneManager::LoadScene(2, engine::LoadSceneMode::Additive);
    engine::SceneManager::LoadScene(1, engine::LoadSceneMode::Additive);
    engine().Step();
    EXPECT_LT(controller->CanvasGroup_->alpha(), halfway);
    const std::vector<std::string> texts = lines_.Texts();
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                            [](const std::string& line) {
                                return line.find("Game scene loaded") != std::string::npos;
                            }),
              1);
    engine().RunFrames(40);
    EXPECT_FALSE(screen_);
}

TEST_F(AppLauncherTest, AnotherSceneBeforeTheMainOneLeavesTheLaunchGoing) {
    engine::SceneManager::LoadScene(0);
    engine::SceneManager::LoadScene(2, engine::LoadSceneMode::Additive);
    EXPECT_FALSE(manager_->IsDoneLaunching());
    engine().RunFrames(20);
    EXPECT_TRUE(manager_->IsDoneLaunching());
}

struct FadeCase {
    float start;
    float end;
    float duration;
};

TEST_F(AppLauncherTest, FadeMovesTheAlphaEachFrameAndEndsOnTheEndValue) {
    const FadeCase cases[] = {{1.0f, 0.0f, 0.5f}, {0.0f, 1.0f, 0.25f}, {1.0f, 0.0f, 0.0f}};
    for (const FadeCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.start << " -> " << c.end << " over " << c.duration);
        engine::GameObject& object = engine::GameObject::Create("Fader");
        auto& group = object.AddComponent<engine::CanvasGroup>();
        std::vector<float> alphas;
        int callbacks = 0;
        object.AddComponent<AppLoadingUIController>().StartRoutine(
            AppLoadingUIController::Fade(&group, c.start, c.end, c.duration, [&] { ++callbacks; }));
        alphas.push_back(group.alpha());
        for (int i = 0; i < 40; ++i) {
            engine().Step();
            alphas.push_back(group.alpha());
        }
        EXPECT_EQ(callbacks, 1);
        EXPECT_EQ(alphas.back(), c.end);
        EXPECT_EQ(alphas.front(), c.duration > 0.0f ? c.start : c.end);
        if (c.start > c.end) {
            EXPECT_TRUE(std::is_sorted(alphas.rbegin(), alphas.rend()));
        } else {
            EXPECT_TRUE(std::is_sorted(alphas.begin(), alphas.end()));
        }
        engine::DestroyImmediate(object);
    }
}

}  // namespace
}  // namespace tovrin::test

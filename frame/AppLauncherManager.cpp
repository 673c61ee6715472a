/*
 * Runs the boot sequence as one routine: settle the item list, size the bar, load the main scene
 * with activation held, initialise the items one by one, then release the scene. The fade-out is
 * started by the scene-loaded event instead, which Awake connects before Start begins the routine.
 * The loading screen is looked up at each use, so the launch carries on without one.
 */
#include "frame/AppLauncherManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "frame/BuiltInAssets.h"
#include "frame/QoDebug.h"

namespace tovrin {

void AppLauncherManager::Awake() {
    sceneLoaded_ = engine::SceneManager::ConnectSceneLoaded(
        [this](engine::Scene& scene, engine::LoadSceneMode mode) { OnSceneLoaded(scene, mode); });
}

void AppLauncherManager::OnDestroy() {
    // The connected lambda captures this, so the subscription must not outlive the component.
    sceneLoaded_.Reset();
}

void AppLauncherManager::Start() {
    StartRoutine(LaunchRoutine());
}

AppLoadingUIController* AppLauncherManager::LoadingController() {
    if (!LoadingController_)
        LoadingController_ = engine::FindObjectOfType<AppLoadingUIController>();
    return LoadingController_.Get();
}

engine::Routine AppLauncherManager::LaunchRoutine() {
    co_await engine::NextFrame{};
    if (!AppLaunchItemList_) {
        co_await engine::NextFrame{};  // the built-in load completes on a later frame
        AppLaunchItemList_ = BuiltInAssets::Load<AppLaunchItemList>(DEFAULT_ITEM_LIST);
    }
    // The routine keeps its own copy of the items, so the total and the loop below agree even if
    // the list changes meanwhile.
    const std::vector<AppLaunchItem> items =
        AppLaunchItemList_ ? AppLaunchItemList_->GetEnabledItems() : std::vector<AppLaunchItem>{};
    // Two enabled items give 2 * 10 + 100 = 120.
    const float total =
        static_cast<float>(items.size()) * APP_LAUNCH_ITEM_PROGRESS_INCREMENT + 100.0f;
    if (AppLoadingUIController* controller = LoadingController())
        controller->Initialize(total);

    std::shared_ptr<engine::AsyncOperation> load;
    // A scene that cannot be loaded ends the launch here, before any item is instantiated.
    try {
        load = engine::SceneManager::LoadSceneAsync(MainSceneBuildIndex,
                                                    engine::LoadSceneMode::Additive);
    } catch (const engine::SceneError& error) {
        QoDebug::LogError("AppLauncher",
                          std::string("cannot load the main scene: ") + error.what());
        co_return;
    }
    // Keeps the main scene from activating before the items are ready. The loop below takes a
    // progress of 0.9 as loaded and waiting for activation.
    load->SetAllowSceneActivation(false);
    auto setProgress = [this](float value) {
        if (AppLoadingUIController* controller = LoadingController())
            controller->SetProgress(value);
    };
    while (load->progress() < 0.9f) {
        setProgress(load->progress() * 100.0f);
        co_await engine::NextFrame{};
    }
    setProgress(load->progress() * 100.0f);

    for (const AppLaunchItem& item : items) {
        QoDebug::Log("#AppLauncher#  Loading " + item.Name_);
        engine::Routine initialize = item.Initialize();  // named: see the note in Routine.h
        co_await initialize;
        if (AppLoadingUIController* controller = LoadingController()) {
            controller->AddProgress(APP_LAUNCH_ITEM_PROGRESS_INCREMENT);
        }
    }
    // With two items the bar stands at about 90 + 20 = 110 of 120, so the rest is filled here. The
    // frame that follows lets the full bar show before activation.
    setProgress(total);
    co_await engine::NextFrame{};
    load->SetAllowSceneActivation(true);
}

void AppLauncherManager::OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode /*mode*/) {
    // Ignores other scenes, and any later load of the main scene once the launch is done.
    if (scene.buildIndex() != MainSceneBuildIndex || IsDoneLaunching_)
        return;
    QoDebug::Log("#AppLauncher# Game scene loaded");
    IsDoneLaunching_ = true;
    AppLoadingUIController* controller = LoadingController();
    if (!controller)
        return;
    // Held as a Ref because the callback runs after the fade, when the screen may already have
    // been destroyed.
    engine::Ref<engine::GameObject> screen = controller->gameObject();
    StartRoutine(AppLoadingUIController::Fade(controller->CanvasGroup_, 1.0f, 0.0f,
                                              controller->FadeOutDuration_, [screen] {
                                                  if (screen)
                                                      engine::Destroy(*screen);
                                              }));
}

}  // namespace tovrin

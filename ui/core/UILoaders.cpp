/*
 * Loads a UI unit either as an additive scene or as a copy of a template, then hands its
 * controller to the callback. Both loaders check the asset, then pass a coroutine to
 * EagerAsyncOperationSystem, which runs it; the callback gets a UIScene with the unit's name and a
 * controller that is null if none was found.
 */
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "frame/AsyncOperationSystem.h"
#include "frame/ExceptionThrower.h"
#include "frame/TextFormat.h"
#include "ui/core/IUILoader.h"
#include "ui/core/UIController.h"

namespace tovrin {
namespace {

/// The first root object the scene was built with. A unit's controller moves itself onto its
/// canvas when it wakes, which takes it out of its scene's roots; it still counts as the
/// scene's first root.
engine::GameObject* FirstRootObject(engine::Scene& scene) {
    // Checked before the roots, because a scene whose controller has moved away may still have
    // other root objects, and the first of those would be the wrong one.
    for (UIController* controller : engine::FindObjectsOfType<UIController>(true)) {
        if (controller->CreatedAsRootOf(scene))
            return &controller->gameObject();
    }
    std::vector<engine::GameObject*> roots = scene.GetRootGameObjects();
    return roots.empty() ? nullptr : roots.front();
}

// The name and callback are taken by value, since the coroutine keeps using them after LoadAsync
// has returned.
engine::Routine LoadSceneUnit(std::string sceneName, IUILoader::LoadedCallback callback) {
    std::shared_ptr<engine::AsyncOperation> operation;
    try {
        operation =
            engine::SceneManager::LoadSceneAsync(sceneName, engine::LoadSceneMode::Additive);
    } catch (const engine::SceneError&) {
        ExceptionThrower::Throw(FormatText(SceneUILoader::ERROR_NOT_IN_BUILD, {sceneName}));
        // The waiting caller is answered on failure too, with a null controller.
        if (callback)
            callback(UIScene{sceneName, nullptr});
        co_return;
    }
    co_await operation;
    engine::Scene* scene = operation->scene();
    engine::GameObject* root = scene ? FirstRootObject(*scene) : nullptr;
    UIController* controller = nullptr;
    if (!root) {
        ExceptionThrower::Throw(FormatText(SceneUILoader::ERROR_NO_ROOT_OBJECT, {sceneName}));
    } else {
        controller = root->GetComponent<UIController>();
        if (!controller)
            ExceptionThrower::Throw(FormatText(SceneUILoader::ERROR_NO_CONTROLLER, {sceneName}));
    }
    if (callback)
        callback(UIScene{sceneName, controller});
}

engine::Routine CopyTemplateUnit(std::string name, std::shared_ptr<engine::Template> unit,
                                 IUILoader::LoadedCallback callback) {
    UIController* controller = nullptr;
    // A missing or invalid template skips the copy, and the callback receives a null controller.
    if (unit && unit->valid()) {
        engine::GameObject& copy = engine::Instantiate(*unit, engine::Vector3{}, 0.0f);
        controller = copy.GetComponent<UIController>();
    }
    // Held as a Ref across the wait, because the copy may be destroyed before the next frame.
    engine::Ref<UIController> kept(controller);
    co_await engine::NextFrame{};
    if (callback)
        callback(UIScene{name, kept});
}

}  // namespace

void SceneUILoader::LoadAsync(const std::shared_ptr<UISceneAssetDefinition>& asset,
                              LoadedCallback callback) {
    if (!asset)
        return;
    EagerAsyncOperationSystem::PerformAsync(LoadSceneUnit(asset->SceneName_, std::move(callback)));
}

void TemplateUILoader::LoadAsync(const std::shared_ptr<UISceneAssetDefinition>& asset,
                                 LoadedCallback callback) {
    if (!asset)
        return;
    // Refused before any coroutine starts, so the callback is not called.
    if (asset->IsCatalogueAsset_) {
        ExceptionThrower::Throw(ERROR_CATALOGUE_NOT_SUPPORTED);
        return;
    }
    EagerAsyncOperationSystem::PerformAsync(CopyTemplateUnit(
        asset->SceneName_, asset->AssetValue_.As<engine::Template>(), std::move(callback)));
}

}  // namespace tovrin

#include "ui/core/UISystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "frame/QoDebug.h"
#include "ui/core/UIController.h"

namespace tovrin {

void UISystem::Awake() {
    DismissTouchBlocker();
}

std::shared_ptr<UISceneAssetDefinition> UISystem::FindDefinition(std::string_view uiName) const {
    const AssetManager* manager = AssetManager_.Get();
    return manager ? manager->FindAsset<UISceneAssetDefinition>(uiName) : nullptr;
}

const UIScene* UISystem::FindLoadedUi(std::string_view uiName) const {
    auto it = LoadedUis_.find(uiName);
    return it == LoadedUis_.end() ? nullptr : &it->second;
}

bool UISystem::IsShown(std::string_view uiName) const {
    const UIScene* scene = FindLoadedUi(uiName);
    return scene && scene->Controller && scene->Controller->gameObject().activeInHierarchy();
}

bool UISystem::IsLoading(std::string_view uiName) const {
    return pendingLoads_.find(uiName) != pendingLoads_.end();
}

std::vector<std::string> UISystem::ShownUis() const {
    std::vector<std::string> shown;
    for (const auto& [name, scene] : LoadedUis_) {
        if (IsShown(name))
            shown.push_back(name);
    }
    return shown;
}

void UISystem::LoadAsync(const std::string& uiName, bool blockTouches, LoadedCallback callback) {
    if (auto it = LoadedUis_.find(uiName); it != LoadedUis_.end()) {
        const UIScene scene = it->second;
        if (UIController* controller = scene.Controller.Get()) {
            controller->Show();
            controller->OnActivated();
        }
        if (callback)
            callback(scene);
        return;
    }
    if (auto it = pendingLoads_.find(uiName); it != pendingLoads_.end()) {
        // Asked again while loading: one copy, and it is wanted after all.
        it->second.dismissWhenLoaded = false;
        if (callback)
            it->second.callbacks.push_back(std::move(callback));
        return;
    }
    std::shared_ptr<UISceneAssetDefinition> definition = FindDefinition(uiName);
    if (!definition) {
        QoDebug::LogErrorFormat(TAG, "No UI unit named {0}; nothing is loaded.", {uiName});
        return;
    }
    PendingLoad& pending = pendingLoads_[uiName];
    pending.blockTouches = blockTouches;
    if (callback)
        pending.callbacks.push_back(std::move(callback));
    if (blockTouches) {
        if (std::find(PendingTouchBlockedUis_.begin(), PendingTouchBlockedUis_.end(), uiName) ==
            PendingTouchBlockedUis_.end())
            PendingTouchBlockedUis_.push_back(uiName);
        ShowTouchBlocker();
    }
    engine::Ref<UISystem> self(this);
    IUILoader& loader = definition->IsScene_ ? static_cast<IUILoader&>(SceneUILoader_)
                                             : static_cast<IUILoader&>(TemplateUILoader_);
    loader.LoadAsync(definition, [self, uiName](const UIScene& scene) {
        if (UISystem* system = self.Get())
            system->OnUnitLoaded(uiName, scene);
    });
}

void UISystem::OnUnitLoaded(const std::string& uiName, const UIScene& scene) {
    PendingLoad pending;
    if (auto it = pendingLoads_.find(uiName); it != pendingLoads_.end()) {
        pending = std::move(it->second);
        pendingLoads_.erase(it);
    }
    LoadedUis_[uiName] = scene;
    if (pending.blockTouches) {
        std::erase(PendingTouchBlockedUis_, uiName);
        DismissTouchBlocker();
    }
    UIController* controller = scene.Controller.Get();
    if (controller)
        controller->SetControllerName(uiName);
    if (pending.dismissWhenLoaded) {
        // Unloaded while it was loading: it comes in hidden.
        if (controller)
            controller->Dismiss();
    } else if (controller) {
        controller->OnActivated();
    }
    for (const LoadedCallback& callback : pending.callbacks) callback(scene);
}

void UISystem::UnloadAsync(const std::string& uiName) {
    auto it = LoadedUis_.find(uiName);
    if (it == LoadedUis_.end()) {
        if (auto pending = pendingLoads_.find(uiName); pending != pendingLoads_.end())
            pending->second.dismissWhenLoaded = true;
        return;
    }
    const UIScene scene = it->second;
    UIController* controller = scene.Controller.Get();
    if (controller) {
        controller->Dismiss();
        controller->OnDeactivated();
    }
    if (controller && !controller->IsCached())
        ForgetUnit(uiName, scene, FindDefinition(uiName));
}

void UISystem::ForgetUnit(const std::string& uiName, const UIScene& scene,
                          const std::shared_ptr<UISceneAssetDefinition>& definition) {
    LoadedUis_.erase(uiName);
    if (definition && definition->IsScene_ && engine::SceneManager::IsLoaded(scene.Name))
        engine::SceneManager::UnloadSceneAsync(scene.Name);
    // The controller moved onto its canvas, out of its scene: it goes with the unit, so the
    // next load does not leave an old copy behind.
    if (UIController* controller = scene.Controller.Get())
        engine::Destroy(controller->gameObject());
}

void UISystem::ShowTouchBlocker() {
    if (!EnableTouchBlocker_ || PendingTouchBlockedUis_.size() == 1)
        return;
    if (UIView* blocker = TouchBlocker_.Get())
        blocker->Show();
}

void UISystem::DismissTouchBlocker() {
    if (!EnableTouchBlocker_ || !PendingTouchBlockedUis_.empty())
        return;
    if (UIView* blocker = TouchBlocker_.Get())
        blocker->Dismiss();
}

}  // namespace tovrin

#pragma once
// UISystem: loads UI units by name, remembers them, shows and hides them, and blocks touches
// while blocking loads overlap. Registered in the singleton map; the game scene carries one.
//
//   LoadAsync(name, blockTouches, callback)
//     loaded already  -> shows the cached controller, OnActivated(), callback (no new load)
//     loading already -> the callback waits for that load (no second copy is made)
//     otherwise       -> loads the unit with the loader its definition asks for; when it is
//                        in: remembered, ControllerName set, OnActivated(), callback
//   UnloadAsync(name)  -> Dismiss() and OnDeactivated(); a unit that is not cached is also
//                        forgotten, its scene unloaded and its controller destroyed. A unit
//                        still loading is dismissed as soon as it is in.
//
// Touch blocker: shown while two or more blocking loads are pending (a single blocking load
// shows none) and dismissed when the last of them is in. While it is up, pointer presses reach
// nothing behind it.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "frame/AssetManager.h"
#include "frame/BehaviorBase.h"
#include "ui/core/IUILoader.h"
#include "ui/core/UIScene.h"
#include "ui/core/UIView.h"

namespace tovrin {

class UISystem : public BehaviorBase {
  public:
    static constexpr const char* FullTypeName = "QuenloGames.UI.UISystem";
    static constexpr const char* TAG = "UI";
    using LoadedCallback = std::function<void(const UIScene&)>;

    void LoadAsync(const std::string& uiName, bool blockTouches, LoadedCallback callback = {});
    void UnloadAsync(const std::string& uiName);
    void ShowTouchBlocker();
    void DismissTouchBlocker();

    /// Whether a unit of this name can be loaded (it has a definition).
    bool HasUnit(std::string_view uiName) const { return FindDefinition(uiName) != nullptr; }
    /// The loaded unit, or nullptr.
    const UIScene* FindLoadedUi(std::string_view uiName) const;
    bool IsLoaded(std::string_view uiName) const { return FindLoadedUi(uiName) != nullptr; }
    /// Loaded and its controller shown.
    bool IsShown(std::string_view uiName) const;
    bool IsLoading(std::string_view uiName) const;
    const std::vector<std::string>& PendingTouchBlockedUis() const {
        return PendingTouchBlockedUis_;
    }
    /// The names of the loaded units whose controllers are shown, in name order.
    std::vector<std::string> ShownUis() const;

    /// Dismisses the touch blocker.
    void Awake() override;

    /// The definitions of the units (scene data).
    engine::Ref<AssetManager> AssetManager_;
    bool EnableTouchBlocker_ = true;
    engine::Ref<UIView> TouchBlocker_;

  private:
    struct PendingLoad {
        std::vector<LoadedCallback> callbacks;
        bool blockTouches = false;
        bool dismissWhenLoaded = false;
    };

    void OnUnitLoaded(const std::string& uiName, const UIScene& scene);
    void ForgetUnit(const std::string& uiName, const UIScene& scene,
                    const std::shared_ptr<UISceneAssetDefinition>& definition);
    std::shared_ptr<UISceneAssetDefinition> FindDefinition(std::string_view uiName) const;

    std::map<std::string, UIScene, std::less<>> LoadedUis_;
    std::vector<std::string> PendingTouchBlockedUis_;
    std::map<std::string, PendingLoad, std::less<>> pendingLoads_;
    TemplateUILoader TemplateUILoader_;
    SceneUILoader SceneUILoader_;
};

}  // namespace tovrin

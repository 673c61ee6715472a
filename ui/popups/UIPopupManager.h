#pragma once
// UIPopupManager: shows popups by name. A popup's definition (UIPopupAssetDefinition, found by
// name in the manager's asset manager) holds its template; a cached popup is copied once and
// reused (UIPopupMap), a popup that is not cached is copied on every show.
//
//   manager.ShowPopup("LanguagePopup", [](UIPopupController* popup) { ... });
//
// The manager also remembers the order popups were shown in, so the back key can close the
// one shown last (TopShownPopup). Registered in the singleton map by the game's UI.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "frame/AssetDefinition.h"
#include "frame/AssetManager.h"
#include "frame/BehaviorBase.h"
#include "ui/popups/UIPopupController.h"

namespace tovrin {

/// The content of a popup definition: the template and what is known of it before a copy.
struct UIPopupTemplate {
    engine::Template Template;
    std::string PopupName;
    bool IsCached = true;
};

class UIPopupAssetDefinition : public AssetDefinition {
  public:
    static std::shared_ptr<UIPopupAssetDefinition> Make(const std::string& popupName,
                                                        engine::Template popupTemplate,
                                                        bool isCached = true);
};

/// Cached popups by name. Entries whose popup has been destroyed read as absent.
class UIPopupMap {
  public:
    UIPopupController* GetPopup(std::string_view popupName) const;
    /// Adds (or replaces) the entry under the popup's name.
    void Add(UIPopupController& popup);
    bool ContainsKey(std::string_view popupName) const { return GetPopup(popupName) != nullptr; }

  private:
    std::map<std::string, engine::Ref<UIPopupController>, std::less<>> Entries_;
};

class UIPopupManager : public BehaviorBase {
  public:
    static constexpr const char* FullTypeName = "QuenloGames.PopupManagement.UIPopupManager";
    static constexpr const char* TAG = "Popup";
    using PopupCallback = std::function<void(UIPopupController*)>;

    /// Shows the popup `popupName` and hands it to `callback`; nullptr when it has no
    /// definition or its definition gives no popup.
    void ShowPopup(const std::string& popupName, PopupCallback callback = {});
    void HidePopup(UIPopupController& popup);

    /// The popup shown last that is still up, or nullptr.
    UIPopupController* TopShownPopup() const;
    const UIPopupMap& PopupMap() const { return PopupMap_; }

    void Awake() override;

    engine::Ref<AssetManager> AssetManager_;

  private:
    void Finish(UIPopupController* mapped, const UIPopupTemplate* popupTemplate,
                const PopupCallback& callback);
    void Shown(UIPopupController& popup);

    UIPopupMap PopupMap_;
    std::vector<engine::Ref<UIPopupController>> shownOrder_;
};

}  // namespace tovrin

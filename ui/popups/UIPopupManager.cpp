/*
 * Shows popups by name, building them from templates on demand and reusing the cached ones.
 * ShowPopup looks in PopupMap_ first and otherwise loads the template; both paths end in Finish,
 * which creates the popup if needed, activates it, records it in shownOrder_ and reports through
 * the callback. TopShownPopup reads that order to find the popup in front. A callback given
 * nullptr means the popup could not be shown.
 */
#include "ui/popups/UIPopupManager.h"

#include <algorithm>

#include "frame/QoDebug.h"

namespace tovrin {

std::shared_ptr<UIPopupAssetDefinition> UIPopupAssetDefinition::Make(const std::string& popupName,
                                                                     engine::Template popupTemplate,
                                                                     bool isCached) {
    auto definition = std::make_shared<UIPopupAssetDefinition>();
    definition->SetAssetID(popupName);
    definition->AssetName_ = popupName;
    definition->IsCatalogueAsset_ = false;
    // The value carries the name and the cache flag along with the template, so Finish can work
    // from the loaded value alone.
    definition->AssetValue_ = AssetValue::Of(std::make_shared<UIPopupTemplate>(
        UIPopupTemplate{std::move(popupTemplate), popupName, isCached}));
    return definition;
}

UIPopupController* UIPopupMap::GetPopup(std::string_view popupName) const {
    auto it = Entries_.find(popupName);
    // An empty reference reads like a missing entry, so ShowPopup goes on to load the template.
    return it != Entries_.end() ? it->second.Get() : nullptr;
}

void UIPopupMap::Add(UIPopupController& popup) {
    Entries_.insert_or_assign(popup.PopupName(), engine::Ref<UIPopupController>(&popup));
}

void UIPopupManager::Awake() {
    if (!AssetManager_)
        AssetManager_ = GetComponent<AssetManager>();
}

void UIPopupManager::ShowPopup(const std::string& popupName, PopupCallback callback) {
    if (UIPopupController* mapped = PopupMap_.GetPopup(popupName)) {
        // A mapped popup needs no template, so here the callback runs before ShowPopup returns.
        Finish(mapped, nullptr, callback);
        return;
    }
    const AssetManager* assets = AssetManager_.Get();
    auto definition = assets ? assets->FindAsset<AssetDefinition>(popupName) : nullptr;
    if (!definition) {
        QoDebug::LogWarning(TAG, "No popup definition " + popupName);
        if (callback)
            callback(nullptr);
        return;
    }
    engine::Ref<UIPopupManager> self = this;
    assets->LoadAssetAsync<UIPopupTemplate>(
        definition, [self, callback](std::shared_ptr<UIPopupTemplate> loaded) {
            // The manager may be gone by the time loading ends; the callback is then not called at
            // all.
            if (!self)
                return;
            if (!loaded || !loaded->Template.valid()) {
                if (callback)
                    callback(nullptr);
                return;
            }
            self->Finish(nullptr, loaded.get(), callback);
        });
}

void UIPopupManager::Finish(UIPopupController* mapped, const UIPopupTemplate* popupTemplate,
                            const PopupCallback& callback) {
    UIPopupController* popup = mapped;
    // Two requests for one cached popup can both miss the map while the template loads; this
    // second look lets the later one reuse the popup the earlier one added.
    if (!popup && popupTemplate->IsCached)
        popup = PopupMap_.GetPopup(popupTemplate->PopupName);
    if (!popup) {
        engine::GameObject& copy =
            engine::Instantiate(popupTemplate->Template, engine::Vector3{}, 0.0f);
        popup = copy.GetComponent<UIPopupController>();
        if (!popup) {
            QoDebug::LogError(
                TAG, "Popup template has no UIPopupController: " + popupTemplate->PopupName);
            engine::Destroy(copy);
            if (callback)
                callback(nullptr);
            return;
        }
        // A name the copy already carries is kept, and it is also the key used for caching.
        if (popup->PopupName_.empty())
            popup->PopupName_ = popupTemplate->PopupName;
        popup->IsCached_ = popupTemplate->IsCached;
        if (popupTemplate->IsCached && !PopupMap_.ContainsKey(popup->PopupName()))
            PopupMap_.Add(*popup);
    }
    popup->SetActive(true);
    Shown(*popup);
    if (callback)
        callback(popup);
}

void UIPopupManager::HidePopup(UIPopupController& popup) {
    popup.SetActive(false);
}

void UIPopupManager::Shown(UIPopupController& popup) {
    // Removing the old entry first keeps one entry per popup and moves a popup shown again to the
    // end: showing A, B, A leaves B, A. Empty references are cleared on the way.
    std::erase_if(shownOrder_, [&popup](const engine::Ref<UIPopupController>& entry) {
        return !entry || entry.Get() == &popup;
    });
    shownOrder_.emplace_back(&popup);
}

UIPopupController* UIPopupManager::TopShownPopup() const {
    // Hidden popups stay in the list and are passed over here: after showing A and B and hiding B,
    // the answer is A.
    for (auto it = shownOrder_.rbegin(); it != shownOrder_.rend(); ++it) {
        UIPopupController* popup = it->Get();
        if (popup && popup->IsShown())
            return popup;
    }
    return nullptr;
}

}  // namespace tovrin

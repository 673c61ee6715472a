#pragma once
// AssetDefinition: describes one piece of content chosen by ID at run time. The content is
// referenced directly (AssetValue_) or fetched from the asset catalogue (AssetReference_);
// LoadAssetAsync hides which. Subclasses add their own fields (UI scenes, audio clips, ...).

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "frame/AssetValue.h"
#include "frame/BehaviorBase.h"
#include "frame/CatalogueLoader.h"

namespace tovrin {

class AssetDefinition : public DataAssetBase {
  public:
    static constexpr const char* LOAD_FAILED_MESSAGE = "Failed to load asset.";

    const std::string& AssetID() const { return AssetID_; }
    void SetAssetID(const std::string& id) { AssetID_ = id; }

    /// Direct content: `callback` gets AssetValue_ as a T (or nullptr) before this returns.
    /// Catalogue content: loaded on the eager runner; `callback` gets it as a T (or nullptr
    /// when it is of another type). A catalogue load that delivers nothing raises
    /// engine::MissingReferenceError("Failed to load asset.") inside the loading routine (the
    /// engine logs it) and the callback is not called.
    template <class T>
    void LoadAssetAsync(std::function<void(std::shared_ptr<T>)> callback) const {
        if (!IsCatalogueAsset_) {
            if (callback)
                callback(AssetValue_.As<T>());
            return;
        }
        CatalogueLoader::LoadAsync<T>(AssetReference_, [callback](std::shared_ptr<T> content) {
            if (!content)
                throw engine::MissingReferenceError(LOAD_FAILED_MESSAGE);
            if (callback)
                callback(std::move(content));
        });
    }

    std::string AssetID_;
    std::string AssetName_;
    bool IsCatalogueAsset_ = true;
    /// The asset-catalogue key (used when IsCatalogueAsset_).
    std::string AssetReference_;
    /// The content itself (used otherwise).
    AssetValue AssetValue_;
};

}  // namespace tovrin

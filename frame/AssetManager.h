#pragma once
// AssetManager: holds one asset database and answers lookups by asset ID. Several managers
// live side by side, registered in the singleton map under their names (for example
// "SKIN_ASSETS" and "PARALLAX_BACKGROUND_ASSETS").

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "frame/AssetDatabase.h"
#include "frame/BehaviorBase.h"

namespace tovrin {

class AssetManager : public BehaviorBase {
  public:
    static constexpr const char* FullTypeName = "QuenloGames.AssetManagement.AssetManager";

    /// The definition with this ID if it is a T; nullptr otherwise or without a database.
    template <class T>
    std::shared_ptr<T> FindAsset(std::string_view assetID) const {
        return Database_ ? std::dynamic_pointer_cast<T>(Database_->FindAsset(assetID)) : nullptr;
    }
    /// A random definition if it is a T.
    template <class T>
    std::shared_ptr<T> GetRandomAsset() const {
        return Database_ ? std::dynamic_pointer_cast<T>(Database_->AnyAsset()) : nullptr;
    }
    std::vector<AssetDatabase::Definition> GetAssets() const {
        return Database_ ? Database_->GetAssets() : std::vector<AssetDatabase::Definition>{};
    }

    /// Loads the definition's content as a T; without a definition `callback` gets nullptr
    /// at once.
    template <class T>
    void LoadAssetAsync(const std::shared_ptr<AssetDefinition>& definition,
                        std::function<void(std::shared_ptr<T>)> callback) const {
        if (!definition) {
            if (callback)
                callback(nullptr);
            return;
        }
        definition->LoadAssetAsync<T>(std::move(callback));
    }
    /// Finds the definition by ID, then loads it.
    template <class T>
    void LoadAssetAsync(std::string_view assetID,
                        std::function<void(std::shared_ptr<T>)> callback) const {
        LoadAssetAsync<T>(FindAsset<AssetDefinition>(assetID), std::move(callback));
    }

    std::shared_ptr<AssetDatabase> Database_;
};

}  // namespace tovrin

#pragma once
// AssetDatabase: an ordered list of asset definitions looked up by ID. Add and Remove change
// the in-memory list only.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "frame/AssetDefinition.h"
#include "frame/BehaviorBase.h"

namespace tovrin {

class AssetDatabase : public DataAssetBase {
  public:
    using Definition = std::shared_ptr<AssetDefinition>;

    int AssetCount() const { return static_cast<int>(Assets_.size()); }
    /// The first definition whose ID equals `assetID` (ordinal), or nullptr.
    Definition FindAsset(std::string_view assetID) const;
    /// A definition drawn with the engine's random numbers; nullptr for an empty list.
    Definition AnyAsset() const;
    const std::vector<Definition>& GetAssets() const { return Assets_; }
    /// Adds the definition unless it is null or already in the list.
    void Add(const Definition& asset);
    /// Removes every definition with this ID.
    void Remove(std::string_view assetID);
    void Remove(const Definition& asset);

    std::string DatabaseName_;
    std::vector<Definition> Assets_;
};

}  // namespace tovrin

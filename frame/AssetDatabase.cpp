/*
 * Searches and edits one vector in insertion order, so lookups are linear and the earliest match
 * wins.
 */
#include "frame/AssetDatabase.h"

#include <algorithm>

#include "engine/device/Random.h"

namespace tovrin {

AssetDatabase::Definition AssetDatabase::FindAsset(std::string_view assetID) const {
    for (const Definition& asset : Assets_) {
        // Assets_ is public, so null entries can get in without passing through Add.
        if (asset && asset->AssetID() == assetID)
            return asset;
    }
    return nullptr;
}

AssetDatabase::Definition AssetDatabase::AnyAsset() const {
    if (Assets_.empty())
        return nullptr;
    return Assets_[static_cast<size_t>(engine::Random::Range(0, AssetCount()))];
}

void AssetDatabase::Add(const Definition& asset) {
    // Compares pointers, not IDs: two definitions may share an ID, and then FindAsset returns the
    // earlier one.
    if (!asset || std::find(Assets_.begin(), Assets_.end(), asset) != Assets_.end())
        return;
    Assets_.push_back(asset);
}

void AssetDatabase::Remove(std::string_view assetID) {
    std::erase_if(Assets_, [&](const Definition& a) { return a && a->AssetID() == assetID; });
}

void AssetDatabase::Remove(const Definition& asset) {
    std::erase(Assets_, asset);
}

}  // namespace tovrin

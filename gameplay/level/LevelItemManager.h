#pragma once
// LevelItemManager: places one item layer of a level (coins "C", accessories "A") slot by
// slot, from the first of its pools whose item type matches. An item without a matching pool
// stalls the layer at that slot: every later call retries it.

#include <cstdint>
#include <vector>

#include "content/LevelItem.h"
#include "engine/core/Component.h"
#include "gameplay/level/LevelItemPool.h"
#include "gameplay/level/LevelItemSpawner.h"

namespace tovrin {

class LevelItemManager : public engine::Component {
  public:
    LevelItemSpawner Spawner;
    /// Scene data: which pool each item type comes from.
    std::vector<LevelItemPool> ItemPools;
    bool UseCustomSpacing = false;
    float CustomSpacing = 4.0f;
    /// The next slot of this layer.
    std::int32_t ActivatedItemCount = 0;
    std::vector<LevelItem> LayerItems;

    float Spacing() const;
    std::int32_t LayerItemCount() const { return static_cast<std::int32_t>(LayerItems.size()); }

    /// Takes the layer's items (the slot counter is left alone).
    void Init(std::vector<LevelItem> layerItems) { LayerItems = std::move(layerItems); }
    /// Resolves every pool by name.
    void InitializePools();
    /// Places the item of the next slot, if the layer has one.
    void SpawnNextItem();
    /// A Space item only advances the slot; others spawn from their pool (nothing, and no
    /// advance, without one).
    void SpawnItem(const LevelItem& item);
    /// Gives every placed item back (the slot counter is reset by the level manager).
    void ResetSpawnedItems() { Spawner.ResetItems(); }
};

}  // namespace tovrin

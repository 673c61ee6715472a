#pragma once
// LevelItemSpawner: one layer's window of spawned objects, oldest first. Registering an object
// with excess removal gives the oldest objects back to their pools so that at most
// MaxSpawnedItems remain (the new one included).

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "frame/Pool.h"

namespace tovrin {

class LevelItemSpawner {
  public:
    std::int32_t MaxSpawnedItems = 5;
    /// Oldest first.
    std::vector<engine::Ref<Poolable>> SpawnedItems;

    /// Spawns from `pool` at `position` and registers the copy; nullptr without a pool or
    /// when the pool cannot make one.
    Poolable* SpawnItemFromPool(Pool* pool, engine::Vector2 position, bool removeExcessItems);
    /// Appends `poolable` to the window (a null one is ignored); with removal, first gives
    /// back the oldest objects beyond the window.
    void RegisterItem(bool shouldRemoveExcessItems, Poolable* poolable);
    /// Gives every object back and empties the window.
    void ResetItems();
    /// The position of `item` in the window, oldest first; -1 when it is not there.
    std::int32_t ItemIndex(const Poolable* item) const;
    std::int32_t SpawnedItemCount() const { return static_cast<std::int32_t>(SpawnedItems.size()); }
};

}  // namespace tovrin

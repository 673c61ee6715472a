#include "gameplay/level/LevelItemSpawner.h"

#include <algorithm>

namespace tovrin {

Poolable* LevelItemSpawner::SpawnItemFromPool(Pool* pool, engine::Vector2 position,
                                              bool removeExcessItems) {
    if (!pool)
        return nullptr;
    Poolable* poolable = pool->Spawn(position);
    RegisterItem(removeExcessItems, poolable);
    return poolable;
}

void LevelItemSpawner::RegisterItem(bool shouldRemoveExcessItems, Poolable* poolable) {
    if (!poolable)
        return;
    // An object that went back to its pool by itself (a collected coin) and is spawned again
    // must not stay in the window under its old place: removing that stale entry later would
    // take the object away from its new slot.
    std::erase_if(SpawnedItems, [poolable](const engine::Ref<Poolable>& entry) {
        return entry.Get() == poolable || !entry;
    });
    const std::int32_t count = SpawnedItemCount();
    if (MaxSpawnedItems > 0 && shouldRemoveExcessItems) {
        const std::int32_t excess = count + 1 - MaxSpawnedItems;
        if (excess > 0 && excess < count) {
            for (std::int32_t i = 0; i < excess; ++i) {
                if (Poolable* oldest = SpawnedItems[static_cast<size_t>(i)].Get())
                    oldest->Despawn();
            }
            SpawnedItems.erase(SpawnedItems.begin(), SpawnedItems.begin() + excess);
        }
    }
    SpawnedItems.emplace_back(poolable);
}

void LevelItemSpawner::ResetItems() {
    // A copy: despawn hooks may touch the window.
    const std::vector<engine::Ref<Poolable>> items = std::move(SpawnedItems);
    SpawnedItems.clear();
    for (const engine::Ref<Poolable>& item : items) {
        if (Poolable* poolable = item.Get())
            poolable->Despawn();
    }
}

std::int32_t LevelItemSpawner::ItemIndex(const Poolable* item) const {
    if (!item)
        return -1;
    for (size_t i = 0; i < SpawnedItems.size(); ++i) {
        if (SpawnedItems[i].Get() == item)
            return static_cast<std::int32_t>(i);
    }
    return -1;
}

}  // namespace tovrin

#include "gameplay/level/LevelItemManager.h"

#include "gameplay/level/LevelTuning.h"

namespace tovrin {

float LevelItemManager::Spacing() const {
    return UseCustomSpacing ? CustomSpacing : LevelTuning::LevelItemSpacing();
}

void LevelItemManager::InitializePools() {
    for (LevelItemPool& pool : ItemPools) pool.Init();
}

void LevelItemManager::SpawnNextItem() {
    if (ActivatedItemCount < LayerItemCount())
        SpawnItem(LayerItems[static_cast<size_t>(ActivatedItemCount)]);
}

void LevelItemManager::SpawnItem(const LevelItem& item) {
    if (item.LevelItemType == LevelItemType::Space) {
        ++ActivatedItemCount;
        return;
    }
    const LevelItemPool* source = nullptr;
    for (const LevelItemPool& pool : ItemPools) {
        if (pool.LevelItemType == item.LevelItemType) {
            source = &pool;
            break;
        }
    }
    if (!source || !source->Pool)
        return;
    const engine::Vector2 position{Spacing() * static_cast<float>(ActivatedItemCount),
                                   item.VerticalOffset()};
    if (!Spawner.SpawnItemFromPool(source->Pool.Get(), position, source->RemoveExcessItems))
        return;
    ++ActivatedItemCount;
}

}  // namespace tovrin

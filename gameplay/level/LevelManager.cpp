/*
 * Builds the level column by column from the current definition, asking the platform manager for a
 * platform and the two item managers for a coin and an accessory. The platform manager's
 * ActivatedPlatformCount is the shared cursor: LevelItemFromDefinition reads the item it points
 * at, and placing a platform moves it on. A level must be set and SetupLayers run before
 * GenerateInitialPlatforms; SpawnNextItems then continues from wherever the counters stand. For an
 * endless level the definition is bypassed and the platform manager lays out the platforms itself.
 */
#include "gameplay/level/LevelManager.h"

#include "engine/core/GameObject.h"
#include "engine/device/Random.h"
#include "gameplay/level/LevelTuning.h"
#include "gameplay/level/PlatformSlideAnimation.h"

namespace tovrin {
namespace {

// Lets PlatformLayerItems return a reference when no level is set. The static list is shared and
// callers can modify it, so it is emptied on each call.
std::vector<LevelItem>& NoItems() {
    static std::vector<LevelItem> empty;
    empty.clear();
    return empty;
}

}  // namespace

void LevelManager::Awake() {
    LevelItem::SetRandomRange([](float min, float max) { return engine::Random::Range(min, max); });
}

// An empty optional leaves no level in play. The coin and accessory managers keep their earlier
// lists until SetupLayers runs.
void LevelManager::SetCurrentLevel(std::optional<LevelDefinition> level) {
    CurrentLevel_ = std::move(level);
}

std::vector<LevelItem>& LevelManager::PlatformLayerItems() {
    return CurrentLevel_ ? CurrentLevel_->PlatformList() : NoItems();
}

void LevelManager::SetupLayers() {
    if (!CurrentLevel_)
        return;
    if (LevelItemManager* coins = CoinLevelItemManager.Get()) {
        coins->InitializePools();
        coins->Init(CurrentLevel_->CoinList());
    }
    if (LevelItemManager* accessories = AccessoryLevelItemManager.Get()) {
        accessories->InitializePools();
        accessories->Init(CurrentLevel_->AccessoryList());
    }
}

void LevelManager::ResetLevel() {
    if (tovrin::PlatformManager* platforms = PlatformManager.Get())
        platforms->ResetPlatforms();
    for (LevelItemManager* layer : {CoinLevelItemManager.Get(), AccessoryLevelItemManager.Get()}) {
        if (layer)
            layer->ResetSpawnedItems();
    }
    // ResetPlatforms has already zeroed the platform counter; this puts the coin and accessory
    // counters on the same slot, even when there is no platform manager.
    SetItemManagerIndexes(0);
}

void LevelManager::SetItemManagerIndexes(std::int32_t index) {
    if (tovrin::PlatformManager* platforms = PlatformManager.Get())
        platforms->ActivatedPlatformCount = index;
    for (LevelItemManager* layer : {CoinLevelItemManager.Get(), AccessoryLevelItemManager.Get()}) {
        if (layer)
            layer->ActivatedItemCount = index;
    }
}

void LevelManager::GenerateInitialPlatforms(std::int32_t startFromIndex, bool hasTopGlow,
                                            bool animated) {
    // The reset has to come first: it sets the counters to 0 and would wipe out startFromIndex if
    // it ran after the next line.
    ResetLevel();
    SetItemManagerIndexes(startFromIndex);
    tovrin::PlatformManager* platforms = PlatformManager.Get();
    if (!platforms)
        return;
    if (IsEndless()) {
        // The endless start lights its own first platform, so hasTopGlow and animated have no
        // effect on this path.
        platforms->ActivateInitialPlatforms();
        return;
    }
    // Left empty when not animated; the spawn loop tests it before calling.
    std::function<void(Platform&)> onSpawn;
    if (animated)
        onSpawn = &LevelManager::SlideIn;
    // With a window of 5 and startFromIndex 3, this covers slots 3 to 7.
    SpawnPlatformsFromDefinition(platforms->MaxActivePlatforms(), hasTopGlow,
                                 /*isInitialPlatforms=*/true, onSpawn);
}

void LevelManager::SlideIn(Platform& platform) {
    // SpawnPlatform has written Index before this runs, so the platform of slot 0 can be told
    // apart and stays in place.
    if (platform.Index == 0)
        return;
    if (auto* slide = platform.GetComponent<PlatformSlideAnimation>())
        slide->Play(LevelTuning::PlatformSpawnAnimationDuration());
}

void LevelManager::SpawnNextItems() {
    tovrin::PlatformManager* platforms = PlatformManager.Get();
    if (!platforms)
        return;
    if (IsEndless()) {
        platforms->SpawnNextPlatforms(2);
        return;
    }
    // Columns added during play get no top glow, keep their definition unchanged and appear
    // without the slide.
    SpawnPlatformsFromDefinition(2, false, false, {});
}

void LevelManager::SpawnPlatformsFromDefinition(
    std::int32_t count, bool hasTopGlow, bool isInitialPlatforms,
    const std::function<void(Platform&)>& onPlatformSpawn) {
    for (std::int32_t i = 0; i < count; ++i) {
        const bool first = i == 0;
        // Read the item before placing the platform, because placement advances the counter. Past
        // the end of the list it is null and no platform is placed, but the coin and accessory
        // layers are still asked for theirs.
        LevelItem* item = LevelItemFromDefinition();
        // Done before the spawn, since the pool is chosen from the item's contents.
        if (item && first && isInitialPlatforms)
            item->UpdateItemToSpawnablePlatform();
        Platform* platform = SpawnPlatformFromDefinition(item, hasTopGlow && first);
        if (platform && onPlatformSpawn)
            onPlatformSpawn(*platform);
        SpawnCoinItemsFromDefinition();
        SpawnAccessoryItemFromDefinition();
    }
}

LevelItem* LevelManager::LevelItemFromDefinition() {
    const tovrin::PlatformManager* platforms = PlatformManager.Get();
    std::vector<LevelItem>& items = PlatformLayerItems();
    // With 10 items, counts 0 to 9 give an item and 10 gives nullptr. The pointer leads into the
    // list itself, so edits through it change the level's definition.
    if (!platforms || platforms->ActivatedPlatformCount < 0 ||
        static_cast<size_t>(platforms->ActivatedPlatformCount) >= items.size())
        return nullptr;
    return &items[static_cast<size_t>(platforms->ActivatedPlatformCount)];
}

Platform* LevelManager::SpawnPlatformFromDefinition(const LevelItem* item, bool hasTopGlow) {
    tovrin::PlatformManager* platforms = PlatformManager.Get();
    if (!item || !platforms)
        return nullptr;
    return platforms->SpawnNextPlatform(*item, hasTopGlow);
}

void LevelManager::SpawnCoinItemsFromDefinition() {
    if (LevelItemManager* coins = CoinLevelItemManager.Get())
        coins->SpawnNextItem();
}

void LevelManager::SpawnAccessoryItemFromDefinition() {
    if (LevelItemManager* accessories = AccessoryLevelItemManager.Get())
        accessories->SpawnNextItem();
}

bool LevelManager::ShouldSpawnNextPlatformsWithObjectCollision(
    const engine::GameObject* object) const {
    const tovrin::PlatformManager* platforms = PlatformManager.Get();
    const Platform* platform = object ? object->GetComponent<Platform>() : nullptr;
    return platforms && platform && platforms->ShouldSpawnNextWithPlatformCollision(*platform);
}

float LevelManager::PlatformVerticalOffset(std::int32_t platformIndex) {
    std::vector<LevelItem>& items = PlatformLayerItems();
    if (platformIndex < 0 || static_cast<size_t>(platformIndex) >= items.size())
        return 0.0f;
    return items[static_cast<size_t>(platformIndex)].VerticalOffset();
}

engine::Vector2 LevelManager::PlatformPosition(std::int32_t platformIndex) {
    const float height = PlatformVerticalOffset(platformIndex);
    // The manager may use its own custom spacing, so it is preferred. The fallback uses the common
    // spacing: at 4 units, slot 3 stands at x = 12.
    if (const tovrin::PlatformManager* platforms = PlatformManager.Get())
        return platforms->PlatformPosition(platformIndex, height);
    return {LevelTuning::LevelItemSpacing() * static_cast<float>(platformIndex), height};
}

}  // namespace tovrin

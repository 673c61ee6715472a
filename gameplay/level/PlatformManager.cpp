/*
 * Places platforms slot by slot, with both routes ending in SpawnPlatform: SpawnNextPlatform picks
 * a pool from a level item, SpawnNextPlatforms picks a random one. ActivatedPlatformCount supplies
 * the position and the Index of the next platform and goes up only when something was spawned. The
 * spawner holds the window of placed objects, and a platform's place in it decides when more are
 * due.
 */
#include "gameplay/level/PlatformManager.h"

#include "engine/core/GameObject.h"
#include "frame/PoolSystem.h"
#include "gameplay/level/LevelItemPoolNames.h"
#include "gameplay/level/LevelTuning.h"

namespace tovrin {
namespace {

std::vector<engine::Ref<Pool>> ResolvePools(const std::vector<std::string>& names) {
    std::vector<engine::Ref<Pool>> pools;
    for (const std::string& name : names) {
        // Names without a pool are dropped, so the result can be shorter than the name list and
        // the two cannot be matched by index.
        if (Pool* pool = EagerPoolSystem::FindPool(name))
            pools.emplace_back(pool);
    }
    return pools;
}

}  // namespace

void PlatformManager::Awake() {
    // A manager assigned beforehand is kept; otherwise the one on the same object is used.
    if (!RandomManager)
        RandomManager = GetComponent<PlatformRandomValueManager>();
}

float PlatformManager::PlatformSpacing() const {
    return UseCustomPlatformSpacing ? CustomPlatformSpacing : LevelTuning::LevelItemSpacing();
}

void PlatformManager::InitializePools() {
    InitialPlatformPool = EagerPoolSystem::FindPool(LevelItemPoolNames::STATIC);
    GoalPlatformPool = EagerPoolSystem::FindPool(LevelItemPoolNames::GOAL);
    TouchablePlatformPools = ResolvePools(TouchablePlatformPoolNames);
    UntouchablePlatformPools = ResolvePools(UntouchablePlatformPoolNames);
    PoolsResolved_ = true;
}

void PlatformManager::EnsurePools() {
    // Covers endless platforms requested before Start has run.
    if (!PoolsResolved_)
        InitializePools();
}

engine::Vector2 PlatformManager::PlatformPosition(std::int32_t index, float verticalOffset) const {
    return {PlatformSpacing() * static_cast<float>(index), verticalOffset};
}

void PlatformManager::ActivateInitialPlatforms() {
    EnsurePools();
    SpawnPlatform(InitialPlatformPool.Get(), PlatformPosition(ActivatedPlatformCount, 0.0f), "",
                  false, /*hasTopGlow=*/true);
    // The static platform took one place of the window: with a maximum of 5, four random ones
    // follow.
    SpawnNextPlatforms(MaxActivePlatforms() - 1);
}

Platform* PlatformManager::SpawnNextPlatform(const LevelItem& levelItem, bool hasTopGlow) {
    // The slot's parity still picks the pool list: a Random item at slot 3 draws from the
    // untouchable pools.
    if (levelItem.LevelItemType == LevelItemType::Random) {
        std::vector<Platform*> placed = SpawnNextPlatforms(1);
        return placed.empty() ? nullptr : placed.front();
    }
    const std::optional<std::string_view> poolName =
        LevelItemPoolNames::PoolNameForLevelItem(levelItem);
    Pool* pool = poolName ? EagerPoolSystem::FindPool(*poolName) : nullptr;
    if (!pool)
        return nullptr;
    const float height =
        levelItem.LevelItemType == LevelItemType::Space ? 0.0f : levelItem.VerticalOffset();
    return SpawnPlatform(pool, PlatformPosition(ActivatedPlatformCount, height), levelItem.Size,
                         levelItem.IsInverted, hasTopGlow);
}

std::vector<Platform*> PlatformManager::SpawnNextPlatforms(std::int32_t count) {
    EnsurePools();
    std::vector<Platform*> placed;
    for (std::int32_t i = 0; i < count; ++i) {
        // Read afresh on each pass because a spawn advances the count: slot 4 is touchable, slot 5
        // is not. If a spawn fails, the next pass retries the same slot.
        const bool touchable = ActivatedPlatformCount % 2 == 0;
        Pool* pool = PlatformRandomValueManager::GetRandomPoolFromList(
            touchable ? TouchablePlatformPools : UntouchablePlatformPools);
        const float height = RandomManager ? RandomManager->RandomYPosition() : 0.0f;
        // An object without a Platform fills its slot but is not listed, so the result can be
        // shorter than count.
        if (Platform* platform = SpawnPlatform(
                pool, PlatformPosition(ActivatedPlatformCount, height), "", false, false))
            placed.push_back(platform);
    }
    return placed;
}

Platform* PlatformManager::SpawnPlatform(Pool* fromPool, engine::Vector2 position,
                                         std::string_view sizeMark, bool inverted,
                                         bool hasTopGlow) {
    Poolable* spawned = Spawner.SpawnItemFromPool(fromPool, position, /*removeExcessItems=*/true);
    if (!spawned)
        return nullptr;
    Platform* platform = spawned->GetComponent<Platform>();
    if (platform) {
        platform->SetIsInverted(inverted);
        // Must precede the increment below, so that Index is the slot the platform stands in.
        platform->Index = ActivatedPlatformCount;
        platform->SetTopGlowEnabled(hasTopGlow);
        if (!sizeMark.empty())
            platform->SizeMark = sizeMark;
    }
    // Outside the check on purpose of spacing: an object without a Platform still uses up its
    // slot, and the next one stands one spacing further on.
    ++ActivatedPlatformCount;
    return platform;
}

void PlatformManager::ResetPlatforms() {
    Spawner.ResetItems();
    ActivatedPlatformCount = 0;
}

bool PlatformManager::ShouldSpawnNextWithPlatformCollision(const Platform& platform) const {
    const Poolable* poolable = platform.GetComponent<Poolable>();
    // An object no longer in the window gives -1, which is below the default threshold of 2. With
    // that default, the third oldest object is the first to count.
    return Spawner.ItemIndex(poolable) >= ActivePlatformIndexForNextSpawn;
}

}  // namespace tovrin

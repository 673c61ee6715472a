#pragma once
// PlatformManager: places the platform layer. Platforms come from pools named by their level
// item (LevelItemPoolNames) and stand PlatformSpacing() apart; slot n is at x = spacing * n.
// ActivatedPlatformCount is the next slot. In the endless layout even slots draw from the
// touchable pools and odd slots from the untouchable ones, at random heights.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "content/LevelItem.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "frame/Pool.h"
#include "gameplay/level/LevelItemSpawner.h"
#include "gameplay/level/PlatformRandomValueManager.h"
#include "gameplay/platforms/Platform.h"

namespace tovrin {

class PlatformManager : public engine::Component {
  public:
    std::string InitialPlatformPoolName = "static";
    engine::Ref<Pool> InitialPlatformPool;
    std::string GoalPlatformName = "goal";
    engine::Ref<Pool> GoalPlatformPool;
    /// The endless layout's pools (scene data): touchable ones on even slots, untouchable
    /// ones (gaps, spikes) on odd slots.
    std::vector<std::string> TouchablePlatformPoolNames;
    std::vector<std::string> UntouchablePlatformPoolNames;
    std::vector<engine::Ref<Pool>> TouchablePlatformPools;
    std::vector<engine::Ref<Pool>> UntouchablePlatformPools;
    bool UseCustomPlatformSpacing = false;
    float CustomPlatformSpacing = 3.0f;
    /// The next platform slot.
    std::int32_t ActivatedPlatformCount = 0;
    /// Landing on the platform at this place of the window (oldest first) or later places
    /// the next columns.
    std::int32_t ActivePlatformIndexForNextSpawn = 2;
    engine::Ref<PlatformRandomValueManager> RandomManager;
    LevelItemSpawner Spawner;

    float PlatformSpacing() const;
    std::int32_t MaxActivePlatforms() const { return Spawner.MaxSpawnedItems; }

    /// Resolves the pools from their names (on the first frame; callable again).
    void InitializePools();
    engine::Vector2 PlatformPosition(std::int32_t index, float verticalOffset) const;
    /// The endless layout's first window: a static platform with the top glow at height 0,
    /// then MaxActivePlatforms() - 1 random ones.
    void ActivateInitialPlatforms();
    /// Places `levelItem` in the next slot. A Random item is one endless platform. An item
    /// without a pool is not placed and the slot does not advance (nullptr).
    Platform* SpawnNextPlatform(const LevelItem& levelItem, bool hasTopGlow);
    /// `count` endless platforms in the next slots.
    std::vector<Platform*> SpawnNextPlatforms(std::int32_t count);
    /// Spawns from `fromPool` at `position`, sets the platform's fields and advances the slot.
    /// Returns the Platform (nullptr for an object without one, such as an empty slot, or
    /// when nothing was spawned).
    Platform* SpawnPlatform(Pool* fromPool, engine::Vector2 position, std::string_view sizeMark,
                            bool inverted, bool hasTopGlow);
    /// Gives every placed platform back and restarts at slot 0.
    void ResetPlatforms();
    /// True when `platform` stands at ActivePlatformIndexForNextSpawn or later in the window.
    bool ShouldSpawnNextWithPlatformCollision(const Platform& platform) const;

    void Awake() override;
    void Start() override { InitializePools(); }

  private:
    /// True once InitializePools ran.
    bool PoolsResolved_ = false;
    void EnsurePools();
};

}  // namespace tovrin

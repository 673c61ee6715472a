#pragma once
// LevelManager: the level in play. It turns the current LevelDefinition into objects: a short
// window of slots per layer (platforms "P", coins "C", accessories "A"; MaxSpawnedItems each),
// slid forward two columns at a time as the bird lands, or the endless layout when the level
// is endless. Registered in the singleton map of the game scene.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "content/LevelDefinition.h"
#include "content/levels/LevelDatabases.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "gameplay/level/LevelItemManager.h"
#include "gameplay/level/PlatformManager.h"
#include "progress/levelprogress/LevelProgressData.h"

namespace tovrin {

class LevelManager : public engine::Component {
  public:
    static constexpr const char* FullTypeName = "Tovrin.Gameplay.LevelManager";

    /// The level in play (none before the first load).
    const std::optional<LevelDefinition>& CurrentLevel() const { return CurrentLevel_; }
    std::optional<LevelDefinition>& CurrentLevel() { return CurrentLevel_; }
    /// Replaces the level in play; its "P" group becomes the platform layer.
    void SetCurrentLevel(std::optional<LevelDefinition> level);
    /// The "P" group of the current level (empty without one).
    std::vector<LevelItem>& PlatformLayerItems();
    bool IsEndless() const { return CurrentLevel_ && CurrentLevel_->IsEndless; }
    /// The saved progress of the level being played (the attempt plays on a copy of it).
    const LevelProgressDataPtr& LevelData() const { return LevelData_; }
    void SetLevelData(LevelProgressDataPtr levelData) { LevelData_ = std::move(levelData); }

    /// The built-in databases (the endless level lives in the Special one).
    std::shared_ptr<const tovrin::LevelDatabases> LevelDatabases;
    engine::Ref<tovrin::PlatformManager> PlatformManager;
    engine::Ref<LevelItemManager> CoinLevelItemManager;
    engine::Ref<LevelItemManager> AccessoryLevelItemManager;

    // Loading. A level the tables cannot give raises its error through ExceptionThrower (the
    // caller catches it); nothing is placed then.

    /// The last unlocked level of the saved progress (the next one is unlocked first when
    /// every saved level is completed). With every level of the game completed there is
    /// none, and the endless level is loaded instead.
    void LoadCurrentDefaultLevel();
    /// The saved level `levelId` of world `worldId`. A `hardStart` begins a new attempt even
    /// when one of this level is still going; `didRevive` marks a restart after a death.
    void LoadDefaultLevelWithId(std::int32_t worldId, std::int32_t levelId, bool hardStart,
                                bool didRevive);
    /// The endless level (the Special database's first). Without databases: an error.
    void LoadRandomPlatformLevel();
    /// Makes the last unlocked level current without raising anything (after a win).
    void UpdateToNextLevel();
    /// The common end of the loads: lives (with a rewarded extra life), star thresholds,
    /// layers, the attempt, then LevelLoadedEvent.
    void CompleteLevelLoadingWithCurrentLevel(bool hardStart, bool didRevive);
    /// The level is won: its saved record is completed and takes the run's stars when they
    /// are more than it holds (the gain is added to the user's total, so a replay with fewer
    /// stars adds none), and the progress is saved.
    void CompleteCurrentLevel();

    /// The current level's layers go to their managers: the coin and accessory managers find
    /// their pools and take the "C" and "A" groups (the platform layer is read in place).
    void SetupLayers();

    /// Places the first window from slot `startFromIndex`: the first column's platform is made
    /// static (in the definition) and gets the top glow when `hasTopGlow`; with `animated`
    /// every platform but the start one slides in.
    void GenerateInitialPlatforms(std::int32_t startFromIndex, bool hasTopGlow, bool animated);
    /// Two more columns (two endless platforms in the endless layout).
    void SpawnNextItems();
    /// Every layer gives its objects back; every slot counter returns to 0.
    void ResetLevel();
    /// Platform, coin and accessory counters all start at `index`.
    void SetItemManagerIndexes(std::int32_t index);
    /// True when `object` is a platform far enough into the window to place new columns.
    bool ShouldSpawnNextPlatformsWithObjectCollision(const engine::GameObject* object) const;

    /// The height of the platform layer's item `platformIndex` (0 past the end).
    float PlatformVerticalOffset(std::int32_t platformIndex);
    /// Where the platform of slot `platformIndex` stands (its top surface).
    engine::Vector2 PlatformPosition(std::int32_t platformIndex);
    /// The platform layer's item of the next slot, or nullptr past the end.
    LevelItem* LevelItemFromDefinition();
    Platform* SpawnPlatformFromDefinition(const LevelItem* item, bool hasTopGlow);
    void SpawnCoinItemsFromDefinition();
    void SpawnAccessoryItemFromDefinition();
    /// Places `count` columns of the definition (see GenerateInitialPlatforms).
    void SpawnPlatformsFromDefinition(std::int32_t count, bool hasTopGlow, bool isInitialPlatforms,
                                      const std::function<void(Platform&)>& onPlatformSpawn);

    /// Level items draw their random heights from the engine's seeded stream.
    void Awake() override;

  private:
    static void SlideIn(Platform& platform);
    /// The saved progress of (worldId, levelId), or a new record of it when none is saved.
    static LevelProgressDataPtr SavedOrNewProgress(std::int32_t worldId, std::int32_t levelId);

    std::optional<LevelDefinition> CurrentLevel_;
    LevelProgressDataPtr LevelData_;
};

}  // namespace tovrin

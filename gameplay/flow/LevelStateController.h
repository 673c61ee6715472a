#pragma once
// LevelStateController: keeps the Level of the run up to date from the gameplay events
// (level loaded, landings, coins, completion) and tells the screens through LevelLoaded and
// LevelCompleted.

#include "content/LevelDefinition.h"
#include "engine/core/Signal.h"
#include "gameplay/flow/Level.h"
#include "gameplay/platforms/PlatformLandedState.h"

namespace tovrin {

class LevelStateController {
  public:
    LevelStateController() = delete;

    /// The one Level (created on first use).
    static Level& CurrentLevel();
    /// (level, didRevive) after every level load.
    static engine::Signal<Level&, bool>& LevelLoaded();
    static engine::Signal<Level&>& LevelCompleted();

    /// Takes over a loaded level: its order within its world (also into the attempt copy),
    /// a reset unless it is a restart after a revive, its platform count (countable "P"
    /// items minus the start one; see Level::Init for a level without any), lives from the
    /// attempt and the world's colour; then raises LevelLoaded.
    static Level& OnLevelLoaded(LevelDefinition& levelData);
    /// Unless failed, the level invalid or `didRevive`: the landing's score, ScoreChanged,
    /// then one platform further.
    static void OnPlatformLanded(PlatformLandedState landingState, bool didRevive);
    /// Unless failed or the level invalid: the star count of the run.
    static void OnPlatformPerfectLanded(PlatformLandedState landingState);
    /// The coin's score, then ScoreChanged.
    static void OnCoinCollected();
    /// Raises LevelCompleted.
    static void OnLevelCompleted();

    /// Countable items of the level's "P" group.
    static std::int32_t CountablePlatformCount(const LevelDefinition& levelData);
};

}  // namespace tovrin

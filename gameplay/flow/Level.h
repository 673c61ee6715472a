#pragma once
// Level: the runtime state of the level being played (one instance, owned by
// LevelStateController): how many countable platforms it has, how far the bird has come, the
// stars of the run, the lives, the world's colour, and the notifications the game screen
// follows.

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"

namespace tovrin {

class Level {
  public:
    static constexpr std::int32_t INVALID_LEVEL_ID = -1;
    static constexpr std::int32_t INVALID_LEVEL_ORDER = -1;
    static constexpr std::int32_t INVALID_PLATFORM_COUNT = 0;
    static constexpr std::int32_t INVALID_PLATFORM_INDEX = 0;
    static constexpr std::int32_t INVALID_STAR_COUNT = -1;
    static constexpr std::int32_t UNSET_MAX_LIFE_COUNT = 0;
    static constexpr std::int32_t UNSET_REMAINING_LIFE_COUNT = 0;
    static constexpr const char* ERROR_PLATFORM_COUNT = "platformCount cannot be less than 1";

    Level() = default;
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

    bool IsCompleted() const { return CurrentPlatformIndex >= PlatformCount; }
    bool IsValid() const { return LevelID != INVALID_LEVEL_ID; }

    /// Sets id, order and platform count (the platform index is not touched). A count below
    /// 1 raises "platformCount cannot be less than 1" through ExceptionThrower unless the
    /// level is endless.
    void Init(std::int32_t levelID, std::int32_t levelOrder, std::int32_t platformCount,
              bool isEndless);
    /// One platform further; raises PlatformIndexChanged with the new index.
    void IncreasePlatformIndex();
    void UpdateLifeData(std::int32_t maxLife, std::int32_t remainingLife);
    void UpdateLevelColor(engine::Color color) { LevelColor = color; }
    /// StarCount = the stars of the run so far (the attempt's UpdatedStarCollected); raises
    /// StarCountChanged.
    void UpdateStarCount();
    /// Raises ScoreChanged.
    void UpdateScore() { ScoreChanged.Emit(); }
    /// The perfect landings star `starIndex` (from 0) needs; 0 when the level has no such
    /// threshold.
    std::int32_t RequiredCoinForStar(std::int32_t starIndex) const;
    /// Back to the initial values (the listeners stay).
    void Reset();

    std::int32_t LevelID = INVALID_LEVEL_ID;
    std::int32_t LevelOrder = INVALID_LEVEL_ORDER;
    std::int32_t PlatformCount = INVALID_PLATFORM_COUNT;
    std::int32_t CurrentPlatformIndex = INVALID_PLATFORM_INDEX;
    std::int32_t StarCount = INVALID_STAR_COUNT;
    std::int32_t LevelCharacterCount = 3;
    std::int32_t MaxLifeCount = UNSET_MAX_LIFE_COUNT;
    std::int32_t RemainingLifeCount = UNSET_REMAINING_LIFE_COUNT;
    engine::Color LevelColor = engine::Color::white();

    engine::Signal<int> PlatformIndexChanged;
    engine::Signal<int> StarCountChanged;
    engine::Signal<> ScoreChanged;
};

}  // namespace tovrin

#pragma once
// LevelProgressListener: the attempt copy of the level being played, its lives left and the
// coin items collected. It lives from one level load to the next load that replaces it and is
// never written; a restart after a death or a revive continues it.

#include <cstdint>
#include <string_view>

#include "progress/levelprogress/LevelProgressData.h"

namespace tovrin {

class LevelProgressListener {
  public:
    static constexpr const char* LVL_PROGRESS_LISTENER_DATA_NULL =
        "LevelProgressListener: progress not set";

    LevelProgressListener() = delete;

    /// The attempt copy, or null.
    static const LevelProgressDataPtr& Data();
    /// Coin items collected in the attempt (0 without one).
    static std::int32_t CollectedStars();

    /// For the endless level: a new copy with full lives unless one of the same level with
    /// lives left is current.
    static void SetLevelProgress(std::int32_t levelId, std::int32_t levelOrder,
                                 std::int32_t starCollected, std::int32_t maxLife);
    /// Keeps the current copy (answering false) when it is of the same level, has lives left
    /// and `hardStart` is false: the attempt goes on. Otherwise prepares the attempt's
    /// characters, makes a full-health copy of `progressData` current and answers true.
    static bool SetLevelProgress(const LevelProgressData& progressData, bool hardStart);
    /// Adds collected coin items; raises "LevelProgressListener: progress not set" through
    /// ExceptionThrower without a copy.
    static void AddStarCollected(std::int32_t count);
    /// One life less (nothing without a copy).
    static void DecreaseLife();
    /// Lives left = min(max life, newLife) (nothing without a copy).
    static void UpdateLife(std::int32_t newLife);
    static void SetLevelDescription(std::string_view description);
};

}  // namespace tovrin

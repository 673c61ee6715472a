#pragma once
// The level databases the game ships with: an empty Default database and the Special
// database holding the endless level, whose platforms level construction draws from the
// endless pools instead of an item list.

#include <cstdint>
#include <string_view>

#include "content/levels/LevelDatabases.h"

namespace tovrin {

class BuiltInLevelDatabases {
  public:
    /// Far from the ids of the level table, so the endless run's progress copy never takes
    /// over the attempt of a table level.
    static constexpr std::int32_t ENDLESS_LEVEL_ID = 9999;
    static constexpr std::string_view ENDLESS_LEVEL_DESCRIPTION = "Endless";

    BuiltInLevelDatabases() = delete;

    /// The endless level: IsEndless, no groups, no star thresholds, one life.
    static LevelDefinition EndlessLevel();
    /// Default (empty) and Special (the endless level), in this order.
    static LevelDatabases Create();
};

}  // namespace tovrin

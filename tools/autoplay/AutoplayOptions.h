#pragma once
// What the autoplay bot is asked to play: which levels, and when it is done.

#include <cstdint>
#include <ostream>
#include <string>

namespace tovrin::autoplay {

enum class AutoplayScope {
    /// The current level and every level after it, in world order.
    FromCurrentLevel,
    /// One level of the tables (the run's --level request starts it).
    Level,
    /// One level built from a level code (the run's --level-code request starts it).
    LevelCode,
    /// Every level of one world, in the world's order.
    World,
    /// Every level of every world, in world order.
    AllLevels,
};

struct AutoplayOptions {
    AutoplayScope Scope = AutoplayScope::FromCurrentLevel;
    std::int32_t LevelID = 0;
    std::int32_t WorldID = 0;
    /// Asks the engine to quit once every level was played and the main screen is back.
    bool QuitWhenDone = true;
    /// One line per plan, per screen button pressed and per level result (nullptr: none).
    std::ostream* Trace = nullptr;
};

}  // namespace tovrin::autoplay

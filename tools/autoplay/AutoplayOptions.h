#pragma once
// What the autoplay bot is asked to play: which levels, and when it is done.

#include <cstdint>
#include <optional>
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

    /// The scope a game run's options ask for: --level ID, --level-code, --world ID,
    /// --all-levels, or none of them (the current level onwards).
    static AutoplayOptions ForRun(std::optional<std::int32_t> levelID, bool levelCode,
                                  std::optional<std::int32_t> worldID, bool allLevels) {
        AutoplayOptions options;
        if (levelID) {
            options.Scope = AutoplayScope::Level;
            options.LevelID = *levelID;
        } else if (levelCode) {
            options.Scope = AutoplayScope::LevelCode;
        } else if (worldID) {
            options.Scope = AutoplayScope::World;
            options.WorldID = *worldID;
        } else if (allLevels) {
            options.Scope = AutoplayScope::AllLevels;
        }
        return options;
    }
};

}  // namespace tovrin::autoplay

#pragma once
// ProgressContentSource: what level and world progress needs from outside its layer: the
// level and world tables, the running game session's perfect-landing count (for the stars of
// a run) and the character generator of a new attempt. The game flow installs the real
// readers in its Engine when the gameplay scene starts (GameplayContentSources); tests install
// their own. Another Engine starts with none.
// A reader left empty answers "none" (no world, no level, 0 perfect landings) and an empty
// generator is skipped, so progress never fails for lack of content.

#include <cstdint>
#include <functional>
#include <optional>

#include "content/LevelDefinition.h"
#include "content/levels/WorldDefinition.h"

namespace tovrin {

struct ProgressContentSource {
    /// The world of that id, or none (also for a world the tables cannot give).
    std::function<std::optional<WorldDefinition>(std::int32_t worldID)> World;
    /// The id of the world after `worldID` in the worlds table; 0 when there is none.
    std::function<std::int32_t(std::int32_t worldID)> NextWorldID;
    /// Rows of the worlds table.
    std::function<std::int32_t()> WorldCount;
    /// The level of that id, or none (also for a level the tables cannot give).
    std::function<std::optional<LevelDefinition>(std::int32_t levelID)> Level;
    /// Perfect landings of the running game session (0 without one).
    std::function<std::int32_t()> SessionPerfectLandingCount;
    /// Prepares the characters (one per life) of a new attempt.
    std::function<void(std::int32_t maxLife)> GenerateCharacters;

    /// Replaces the live Engine's source (an empty one answers "none" everywhere).
    static void Install(ProgressContentSource source);

    // Null-safe calls of the installed readers.
    static std::optional<WorldDefinition> FindWorld(std::int32_t worldID);
    static std::int32_t FindNextWorldID(std::int32_t worldID);
    static std::int32_t CountWorlds();
    static std::optional<LevelDefinition> FindLevel(std::int32_t levelID);
    static std::int32_t CurrentSessionPerfectLandingCount();
    static void PrepareCharacters(std::int32_t maxLife);
};

}  // namespace tovrin

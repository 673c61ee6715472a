#pragma once
// Internal to gameplay/flow.
// FlowLinks: the game flow's calls into the systems around it that it only uses in passing
// (the level and world tables, the scores). Each call finds its system when it is made and
// skips its step when the system is absent; table lookups that the tables cannot answer give
// "none" with the reason, never an error.

#include <cstdint>
#include <optional>
#include <string>

#include "content/LevelDefinition.h"
#include "content/levels/WorldDefinition.h"
#include "gameplay/platforms/PlatformLandedState.h"

namespace tovrin {

class FlowLinks {
  public:
    static constexpr const char* TAG = "GameFlow";

    FlowLinks() = delete;

    /// The world of that id from the worlds table, or none (`reason` says why when given).
    static std::optional<WorldDefinition> FindWorld(std::int32_t worldID,
                                                    std::string* reason = nullptr);
    /// The level of that id built from the levels table, or none: a missing row, a disabled
    /// level, an empty or malformed level code (`reason` says which when given).
    static std::optional<LevelDefinition> FindLevel(std::int32_t levelID,
                                                    std::string* reason = nullptr);

    /// The score of a landing / of a collected coin, added to the current level score.
    static void AddLandingScore(PlatformLandedState landingState);
    static void AddCoinScore();
};

}  // namespace tovrin

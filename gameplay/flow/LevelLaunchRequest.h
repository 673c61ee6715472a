#pragma once
// LevelLaunchRequest: a level to start in place of the default one at the next tap on play
// (the app's --level ID and --level-code CODE; see GameStartHandler::StartDefaultGame).
//
// A level of the tables that the player has unlocked is played on its saved progress, as
// level select would. Any other level (a level code, or a level not unlocked yet) is a trial:
// it plays and pays like any level but changes no progress and completes no level in the user
// record; its restarts after a death rebuild the same trial.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "content/LevelDefinition.h"
#include "progress/levelprogress/LevelProgressData.h"

namespace tovrin {

/// A resolved launch: the level to build and the progress it is played on.
struct LaunchLevel {
    LevelDefinition Definition;
    LevelProgressDataPtr Progress;
    bool IsTrial = false;
};

class LevelLaunchRequest {
  public:
    static constexpr const char* TAG = "GameStart";
    /// The id a level built from a code plays under (no table level has it).
    static constexpr std::int32_t CODE_LEVEL_ID = 0;
    /// The world of trial progress (none of the saved worlds).
    static constexpr std::int32_t TRIAL_WORLD_ID = 0;
    static constexpr const char* CODE_LEVEL_NAME = "Level code";

    LevelLaunchRequest() = delete;

    /// Queues a launch on the live engine (create the engine first; it starts clean).
    static void RequestLevel(std::int32_t levelID);
    static void RequestLevelCode(std::string levelCode);
    static bool IsPending();

    /// Resolves and consumes the pending request; none (the reason logged) when there is
    /// none or the level cannot be built.
    static std::optional<LaunchLevel> Take();
    /// The trial being played when its level is `levelID` (a restart rebuilds it), or nullptr.
    static const LaunchLevel* ActiveTrial(std::int32_t levelID);
    /// Whether the attempt being played is a trial.
    static bool IsTrialAttempt();
};

}  // namespace tovrin

#pragma once
// GameStartHandler: starts a level. From the main screen it builds the current level in place
// (the platforms slide in); a chosen level, a restart after a death and a rewarded revive are
// built behind the transition cover. The endless mode starts a random-platform level. Each
// start then places the bird on its first platform, loads the skin of the life in use and
// swaps the screens from Main to Game.
//
// A level the tables cannot give (no row, disabled, an empty or malformed level code, too few
// platforms) is not started: the main screen stays as it was and the reason is logged.
//
// A component of the game scene, registered in the singleton map; the operations are static
// and find it (and the level manager, the player and the transition cover) when called,
// skipping their step when one is missing.

#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "frame/BehaviorBase.h"
#include "gameplay/flow/CommandListRunner.h"

namespace tovrin {

class LevelManager;
struct LaunchLevel;
struct LevelDefinition;

class GameStartHandler : public BehaviorBase {
  public:
    static constexpr const char* FullTypeName = "Tovrin.Gameplay.GameStartHandler";
    static constexpr const char* TAG = "GameStart";
    /// The virtual camera's horizontal screen position while following the bird.
    static constexpr float PLAYER_SCREEN_X = 0.333f;

    /// The current level from the main screen (tap to start).
    static void StartDefaultGame();
    /// A chosen level, a restart (didRevive, from the last platform landed on) or a revive,
    /// once the transition cover is up; nothing without a transition cover.
    static void StartDefaultGame(std::int32_t worldID, std::int32_t levelID,
                                 std::int32_t startIndex, bool hardStart, bool didRevive);
    /// The endless mode, once the transition cover is up.
    static void StartRandomModeGame();
    /// Runs the world's parallax background when it has one.
    static void SetupWorldBackground(std::int32_t worldID);
    /// Runs the background of the world of the level the main screen offers (the last
    /// unlocked one), for a return to the main screen from a level of another world.
    static void SetupMainScreenBackground();
    /// Places the bird at `position` with the skin of the life in use, then swaps to Game.
    static void SetupPlayerForGameStart(engine::Vector2 position);
    /// The life in use: the attempt's max life minus the session's lives left.
    static std::int32_t GetPlayerSkinIndex();

    /// Whether the tables can give the level and it has a platform to reach (or is the trial
    /// being played); otherwise logs why and answers false.
    static bool CanStartLevel(std::int32_t levelID);
    /// Whether a built level can be played (endless, or at least one platform after the
    /// start one); `reason` says why not.
    static bool CanPlay(const LevelDefinition& level, std::string& reason);

  private:
    static void StartLaunchedLevel(LevelManager& levels, const LaunchLevel& launch);
    static GameStartHandler* Instance();
    static void BuildChosenLevel(std::int32_t worldID, std::int32_t levelID,
                                 std::int32_t startIndex, bool hardStart, bool didRevive);
    static void BuildRandomLevel();
    /// Logs a start that failed while building and clears what was placed.
    static void AbandonStart(const std::string& reason);

    CommandListRunner backgroundRunner_;
    CommandListRunner swapRunner_;
};

}  // namespace tovrin

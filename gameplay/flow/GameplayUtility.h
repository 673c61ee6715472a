#pragma once
// GameplayUtility: what happens when the bird dies or wins, and the rewarded revive.
//
// A death costs a life, except anywhere in the first level of the game and on the start
// platform. With lives left the bird is restarted on the last platform it landed on after
// UTILITY_REVIVE_DELAY; with none left the game-over screen is shown (where a rewarded video
// can revive it).

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace tovrin {

class PlayerController;

class GameplayUtility {
  public:
    static constexpr float UTILITY_REVIVE_DELAY = 1.0f;
    static constexpr std::int32_t DEFAULT_REVIVE_LIFE_COUNT = 1;

    GameplayUtility() = delete;

    /// The bird dies at `deathFxPosition` (spikes, the death zone, a failed landing). False
    /// without a bird, when it is dead already, or without a running session (then a living
    /// bird is only put back on the preview platform).
    static bool OnPlayerDeath(PlayerController* player, engine::Vector3 deathFxPosition);
    /// The bird reached the goal: its input and physics go off. False without a bird.
    static bool OnPlayerWon(PlayerController* player);
    /// The rewarded revive: lives left = min(max life, lifeCount), then the level restarts on
    /// the last platform landed on.
    static void Revive(std::int32_t lifeCount = DEFAULT_REVIVE_LIFE_COUNT);
    /// Waits `delay` seconds of game time, then restarts the level on the last platform
    /// landed on (the automatic restart after a death).
    static engine::Routine Revive(float delay);

    /// Restarts the attempt's level from the session's last platform (cover, load, place).
    static void RestartFromLastPlatform();
};

}  // namespace tovrin

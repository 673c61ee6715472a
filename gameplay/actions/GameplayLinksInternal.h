#pragma once
// Internal to gameplay/actions.
// GameplayLinks: the calls the gameplay actions make into the systems around them (rewards,
// level progress, game flow, screens, audio, vibration). Each call finds its system at the
// moment it is made and skips its step when the system is absent, so the actions run in any
// scene, including test scenes that hold only the pieces under test.

#include <cstdint>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace tovrin {

class LevelBounds;

class GameplayLinks {
  public:
    GameplayLinks() = delete;

    /// RewardManager.GiveCoins; false without a reward system.
    static bool GiveCoins(std::int32_t amount, std::string_view rewardSource, bool writeToDisk);
    /// LevelProgressListener.AddStarCollected on the current level progress.
    static void AddStarCollected(std::int32_t amount);
    /// GameplayUtility.OnPlayerDeath; false when nothing died.
    static bool OnPlayerDeath(engine::GameObject& player, engine::Vector3 deathFxPosition);
    /// GameplayUtility.OnPlayerWon; false without a player.
    static bool OnPlayerWon(engine::GameObject& player);
    /// LevelCompleteHandler.LevelComplete.
    static void LevelComplete();
    /// The win screen state on the installed screens; false without screens.
    static bool ShowGameWinScreen();
    /// The win screen state, when there are screens.
    static void SwitchToWinScreen();
    /// Sets the skin-unlock progress of the "Completelevel" rule to the completed level count
    /// and saves the unlock state.
    static void UpdateCompleteLevelSkinProgress();
    /// Plays a sound by name through the audio system.
    static void PlayAudio(std::string_view audioName);
    /// Vibrates when the "Vibration" switch and the player's vibration setting are on.
    static void Vibrate(std::int64_t milliseconds);
    /// Notes the coin `coin` as taken in the running run; false when the run took it before
    /// (a restart puts the coins of the rebuilt window back; each pays once per run).
    static bool CollectCoinOnce(const engine::GameObject& coin);
    /// The level bounds of the game scene, or nullptr.
    static LevelBounds* FindLevelBounds();

    /// Whether `object` is the bird (carries the player controller).
    static bool IsPlayer(const engine::GameObject* object);
    /// The tracked bird (PlayerPositionTracker.Player), or nullptr.
    static engine::GameObject* TrackedPlayer();
    /// Switches the bird's input and physics off; false when `player` is not the bird.
    static bool DisablePlayerInputAndPhysics(engine::GameObject& player);
};

}  // namespace tovrin

#pragma once
// Coins earned by play. RewardSystem (owned by the gameplay manager) routes grants made during
// play to the user record and computes the level-completion reward from the game session;
// RewardManager is the static front the rest of the game uses (grants made while no gameplay
// manager is registered are dropped). RewardedLifeManager holds the extra lives of a rewarded
// video until the next level load (in memory only).

#include <cstdint>
#include <span>
#include <string_view>

#include "progress/rewards/RewardReceivers.h"

namespace tovrin {

class LevelRewardCalculator {
  public:
    LevelRewardCalculator() = delete;
    /// The sum of `accumulatedRewards`, plus platformCount × (remainingLives − 1) when lives
    /// remain: one coin per landing and, for every life left beyond the one in use, one coin
    /// per platform of the level.
    static std::int32_t Calculate(std::int32_t remainingLives, std::int32_t platformCount,
                                  std::span<const std::int32_t> accumulatedRewards);
};

class RewardSystem {
  public:
    static constexpr float DEFAULT_WIN_AD_REWARD_MULTIPLIER = 2.0f;

    /// Registers the coin receiver (the gameplay manager's first frame).
    void Init();
    /// Forwards to the router; false when no receiver takes the type.
    bool GiveReward(std::string_view rewardType, std::int32_t amount, std::string_view rewardSource,
                    bool writeToDisk);
    /// The level reward of a session (any record with RemainingLifeCount, PlatformCount and
    /// LandingCount), remembered as CurrentTotalCoinRewards.
    template <class Session>
    std::int32_t CalculateTotalCoinRewards(const Session& session) {
        return CalculateTotalCoinRewards(session.RemainingLifeCount, session.PlatformCount,
                                         session.LandingCount);
    }
    std::int32_t CalculateTotalCoinRewards(std::int32_t remainingLives, std::int32_t platformCount,
                                           std::int32_t landingCount);
    void ResetTotalCoinRewards() { CurrentTotalCoinRewards_ = 0; }
    std::int32_t CurrentTotalCoinRewards() const { return CurrentTotalCoinRewards_; }

    RewardProviderManager& ProviderManager() { return ProviderManager_; }

    float WinAdRewardMultiplier = DEFAULT_WIN_AD_REWARD_MULTIPLIER;

  private:
    RewardProviderManager ProviderManager_;
    std::int32_t CurrentTotalCoinRewards_ = 0;
    bool initialized_ = false;
};

class RewardManager {
  public:
    RewardManager() = delete;

    /// The reward system of the live gameplay manager (it registers itself), or nullptr.
    static RewardSystem* CurrentRewardSystem();
    static void SetRewardSystem(RewardSystem* system);
    /// Unregisters `system` when it is the current one.
    static void ClearRewardSystem(const RewardSystem* system);

    /// The last level reward (0 without a reward system).
    static std::int32_t TotalCoinRewardCount();
    /// The win screen's bonus multiplier (2 without a reward system).
    static float WinAdRewardMultiplier();
    /// The coins a watched bonus video adds: the level reward × the whole part of
    /// max(multiplier − 1, 1), so the bonus is never less than the reward itself.
    static std::int32_t WinBonusAmount();

    /// Gives coins through the current reward system; nothing without one.
    static void GiveCoins(std::int32_t amount, std::string_view rewardSource, bool writeToDisk);
    /// Parks coins in the user record and writes it.
    static void AddPendingCoins(std::int32_t amount, std::string_view source);
};

class RewardedLifeManager {
  public:
    RewardedLifeManager() = delete;

    static void RewardLife(std::int32_t amount);
    static bool HasExtraLife();
    static std::int32_t RewardedLife();
    static void ResetRewardedLife();
    /// The extra lives, cleared (what a level load does).
    static std::int32_t TakeRewardedLife();
};

}  // namespace tovrin

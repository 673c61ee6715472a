/*
 * Computes level coins, routes coin grants and keeps the extra lives. The static classes hold no
 * data themselves: they share one RunRewards extension of the current engine, so the registered
 * system and the lives belong to that engine's run. CalculateTotalCoinRewards has to run before
 * WinBonusAmount, which multiplies the total it stored.
 */
#include "progress/rewards/RewardSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numeric>

#include "engine/core/Engine.h"
#include "progress/rewards/RewardSource.h"
#include "progress/user/UserManager.h"

namespace tovrin {
namespace {

/// The reward system installed in the engine's run, and the extra lives it gave.
struct RunRewards {
    RewardSystem* current = nullptr;
    std::int32_t extraLives = 0;
};

RewardSystem*& Current() {
    return engine::CurrentExtension<RunRewards>().current;
}

std::int32_t& ExtraLives() {
    return engine::CurrentExtension<RunRewards>().extraLives;
}

// Callers form sums and products in 64 bits and clamp here, so a total that is too large stays at
// the int32 limit instead of wrapping.
std::int32_t Saturated(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

std::int32_t LevelRewardCalculator::Calculate(std::int32_t remainingLives,
                                              std::int32_t platformCount,
                                              std::span<const std::int32_t> accumulatedRewards) {
    const std::int64_t sum =
        std::accumulate(accumulatedRewards.begin(), accumulatedRewards.end(), std::int64_t{0});
    // Without this branch 0 lives would give a factor of -1 and take coins away. With 3 lives, 20
    // platforms and 25 landings the result is 25 + 20 × 2 = 65; with 1 life it is just the 25.
    if (remainingLives <= 0)
        return Saturated(sum);
    return Saturated(sum + std::int64_t{platformCount} * (std::int64_t{remainingLives} - 1));
}

void RewardSystem::Init() {
    // Keeps a repeated Init from adding a second coin receiver.
    if (initialized_)
        return;
    initialized_ = true;
    ProviderManager_.AddReceiver(std::make_shared<CoinRewardReceiver>());
}

bool RewardSystem::GiveReward(std::string_view rewardType, std::int32_t amount,
                              std::string_view rewardSource, bool writeToDisk) {
    return ProviderManager_.GiveReward(rewardType, amount, rewardSource, writeToDisk);
}

std::int32_t RewardSystem::CalculateTotalCoinRewards(std::int32_t remainingLives,
                                                     std::int32_t platformCount,
                                                     std::int32_t landingCount) {
    const std::int32_t accumulated[] = {landingCount};
    CurrentTotalCoinRewards_ =
        LevelRewardCalculator::Calculate(remainingLives, platformCount, accumulated);
    return CurrentTotalCoinRewards_;
}

RewardSystem* RewardManager::CurrentRewardSystem() {
    return Current();
}

void RewardManager::SetRewardSystem(RewardSystem* system) {
    Current() = system;
}

void RewardManager::ClearRewardSystem(const RewardSystem* system) {
    // A system that goes away after its successor was registered must not unregister that
    // successor, hence the comparison.
    if (Current() == system)
        Current() = nullptr;
}

std::int32_t RewardManager::TotalCoinRewardCount() {
    return Current() ? Current()->CurrentTotalCoinRewards() : 0;
}

float RewardManager::WinAdRewardMultiplier() {
    return Current() ? Current()->WinAdRewardMultiplier
                     : RewardSystem::DEFAULT_WIN_AD_REWARD_MULTIPLIER;
}

std::int32_t RewardManager::WinBonusAmount() {
    // max(multiplier - 1, 1), also for a multiplier that is not a number.
    const double factor = std::max<double>(WinAdRewardMultiplier() - 1.0, 1.0);
    // std::max hands back a NaN first argument, so the isfinite test is what turns it, and
    // infinity too, into 1. The cap keeps the cast in range. A multiplier of 3.5 gives factor 2.5
    // and whole 2, so a reward of 40 yields a bonus of 80.
    const double whole =
        std::isfinite(factor)
            ? std::floor(std::min<double>(factor, std::numeric_limits<std::int32_t>::max()))
            : 1.0;
    return Saturated(static_cast<std::int64_t>(TotalCoinRewardCount()) *
                     static_cast<std::int64_t>(whole));
}

void RewardManager::GiveCoins(std::int32_t amount, std::string_view rewardSource,
                              bool writeToDisk) {
    if (RewardSystem* system = Current())
        system->GiveReward(RewardReceiverTypes::COINS, amount, rewardSource, writeToDisk);
}

void RewardManager::AddPendingCoins(std::int32_t amount, std::string_view source) {
    // Goes straight to the user record, so unlike GiveCoins it does not depend on a registered
    // reward system.
    UserManager::UpdateAndSaveUserData(
        [amount, source](UserData& user) { user.AddPendingCoins(source, amount); });
}

void RewardedLifeManager::RewardLife(std::int32_t amount) {
    // Zero and negative amounts are ignored, so the count never drops below zero.
    if (amount > 0)
        ExtraLives() = Saturated(std::int64_t{ExtraLives()} + amount);
}

bool RewardedLifeManager::HasExtraLife() {
    return ExtraLives() > 0;
}

std::int32_t RewardedLifeManager::RewardedLife() {
    return ExtraLives();
}

void RewardedLifeManager::ResetRewardedLife() {
    ExtraLives() = 0;
}

std::int32_t RewardedLifeManager::TakeRewardedLife() {
    // Read before clearing, so the lives are handed out once: a second call returns 0 unless
    // RewardLife ran in between.
    const std::int32_t lives = ExtraLives();
    ExtraLives() = 0;
    return lives;
}

}  // namespace tovrin

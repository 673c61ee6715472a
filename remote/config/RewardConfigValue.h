#pragma once
// The "Rewards" table: coins granted during play, column "ConfigValue".

#include <cstdint>
#include <string_view>

namespace tovrin {

class RewardConfigValue {
  public:
    static constexpr std::string_view TABLE_NAME = "Rewards";
    static constexpr std::string_view COLUMN_NAME = "ConfigValue";

    static constexpr std::string_view PERFECT_LANDING_REWARD_AMOUNT = "PerfectLandingRewardAmount";
    static constexpr std::string_view COIN_HIT_REWARD_AMOUNT = "CoinHitRewardAmount";

    RewardConfigValue() = delete;

    /// Coins for a perfect landing (1).
    static std::int32_t GetPerfectLandingRewardAmount();
    /// Coins per coin item (1).
    static std::int32_t GetCoinHitRewardAmount();
};

}  // namespace tovrin

#include "remote/config/RewardConfigValue.h"

#include "remote/config/EagerConfigSystem.h"

namespace tovrin {

std::int32_t RewardConfigValue::GetPerfectLandingRewardAmount() {
    return EagerConfigSystem::GetFlightValue<std::int32_t>(
        TABLE_NAME, PERFECT_LANDING_REWARD_AMOUNT, COLUMN_NAME, 1);
}

std::int32_t RewardConfigValue::GetCoinHitRewardAmount() {
    return EagerConfigSystem::GetFlightValue<std::int32_t>(TABLE_NAME, COIN_HIT_REWARD_AMOUNT,
                                                           COLUMN_NAME, 1);
}

}  // namespace tovrin

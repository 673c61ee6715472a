#pragma once
// The texts that name where coins came from (the source of every coin change).

namespace tovrin {

struct RewardSource {
    static constexpr const char* SELF = "self";
    static constexpr const char* COIN_PICKUP = "coin_pickup";
    static constexpr const char* LEVEL_COMPLETE = "level_complete";
    static constexpr const char* LEVEL_COMPLETE_BONUS = "bonus_level_complete";
    static constexpr const char* PENDING_COINS = "pending_coins";
    static constexpr const char* BUY_SKIN = "buy_skin";
};

/// The reward types a receiver can take.
struct RewardReceiverTypes {
    static constexpr const char* COINS = "COINS";
};

}  // namespace tovrin

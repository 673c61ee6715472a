#pragma once
// The behaviour of a platform item.

#include <cstdint>

namespace tovrin {

/// How a platform behaves. The values are part of the level's JSON form; keep them.
enum class PlatformType : std::int32_t {
    Unset = -1,  ///< not a platform (coins, tutorial hands)
    Space = 0,
    Static = 1,
    Moving = 2,
    Falling = 3,
    KillingPlayer = 4,
    Goal = 5,
};

}  // namespace tovrin

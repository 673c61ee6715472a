#pragma once
// The outcome of a rewarded video: the placement that asked for it and whether the player
// watched enough to be rewarded.

#include <string>

namespace tovrin {

struct RewardedVideoAdShowResult {
    std::string Source;
    bool ShouldBeRewarded = false;
};

}  // namespace tovrin

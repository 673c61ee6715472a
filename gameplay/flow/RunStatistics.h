#pragma once
// RunStatistics: what happened in the live engine's play, for the run summary and tests: the
// landings by judgement (as the game counted them, the first landing after a restart as a
// success), the coin items collected and the deaths.

#include <cstdint>

#include "gameplay/platforms/PlatformLandedState.h"

namespace tovrin {

class RunStatistics {
  public:
    RunStatistics() = delete;

    static void CountLanding(PlatformLandedState state);
    static void CountCoinCollected() { ++State().coins; }
    static void CountDeath() { ++State().deaths; }

    static std::int64_t Landings(PlatformLandedState state);
    static std::int64_t CoinsCollected() { return State().coins; }
    static std::int64_t Deaths() { return State().deaths; }

  private:
    struct Counters {
        std::int64_t success = 0;
        std::int64_t perfect = 0;
        std::int64_t failed = 0;
        std::int64_t coins = 0;
        std::int64_t deaths = 0;
    };
    static Counters& State();
};

}  // namespace tovrin

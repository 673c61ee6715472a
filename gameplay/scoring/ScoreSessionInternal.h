#pragma once
// Internal to gameplay/scoring: the running game session's landing counters, as the score
// needs them.

#include <cstdint>

namespace tovrin {

class ScoreSession {
  public:
    struct Counts {
        bool Running = false;
        std::int32_t LandingCount = 0;
        std::int32_t PerfectLandingCount = 0;
    };

    ScoreSession() = delete;

    /// The counters of the running session (not running, zeros, without one).
    static Counts Current();
};

}  // namespace tovrin

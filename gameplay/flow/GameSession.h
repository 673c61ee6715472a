#pragma once
// GameSession: the record of one run of a level, from its load to the win, the give-up at the
// game-over screen or the quit; restarts after a death and rewarded revives stay in the run.
// GameSessionManager holds the running session and counts its landings and taps.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "gameplay/platforms/PlatformLandedState.h"

namespace tovrin {

struct GameSession {
    std::string SessionID;
    /// UTC start time in 100-nanosecond ticks.
    std::int64_t StartTimeInMillis = 0;
    std::int32_t RemainingLifeCount = 0;
    std::int32_t PlatformCount = 0;
    std::int32_t LandingCount = 0;
    std::int32_t PerfectLandingCount = 0;
    /// The run's length in 100-nanosecond ticks (set when it stops).
    std::int64_t DurationInMillis = 0;
    std::int32_t BounceCount = 0;
    std::int32_t LastPlatformIndex = 0;

    std::int64_t DurationInSeconds() const { return DurationInMillis / 10'000'000; }
};

class GameSessionManager {
  public:
    GameSessionManager() = delete;

    /// The running session, or nullptr.
    static GameSession* CurrentSession();
    static bool IsRunning() { return CurrentSession() != nullptr; }
    // Counters of the running session (0 without one).
    static std::int32_t RemainingLifeCount();
    static std::int32_t PlatformCount();
    static std::int32_t LandingCount();
    static std::int32_t LastPlatformIndex();
    static std::int32_t PerfectLandingCount();

    /// A new session, or the running one unchanged when there is one (a restart after a
    /// death keeps its run).
    static GameSession& StartNewSession(std::string_view sessionID, std::int32_t remainingLifeCount,
                                        std::int32_t platformCount);
    /// Sets the duration, adds the session's landings to the user record's total (in memory)
    /// and ends the session. Nothing without one.
    static void StopCurrentSession();
    /// Unless failed: one landing more, and `platformIndex` becomes the last platform index.
    static void OnPlatformLanded(PlatformLandedState landingState, std::int32_t platformIndex);
    /// Unless failed: one perfect landing more.
    static void OnPlatformPerfectLanded(PlatformLandedState landedState);
    /// One tap more.
    static void OnPlayerBounce();
    /// Copies the attempt's lives left into the session; true when none are left.
    static bool OnPlayerDeath();
    /// Notes a coin taken at (x, y) in the running session; false when the run took the
    /// coin of that place before (a restart rebuilds the level window, coins included, and a
    /// coin pays once per run). True without a session.
    static bool CollectCoinAt(float x, float y);
    /// Whether the running session took the coin of (x, y) already.
    static bool IsCoinCollectedAt(float x, float y);

    /// The last session stopped (its record as it ended), for the run summary and tests.
    static const std::optional<GameSession>& LastStoppedSession();
};

}  // namespace tovrin

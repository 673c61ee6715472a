#pragma once
// DateTime: a point in time as the save data stores it, a signed 64-bit count of
// 100-nanosecond ticks since 0001-01-01 00:00:00, without a time zone. Now() reads the local
// clock (wall time in the local zone), UtcNow() the universal clock.

#include <cstdint>
#include <functional>
#include <string>

namespace tovrin {

class DateTime {
  public:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
    /// Ticks of 1970-01-01 00:00:00.
    static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t ticks) : ticks_(ticks) {}

    constexpr std::int64_t Ticks() const { return ticks_; }
    /// Midnight of the same day.
    constexpr DateTime Date() const { return DateTime(ticks_ - Modulo(ticks_, kTicksPerDay)); }

    static constexpr DateTime UnixEpoch() { return DateTime(kUnixEpochTicks); }
    static DateTime FromUnixSeconds(std::int64_t seconds) {
        return DateTime(kUnixEpochTicks + seconds * kTicksPerSecond);
    }

    /// The local clock now.
    static DateTime Now();
    /// The universal clock now.
    static DateTime UtcNow();

    /// Replaces both clocks (local = universal) with a fixed source, for tests; an empty
    /// function restores the system clocks.
    static void SetClockOverride(std::function<std::int64_t()> ticksNow);

    /// "yyyy-MM-dd HH:mm:ss" of the calendar date (proleptic Gregorian).
    std::string ToText() const;

    constexpr auto operator<=>(const DateTime&) const = default;

  private:
    static constexpr std::int64_t Modulo(std::int64_t a, std::int64_t b) {
        const std::int64_t r = a % b;
        return r < 0 ? r + b : r;
    }

    std::int64_t ticks_ = 0;
};

}  // namespace tovrin

/*
 * Reads the system clock as 100-nanosecond ticks and turns tick counts into calendar text. Both
 * clock readers first consult one process-wide override, so a test source replaces local and
 * universal time alike. Otherwise they start from the same universal count, to which the local
 * reader adds the zone's offset. Nothing here locks the override.
 */
#include "progress/DateTime.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace tovrin {

namespace {

std::function<std::int64_t()>& ClockOverride() {
    static std::function<std::int64_t()> clock;
    return clock;
}

std::int64_t UniversalTicksNow() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const auto ticks =
        std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(
            sinceEpoch);
    return DateTime::kUnixEpochTicks + ticks.count();
}

/// Seconds east of UTC of the local zone at the given moment.
std::int64_t LocalOffsetSeconds(std::time_t at) {
    std::tm local{};
    localtime_r(&at, &local);
    return local.tm_gmtoff;
}

/// Year, month and day of a count of days since 0001-01-01 (proleptic Gregorian).
void CivilFromDays(std::int64_t days, std::int64_t& year, int& month, int& day) {
    // Shift to days since 0000-03-01, then the usual era arithmetic.
    const std::int64_t z = days + 306;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    // Years count from 1 March here, so a leap day falls at a year's end. Day 0 gives z 306, yoe
    // 0, doy 306 and mp 10, hence day 1, month 1, year 1.
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = yoe + era * 400 + (month <= 2 ? 1 : 0);
}

}  // namespace

DateTime DateTime::UtcNow() {
    if (ClockOverride())
        return DateTime(ClockOverride()());
    return DateTime(UniversalTicksNow());
}

DateTime DateTime::Now() {
    if (ClockOverride())
        return DateTime(ClockOverride()());
    const std::int64_t universal = UniversalTicksNow();
    const auto unixSeconds =
        static_cast<std::time_t>((universal - kUnixEpochTicks) / kTicksPerSecond);
    // The offset is looked up for this very moment, so daylight saving time is included.
    return DateTime(universal + LocalOffsetSeconds(unixSeconds) * kTicksPerSecond);
}

void DateTime::SetClockOverride(std::function<std::int64_t()> ticksNow) {
    ClockOverride() = std::move(ticksNow);
}

std::string DateTime::ToText() const {
    // Taking the remainder off first rounds down for negative ticks too: -1 gives day -1 and
    // second 86399, which is 23:59:59.
    const std::int64_t days = (ticks_ - Modulo(ticks_, kTicksPerDay)) / kTicksPerDay;
    const std::int64_t secondsOfDay = Modulo(ticks_, kTicksPerDay) / kTicksPerSecond;
    std::int64_t year = 0;
    int month = 0;
    int day = 0;
    CivilFromDays(days, year, month, day);
    char text[48];
    std::snprintf(
        text, sizeof text, "%04lld-%02d-%02d %02lld:%02lld:%02lld", static_cast<long long>(year),
        month, day, static_cast<long long>(secondsOfDay / 3600),
        static_cast<long long>(secondsOfDay / 60 % 60), static_cast<long long>(secondsOfDay % 60));
    return text;
}

}  // namespace tovrin

#pragma once
// Haptics: device vibration as a platform service. The game calls the static front; a backend
// does the work. The default backend is the desktop stand-in, which has a "vibrator", does
// nothing physical and, in debug builds, logs each request. Every accepted request is recorded
// (whatever the backend), so tests and the debug panel can read what was asked for.
// Main thread only.

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

struct HapticRequest {
    enum class Kind { OneShot = 0, Pattern = 1, Cancel = 2 };
    Kind kind = Kind::OneShot;
    /// OneShot: the duration. Pattern: the total of the "on" entries.
    std::int64_t durationMs = 0;
    /// Pattern: alternating off/on durations in ms, starting with a pause (Android's form).
    std::vector<std::int64_t> pattern;
    /// Pattern: index to repeat from, or -1 to play once.
    int repeat = -1;
    /// Time::frameCount() when requested (0 without an Engine).
    std::int64_t frame = 0;
};

/// What a platform's vibration service must provide.
class IHapticsBackend {
  public:
    virtual ~IHapticsBackend() = default;
    virtual bool HasVibrator() const = 0;
    virtual void Vibrate(std::int64_t milliseconds) = 0;
    virtual void Vibrate(const std::vector<std::int64_t>& pattern, int repeat) = 0;
    virtual void Cancel() = 0;
};

class Haptics {
  public:
    /// Vibrates for `milliseconds`; 0 and less are ignored (nothing is recorded).
    static void Vibrate(std::int64_t milliseconds);
    /// Plays a pattern (off, on, off, on... in ms). Ignored when empty, when an entry is
    /// negative, when all "on" entries are 0, or when `repeat` is not -1 or an index of it.
    static void Vibrate(const std::vector<std::int64_t>& pattern, int repeat = -1);
    /// Stops a running vibration.
    static void Cancel();
    static bool HasVibrator();

    /// Replaces the backend; nullptr restores the desktop stand-in.
    static void SetBackend(std::unique_ptr<IHapticsBackend> backend);

    /// Requests accepted since the start or the last ClearRequests, oldest first.
    static const std::vector<HapticRequest>& requests();
    static void ClearRequests();
};

}  // namespace engine

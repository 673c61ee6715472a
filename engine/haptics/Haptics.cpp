/*
 * Checks vibration calls, records those it accepts and passes them to the backend in use. The
 * backend and the list of requests sit together in the current engine's extension, which every
 * method reaches through State. Calls that fail the checks return before State is touched, so they
 * leave no record and never reach the backend.
 */
#include "engine/haptics/Haptics.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

/// The desktop stand-in: a pretend vibrator that only logs (debug builds).
class DesktopHaptics final : public IHapticsBackend {
  public:
    bool HasVibrator() const override { return true; }
    void Vibrate(std::int64_t milliseconds) override {
        DebugLog("vibrate " + std::to_string(milliseconds) + " ms");
    }
    void Vibrate(const std::vector<std::int64_t>& pattern, int repeat) override {
        std::string text = "vibrate pattern";
        for (auto ms : pattern) {
            text += ' ';
            text += std::to_string(ms);
        }
        text += " repeat ";
        text += std::to_string(repeat);
        DebugLog(text);
    }
    void Cancel() override { DebugLog("cancel"); }

  private:
    // The parameter is marked maybe_unused because the whole body drops out when the debug macro
    // is not defined.
    static void DebugLog([[maybe_unused]] const std::string& text) {
#ifdef TOVRIN_DEBUG_BUILD
        std::string line = "Haptics> ";
        line += text;
        Log::Info(line);
#endif
    }
};

struct HapticsState {
    std::unique_ptr<IHapticsBackend> backend = std::make_unique<DesktopHaptics>();
    std::vector<HapticRequest> requests;
};

HapticsState& State() {
    return CurrentExtension<HapticsState>();
}

std::int64_t CurrentFrame() {
    return Engine::CurrentOrNull() ? Time::frameCount() : 0;
}

std::int64_t TotalOnTime(const std::vector<std::int64_t>& pattern) {
    std::int64_t total = 0;
    // Odd indices are the "on" entries, so {100, 200, 50, 300} gives 200 + 300 = 500. A single
    // entry is only a pause and gives 0.
    for (std::size_t i = 1; i < pattern.size(); i += 2) total += pattern[i];
    return total;
}

bool IsValidPattern(const std::vector<std::int64_t>& pattern, int repeat) {
    if (pattern.empty() || TotalOnTime(pattern) <= 0)
        return false;
    // The total alone would not reveal a negative entry: {0, 500, 0, -100} still sums to 400.
    if (std::any_of(pattern.begin(), pattern.end(), [](std::int64_t ms) { return ms < 0; }))
        return false;
    // The sign is tested before the cast, since a negative repeat would become a huge unsigned
    // number.
    return repeat == -1 || (repeat >= 0 && static_cast<std::size_t>(repeat) < pattern.size());
}

}  // namespace

void Haptics::Vibrate(std::int64_t milliseconds) {
    if (milliseconds <= 0)
        return;
    auto& state = State();
    // Recorded before the backend runs, so the entry exists even if the backend throws.
    state.requests.push_back({HapticRequest::Kind::OneShot, milliseconds, {}, -1, CurrentFrame()});
    state.backend->Vibrate(milliseconds);
}

void Haptics::Vibrate(const std::vector<std::int64_t>& pattern, int repeat) {
    if (!IsValidPattern(pattern, repeat))
        return;
    auto& state = State();
    state.requests.push_back(
        {HapticRequest::Kind::Pattern, TotalOnTime(pattern), pattern, repeat, CurrentFrame()});
    state.backend->Vibrate(pattern, repeat);
}

void Haptics::Cancel() {
    auto& state = State();
    // Recorded on every call, whether or not a vibration was requested before.
    state.requests.push_back({HapticRequest::Kind::Cancel, 0, {}, -1, CurrentFrame()});
    state.backend->Cancel();
}

bool Haptics::HasVibrator() {
    return State().backend->HasVibrator();
}

void Haptics::SetBackend(std::unique_ptr<IHapticsBackend> backend) {
    // The previous backend is destroyed here without a Cancel call; the recorded requests stay.
    State().backend = backend ? std::move(backend) : std::make_unique<DesktopHaptics>();
}

// Refers to the live list, so later requests and ClearRequests change what the caller sees.
const std::vector<HapticRequest>& Haptics::requests() {
    return State().requests;
}

void Haptics::ClearRequests() {
    State().requests.clear();
}

}  // namespace engine

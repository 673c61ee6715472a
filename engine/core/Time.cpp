/*
 * Reads and adjusts the clocks held by the current engine. Getters go through Clocks(), which
 * falls back to a default state when no engine exists, while setters write to the engine directly
 * and do nothing without one. Nothing here advances a clock.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/EngineInternal.h"

namespace engine {

// Time: the static front over the current engine's clocks.
namespace {
// The fallback is const and shared, so readings without an engine stay at their defaults.
const detail::TimeState& Clocks() {
    static const detail::TimeState none{};
    Engine* e = Engine::CurrentOrNull();
    return e ? e->impl().time : none;
}
}  // namespace

float Time::time() {
    return static_cast<float>(timeAsDouble());
}
double Time::timeAsDouble() {
    // The same call gives the fixed-step clock inside a fixed step and the frame clock elsewhere,
    // so code shared by both kinds of update needs no switch.
    const auto& t = Clocks();
    return t.inFixedStep ? t.fixedTime : t.time;
}
float Time::deltaTime() {
    const auto& t = Clocks();
    return static_cast<float>(t.inFixedStep ? t.fixedDeltaTime : t.deltaTime);
}
float Time::unscaledTime() {
    return static_cast<float>(Clocks().unscaledTime);
}
float Time::unscaledDeltaTime() {
    return static_cast<float>(Clocks().unscaledDeltaTime);
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(Clocks().realtime);
}
double Time::realtimeSinceStartupAsDouble() {
    return Clocks().realtime;
}
float Time::fixedTime() {
    return static_cast<float>(Clocks().fixedTime);
}
float Time::fixedDeltaTime() {
    return static_cast<float>(Clocks().fixedDeltaTime);
}
void Time::SetFixedDeltaTime(float seconds) {
    // The comparison is also false for NaN, which is therefore ignored too.
    if (Engine* e = Engine::CurrentOrNull(); e && seconds > 0.0f)
        e->impl().time.fixedDeltaTime = seconds;
}
std::int64_t Time::frameCount() {
    return Clocks().frameCount;
}
float Time::timeScale() {
    return static_cast<float>(Clocks().timeScale);
}
void Time::SetTimeScale(float scale) {
    // With 0 as the first argument, std::max returns 0 for NaN as well as for negative values.
    if (Engine* e = Engine::CurrentOrNull())
        e->impl().time.timeScale = std::max(0.0f, scale);
}
float Time::maximumDeltaTime() {
    return static_cast<float>(Clocks().maximumDeltaTime);
}
void Time::SetMaximumDeltaTime(float seconds) {
    if (Engine* e = Engine::CurrentOrNull(); e && seconds > 0.0f) {
        e->impl().time.maximumDeltaTime = seconds;
    }
}
bool Time::inFixedTimeStep() {
    return Clocks().inFixedStep;
}

}  // namespace engine

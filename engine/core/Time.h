#pragma once
// Time: the clocks of the current Engine, in seconds. Static front; without an Engine every
// reading is 0 (timeScale 1, fixedDeltaTime 0.02).
//
// Each Engine::Step advances the unscaled clock by the frame time (EngineSettings::frameTime
// in headless runs, so runs are deterministic; measured and capped by maximumDeltaTime with
// EngineSettings::realTime) and the game clock by that times timeScale. Inside FixedUpdate
// and fixed-step hooks, deltaTime() reads fixedDeltaTime() and time() the fixed-step time.

#include <cstdint>

namespace engine {

class Time {
  public:
    /// Game time at the start of this frame (scaled by timeScale).
    static float time();
    static double timeAsDouble();
    /// Game seconds of this frame (fixedDeltaTime inside a fixed step).
    static float deltaTime();
    static float unscaledTime();
    static float unscaledDeltaTime();
    /// Seconds since the Engine started; in headless runs it advances by the frame time too.
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();
    /// Game time of the last fixed step.
    static float fixedTime();
    /// Seconds of one fixed step (physics). Default 0.02.
    static float fixedDeltaTime();
    /// Must be > 0; other values are ignored.
    static void SetFixedDeltaTime(float seconds);
    /// Frames completed so far (it counts up at the end of each Step).
    static std::int64_t frameCount();
    /// 1 = real speed, 0 = paused game time (no fixed steps; unscaled clocks go on).
    static float timeScale();
    /// Negative values are clamped to 0.
    static void SetTimeScale(float scale);
    /// The largest game delta of one frame; longer frames are cut to it. Default 1/3 s.
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
    /// True while FixedUpdate or a fixed-step hook is running.
    static bool inFixedTimeStep();
};

}  // namespace engine

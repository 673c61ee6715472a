#pragma once
// The screen's size, density and sleep setting. The renderer reports the window's size; in
// headless runs the stand-in values of a landscape phone apply.

namespace engine {

/// Special values of Screen::sleepTimeout.
struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

class Screen {
  public:
    static constexpr int kDefaultWidth = 1920;
    static constexpr int kDefaultHeight = 1080;
    static constexpr float kDefaultDpi = 420.0f;

    /// Size of the drawing area in pixels.
    static int width();
    static int height();
    /// Pixels per inch.
    static float dpi();

    /// Called by the renderer when the window opens or changes size. Sizes below 1 are
    /// ignored.
    static void SetResolution(int width, int height);
    /// Densities of 0 and below are ignored.
    static void SetDpi(float dpi);

    /// Seconds of inactivity before the screen dims, or NeverSleep / SystemSetting
    /// (the default). The desktop only records the value.
    static int sleepTimeout();
    static void SetSleepTimeout(int seconds);
};

}  // namespace engine

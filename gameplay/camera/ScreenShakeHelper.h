#pragma once
// ScreenShakeHelper: the landing shake. A jump that began low (at most HighestBouncePoint / 3,
// the remote "GameConfig" value, 15 by default) shakes the screen lightly, a higher one
// strongly; only while the remote switch "ScreenShake" is on.

#include <string_view>

namespace tovrin {

class ScreenShakeHelper {
  public:
    static constexpr float MAX_LOW_LANDING_POSITION_Y_DIVISOR = 3.0f;
    static constexpr std::string_view LANDING_SHAKE_LOW_PRESET_NAME = "LandingShakeLow";
    static constexpr std::string_view LANDING_SHAKE_HIGH_PRESET_NAME = "LandingShakeHigh";

    ScreenShakeHelper() = delete;

    /// The bird's height when the live engine's last tap began (written by
    /// PlayerPositionTracker; 0 before the first).
    static float& InitialBouncePositionY();

    /// Whether a jump from height `y` counts as low.
    static bool IsLandingLow(float y);
    /// The preset a landing after a jump from `y` plays.
    static std::string_view PresetNameForInitialBouncePositionY(float y);
    /// Shakes the camera for the last jump (nothing with the switch off or without a camera).
    static void ShakeScreenForInitialBouncePositionY();
};

}  // namespace tovrin

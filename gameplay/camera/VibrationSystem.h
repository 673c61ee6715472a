#pragma once
// VibrationSystem: the game's short vibrations (perfect landings, the goal), through the
// device's vibration service (engine::Haptics).

#include <cstdint>

namespace tovrin {

class VibrationSystem {
  public:
    static constexpr std::int64_t VIBRATION_DURATION_PERFECT_LANDING = 80;
    static constexpr std::int64_t VIBRATION_DURATION_FINAL_PILLAR = 80;

    VibrationSystem() = delete;

    /// The remote switch "Vibration".
    static bool IsSupported();
    /// Vibrates only while the switch is on and the player's vibration setting
    /// (SettingsManager::IsVibrationOn, on for a fresh install) is on.
    static void VibrateWithDuration(std::int64_t milliseconds);
    /// 80 ms when `shouldVibrate`, whatever the switches (the settings toggle's feedback).
    static void VibrateOnEnable(bool shouldVibrate);
};

}  // namespace tovrin

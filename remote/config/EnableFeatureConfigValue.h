#pragma once
// The "EnableFeatures" table: remote feature switches, one row per feature, column
// "ConfigValue". Every switch is off (false) unless the flight turns it on; "1"/"0" and
// "true"/"false" are accepted.

#include <string_view>

namespace tovrin {

class EnableFeatureConfigValue {
  public:
    static constexpr std::string_view TABLE_NAME = "EnableFeatures";
    static constexpr std::string_view COLUMN_NAME = "ConfigValue";

    static constexpr std::string_view PARALLAX_BACKGROUND = "ParallaxBackground";
    static constexpr std::string_view CUSTOMIZE = "UI.Custom";
    static constexpr std::string_view EVENTS = "UI.Events";
    static constexpr std::string_view ENDLESS_MODE = "UI.EndlessMode";
    static constexpr std::string_view VIBRATION = "Vibration";
    static constexpr std::string_view SCREEN_SHAKE = "ScreenShake";
    static constexpr std::string_view PREREGISTRATION_POPUP = "PreregistrationPopup";
    static constexpr std::string_view LEVEL_STARS = "LevelStars";
    static constexpr std::string_view GLIDE_MECHANIC = "GlideMechanic";

    EnableFeatureConfigValue() = delete;

    /// The switch of row `key`, or `defaultValue`.
    static bool IsEnabled(std::string_view key, bool defaultValue);

    static bool IsParallaxBackgroundEnabled() { return IsEnabled(PARALLAX_BACKGROUND, false); }
    static bool IsCustomizeEnabled() { return IsEnabled(CUSTOMIZE, false); }
    static bool IsEventsEnabled() { return IsEnabled(EVENTS, false); }
    static bool IsEndlessModeEnabled() { return IsEnabled(ENDLESS_MODE, false); }
    static bool IsVibrationEnabled() { return IsEnabled(VIBRATION, false); }
    static bool IsScreenShakeEnabled() { return IsEnabled(SCREEN_SHAKE, false); }
    static bool IsPreregistrationPopupEnabled() { return IsEnabled(PREREGISTRATION_POPUP, false); }
    static bool IsLevelStarsEnabled() { return IsEnabled(LEVEL_STARS, false); }
    static bool IsGlideMechanicEnabled() { return IsEnabled(GLIDE_MECHANIC, false); }
};

}  // namespace tovrin

#include "gameplay/camera/VibrationSystem.h"

#include "audio/SettingsManager.h"
#include "engine/haptics/Haptics.h"
#include "remote/config/EnableFeatureConfigValue.h"

namespace tovrin {

bool VibrationSystem::IsSupported() {
    return EnableFeatureConfigValue::IsVibrationEnabled();
}

void VibrationSystem::VibrateWithDuration(std::int64_t milliseconds) {
    if (!IsSupported() || !SettingsManager::IsVibrationOn())
        return;
    engine::Haptics::Vibrate(milliseconds);
}

void VibrationSystem::VibrateOnEnable(bool shouldVibrate) {
    if (shouldVibrate)
        engine::Haptics::Vibrate(VIBRATION_DURATION_PERFECT_LANDING);
}

}  // namespace tovrin

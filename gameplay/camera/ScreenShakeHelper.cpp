#include "gameplay/camera/ScreenShakeHelper.h"

#include "engine/core/Engine.h"
#include "gameplay/camera/CameraHelper.h"
#include "remote/config/EnableFeatureConfigValue.h"
#include "remote/config/GameConfigValue.h"

namespace tovrin {
namespace {

struct RunBounce {
    float initialPositionY = 0.0f;
};

}  // namespace

float& ScreenShakeHelper::InitialBouncePositionY() {
    return engine::CurrentExtension<RunBounce>().initialPositionY;
}

bool ScreenShakeHelper::IsLandingLow(float y) {
    const float threshold = static_cast<float>(GameConfigValue::GetHighestBouncePoint()) /
                            MAX_LOW_LANDING_POSITION_Y_DIVISOR;
    return y <= threshold;
}

std::string_view ScreenShakeHelper::PresetNameForInitialBouncePositionY(float y) {
    return IsLandingLow(y) ? LANDING_SHAKE_LOW_PRESET_NAME : LANDING_SHAKE_HIGH_PRESET_NAME;
}

void ScreenShakeHelper::ShakeScreenForInitialBouncePositionY() {
    if (!EnableFeatureConfigValue::IsScreenShakeEnabled())
        return;
    CameraHelper::ShakeWithPresetName(
        PresetNameForInitialBouncePositionY(InitialBouncePositionY()));
}

}  // namespace tovrin

#include "gameplay/platforms/PlatformMovementHelperInternal.h"

#include "remote/config/GameConfigValue.h"

namespace tovrin {

float PlatformMovementHelper::Speed() {
    return GameConfigValue::GetMovingPlatformSpeed();
}

float PlatformMovementHelper::HorizontalRange() {
    return GameConfigValue::GetMovingPlatformHorizontalRange();
}

float PlatformMovementHelper::VerticalRange() {
    return GameConfigValue::GetMovingPlatformVerticalRange();
}

}  // namespace tovrin

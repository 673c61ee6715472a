#include "gameplay/platforms/PlatformLandingCalculator.h"

#include <cmath>

namespace tovrin {
namespace {

const engine::Collider* LandingCollider(const engine::GameObject& platform) {
    if (const Platform* component = platform.GetComponent<Platform>()) {
        if (const engine::Collider* collider = component->BodyCollider.Get())
            return collider;
    }
    for (const engine::Collider* collider : platform.GetComponents<engine::Collider>()) {
        if (!collider->isTrigger())
            return collider;
    }
    return nullptr;
}

}  // namespace

float PlatformLandingCalculator::RoundTo2Decimals(double value) {
    // nearbyint rounds ties to even in the default rounding mode.
    return static_cast<float>(std::nearbyint(value * 100.0) / 100.0);
}

float PlatformLandingCalculator::HalfWidth(const engine::GameObject& platform) {
    const engine::Collider* collider = LandingCollider(platform);
    if (!collider)
        return 0.0f;
    return RoundTo2Decimals(static_cast<double>(collider->bounds().size.x) * 0.5);
}

PlatformLandedState PlatformLandingCalculator::Calculate(const Platform& platform,
                                                         const engine::GameObject& player) {
    return Calculate(platform.gameObject(), player);
}

PlatformLandedState PlatformLandingCalculator::Calculate(const engine::GameObject& platform,
                                                         const engine::GameObject& player) {
    const float halfWidth = HalfWidth(platform);
    const double offset = static_cast<double>(player.transform().position().x) -
                          static_cast<double>(platform.transform().position().x);
    const float roundedOffset = RoundTo2Decimals(offset);
    if (roundedOffset < -halfWidth)
        return PlatformLandedState::Failed;
    if (PerfectRadius - std::fabs(roundedOffset) >= 0.0f)
        return PlatformLandedState::Perfect;
    return PlatformLandedState::Success;
}

}  // namespace tovrin

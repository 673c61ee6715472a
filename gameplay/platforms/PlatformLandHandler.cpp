#include "gameplay/platforms/PlatformLandHandler.h"

#include "engine/core/GameObject.h"

namespace tovrin {

void PlatformLandHandler::PlayGoalPlatformGlowEffect(engine::Vector3 position) {
    if (GoalPlatformGlow.valid())
        engine::Instantiate(GoalPlatformGlow, position, 0.0f);
}

}  // namespace tovrin

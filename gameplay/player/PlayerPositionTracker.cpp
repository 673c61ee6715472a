/*
 * Reads the bird's transform afresh on each call; without a bird, the stored bounce height keeps
 * its earlier value rather than taking Position()'s fallback of 0.
 */
#include "gameplay/player/PlayerPositionTracker.h"

#include "gameplay/camera/ScreenShakeHelper.h"

namespace tovrin {

engine::Vector3 PlayerPositionTracker::Position() const {
    const engine::GameObject* player = Player_.Get();
    return player ? player->transform().position() : engine::Vector3::zero();
}

void PlayerPositionTracker::SetInitialBouncePositionY() {
    if (const engine::GameObject* player = Player_.Get())
        ScreenShakeHelper::InitialBouncePositionY() = player->transform().position().y;
}

}  // namespace tovrin

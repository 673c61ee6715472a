/*
 * Runs after the level's objects are in the environment and does the last wiring between them. The
 * bounds and the player are read from what earlier systems stored there, and a missing one only
 * skips its own step, so initialization still reports done.
 */
#include "gameplay/environment/GameplayFinalizerSystem.h"

#include "gameplay/camera/CameraHelper.h"
#include "gameplay/camera/FollowCameraHandler.h"
#include "gameplay/camera/VirtualCameraController.h"
#include "gameplay/environment/GameplayEnvironment.h"
#include "gameplay/level/LevelBounds.h"
#include "gameplay/player/PlayerController.h"

namespace tovrin {
namespace {

/// The level bounds' polygon becomes the camera's confining window.
void ConfineCameraToLevelBounds(const GameplayEnvironment& environment) {
    VirtualCameraController* camera = CameraHelper::Camera();
    const LevelBounds* bounds = environment.LevelBounds.Get();
    if (!camera || !bounds)
        return;
    // Confining needs a follow handler; with another handler type the cast gives null and the
    // camera stays unconfined.
    if (auto* handler = dynamic_cast<FollowCameraHandler*>(camera->Handler()))
        handler->SetConfiner(bounds->BoundingShape());
}

}  // namespace

void GameplayFinalizerSystem::Init(GameplayEnvironment& environment) {
    GameplaySystem::Init(environment);
    CameraHelper::FollowLevelBounds(environment.LevelBounds.Get());
    ConfineCameraToLevelBounds(environment);
    if (PlayerController* player = environment.Player.Get())
        player->EnablePhysicsSimulation();
    DoneInitialization();
}

}  // namespace tovrin

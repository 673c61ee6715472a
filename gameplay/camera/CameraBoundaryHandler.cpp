/*
 * Slides the camera's right boundary to a point offset from this object, using a tween tied to
 * this component. PlayerHitAction calls Trigger when it handles a landing's bonus.
 */
#include "gameplay/camera/CameraBoundaryHandler.h"

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "gameplay/camera/CameraHelper.h"
#include "gameplay/camera/VirtualCameraController.h"
#include "gameplay/environment/GameConfiguration.h"

namespace tovrin {

float CameraBoundaryHandler::EffectiveBoundarySize() const {
    return UseCustomBoundarySize ? BoundarySize : GameConfiguration::Gameplay().BoundarySize;
}

float CameraBoundaryHandler::TargetBoundary() const {
    // An object at x 12 with a boundary size of 5 gives 17.
    return transform().position().x + EffectiveBoundarySize();
}

void CameraBoundaryHandler::Trigger() {
    if (!IsTriggerEnabled)
        return;
    VirtualCameraController* camera = CameraHelper::Camera();
    if (!camera)
        return;
    engine::Ref<VirtualCameraController> target(camera);
    // Start and end are both read now, before Delay runs, so later moves of the camera or this
    // object don't change them. The callback holds a Ref because the camera may be gone before the
    // tween ends.
    engine::Tweens::Value(*this, camera->GetRightBoundary(), TargetBoundary(), Duration,
                          [target](float value) {
                              if (VirtualCameraController* controller = target.Get())
                                  controller->SetRightBoundary(value);
                          })
        .SetDelay(Delay)
        .SetEase(EaseType);
}

void CameraBoundaryHandler::OnDestroy() {
    // Ends a tween still waiting or running, so the boundary stops moving once its handler is
    // destroyed.
    engine::Tweens::Kill(*this);
}

}  // namespace tovrin

#include "gameplay/camera/FollowCameraHandler.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"

namespace tovrin {

engine::VirtualCamera* FollowCameraHandler::Camera() {
    if (!VirtualCamera_)
        VirtualCamera_ = engine::FindObjectOfType<engine::VirtualCamera>();
    return VirtualCamera_.Get();
}

void FollowCameraHandler::SetFollow(engine::Transform* target) {
    if (engine::VirtualCamera* camera = Camera())
        camera->SetFollow(target);
}

void FollowCameraHandler::SetScreenY(float value) {
    if (engine::VirtualCamera* camera = Camera())
        camera->SetScreenY(value);
}

void FollowCameraHandler::SetScreenX(float value) {
    if (engine::VirtualCamera* camera = Camera())
        camera->SetScreenX(value);
}

void FollowCameraHandler::SetSmoothness(float value) {
    if (engine::VirtualCamera* camera = Camera())
        camera->SetSmoothness(value);
}

void FollowCameraHandler::EnableHorizontalFollow(bool shouldEnable) {
    if (engine::VirtualCamera* camera = Camera())
        camera->EnableHorizontalFollow(shouldEnable);
}

void FollowCameraHandler::SetRightBoundary(float rightBoundary) {
    if (engine::VirtualCamera* camera = Camera())
        camera->SetRightBoundary(rightBoundary);
}

float FollowCameraHandler::GetRightBoundary() const {
    const engine::VirtualCamera* camera = VirtualCamera_.Get();
    if (!camera)
        camera = engine::FindObjectOfType<engine::VirtualCamera>();
    if (!camera)
        return 0.0f;
    if (camera->usesRightBoundary())
        return camera->GetRightBoundary();
    const engine::Camera* output = camera->outputCamera();
    const float halfWidth = output ? output->halfExtents().x : 0.0f;
    return camera->cameraPosition().x + halfWidth;
}

void FollowCameraHandler::ShakeWithPresetName(std::string_view presetName) {
    if (engine::VirtualCamera* camera = Camera())
        camera->ShakeWithPresetName(presetName);
}

void FollowCameraHandler::SetConfiner(engine::PolygonCollider2D* confiner) {
    if (engine::VirtualCamera* camera = Camera())
        camera->SetConfiner(confiner);
}

}  // namespace tovrin

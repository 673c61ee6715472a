#include "gameplay/camera/CameraHelper.h"

#include <cstdint>

#include "engine/camera/Camera.h"
#include "frame/Singleton.h"
#include "gameplay/camera/CameraCullingMask.h"
#include "gameplay/camera/CameraReference.h"
#include "gameplay/camera/VirtualCameraController.h"
#include "gameplay/environment/GameplayEnvironment.h"
#include "gameplay/level/LevelBounds.h"

namespace tovrin {
namespace {

constexpr std::int32_t kWorldLayers =
    (1 << CameraCullingMask::PLAYER) | (1 << CameraCullingMask::PLATFORM);

}  // namespace

VirtualCameraController* CameraHelper::Camera() {
    return Singleton::GetInstance<VirtualCameraController>();
}

void CameraHelper::SetFollow(engine::Transform* target) {
    if (VirtualCameraController* camera = Camera())
        camera->SetFollow(target);
}

void CameraHelper::FollowLevelBounds() {
    const GameplayEnvironment* environment = Singleton::GetInstance<GameplayEnvironment>();
    FollowLevelBounds(environment ? environment->LevelBounds.Get() : nullptr);
}

void CameraHelper::FollowLevelBounds(LevelBounds* bounds) {
    VirtualCameraController* camera = Camera();
    if (!camera)
        return;
    camera->SetScreenX(0.0f).SetFollow(bounds ? &bounds->transform() : nullptr);
}

void CameraHelper::SetSmoothness(float value) {
    if (VirtualCameraController* camera = Camera())
        camera->SetSmoothness(value);
}

void CameraHelper::EnableHorizontalFollow(bool shouldEnable) {
    if (VirtualCameraController* camera = Camera())
        camera->EnableHorizontalFollow(shouldEnable);
}

void CameraHelper::EnableWorldCamera() {
    if (engine::Camera* world = CameraReference::GetWorldCamera())
        world->SetCullingMask(world->cullingMask() | kWorldLayers);
}

void CameraHelper::DisableWorldCamera() {
    if (engine::Camera* world = CameraReference::GetWorldCamera())
        world->SetCullingMask(world->cullingMask() & ~kWorldLayers);
}

void CameraHelper::ShakeWithPresetName(std::string_view presetName) {
    if (VirtualCameraController* camera = Camera())
        camera->ShakeWithPresetName(presetName);
}

}  // namespace tovrin

#include "scenes/gameplay/CameraRig.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "frame/SingletonInstance.h"
#include "gameplay/camera/CameraReference.h"
#include "gameplay/camera/FollowCameraHandler.h"
#include "gameplay/camera/ScreenShakeHelper.h"
#include "gameplay/camera/VirtualCameraController.h"
#include "gameplay/parallax/CreateParallaxBackgroundCommand.h"

namespace tovrin {
namespace {

constexpr std::int32_t Bit(int layer) {
    return std::int32_t{1} << layer;
}

constexpr std::int32_t kBackgroundMask =
    Bit(BackgroundLayers::SKY) | Bit(BackgroundLayers::FAR) | Bit(BackgroundLayers::NEAR) |
    Bit(BackgroundLayers::GROUND) | Bit(BackgroundLayers::SPARE);

engine::Camera& AddCamera(engine::GameObject& object, std::int32_t mask, float depth) {
    return object.AddComponent<engine::Camera>(
        engine::CameraDef{.orthographicSize = CameraRig::ORTHOGRAPHIC_SIZE,
                          .cullingMask = mask,
                          .depth = depth,
                          .aspect = CameraRig::ASPECT});
}

engine::Transform& AddBackgroundCamera(engine::Transform* parent, std::string_view id, int layer,
                                       float depth) {
    engine::GameObject& object = engine::GameObject::Create(
        engine::GameObjectDef{.name = std::string(id) + "Camera", .parent = parent});
    engine::Camera& camera = AddCamera(object, Bit(layer), depth);
    object.AddComponent<SetCameraReference>(CameraTargetType::Custom, std::string(id), &camera);
    return object.transform();
}

engine::VirtualCamera& AddWorldCamera(engine::Transform* parent) {
    engine::GameObject& object = engine::GameObject::Create(
        engine::GameObjectDef{.name = "WorldCamera", .tag = "MainCamera", .parent = parent});
    engine::Camera& camera = AddCamera(object, ~kBackgroundMask, 0.0f);
    object.AddComponent<SetCameraReference>(CameraTargetType::World, std::string(), &camera);
    return object.AddComponent<engine::VirtualCamera>(engine::VirtualCameraDef{
        .orthographicSize = CameraRig::ORTHOGRAPHIC_SIZE,
        .shakePresets = {CameraRig::LandingShakeLow(), CameraRig::LandingShakeHigh()}});
}

}  // namespace

engine::ShakePreset CameraRig::LandingShakeLow() {
    return engine::ShakePreset{
        .name = std::string(ScreenShakeHelper::LANDING_SHAKE_LOW_PRESET_NAME),
        .amplitude = {0.04f, 0.08f},
        .frequency = 24.0f,
        .duration = 0.2f};
}

engine::ShakePreset CameraRig::LandingShakeHigh() {
    return engine::ShakePreset{
        .name = std::string(ScreenShakeHelper::LANDING_SHAKE_HIGH_PRESET_NAME),
        .amplitude = {0.1f, 0.22f},
        .frequency = 20.0f,
        .duration = 0.35f};
}

VirtualCameraController& CameraRig::Create(engine::Transform* parent) {
    // Awake of everything built here runs once the rig is complete.
    engine::ActivationBatch batch;
    engine::VirtualCamera& world = AddWorldCamera(parent);
    // The background command makes every one of these follow the bird's x.
    AddBackgroundCamera(parent, CreateParallaxBackgroundCommand::SKYBOX_CAMERA,
                        BackgroundLayers::SKY, -5.0f);
    AddBackgroundCamera(parent, CreateParallaxBackgroundCommand::PARALLAX_1_CAMERA,
                        BackgroundLayers::FAR, -4.0f);
    AddBackgroundCamera(parent, CreateParallaxBackgroundCommand::PARALLAX_2_CAMERA,
                        BackgroundLayers::NEAR, -3.0f);
    AddBackgroundCamera(parent, CreateParallaxBackgroundCommand::PARALLAX_3_CAMERA,
                        BackgroundLayers::GROUND, -2.0f);
    AddBackgroundCamera(parent, CreateParallaxBackgroundCommand::PARALLAX_4_CAMERA,
                        BackgroundLayers::SPARE, -1.0f);
    engine::GameObject& rig =
        engine::GameObject::Create(engine::GameObjectDef{.name = "CameraRig", .parent = parent});
    auto& handler = rig.AddComponent<FollowCameraHandler>();
    handler.VirtualCamera_ = &world;
    auto& controller = rig.AddComponent<VirtualCameraController>();
    SingletonInstance::RegisterOnObject(controller, false);
    return controller;
}

}  // namespace tovrin

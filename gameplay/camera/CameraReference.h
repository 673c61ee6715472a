#pragma once
// CameraReference: the game's cameras by id ("World", "UI", "Parallax1"...), over the engine's
// camera registry. SetCameraReference, a component on each camera, registers its camera at
// creation and removes it when destroyed.

#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "frame/BehaviorBase.h"

namespace engine {
class Camera;
}

namespace tovrin {

class CameraReference {
  public:
    static constexpr std::string_view WORLD = "World";
    static constexpr std::string_view UI = "UI";
    static constexpr const char* DUPLICATE_ID_MESSAGE = "A camera is already registered as ";

    CameraReference() = delete;

    /// Registers `camera` under `id`; an id held by a live camera raises a GameException
    /// (through ExceptionThrower) and keeps the first camera.
    static void AddCamera(std::string_view id, engine::Camera& camera);
    static void RemoveCamera(std::string_view id);
    /// The camera under `id`, or nullptr.
    static engine::Camera* GetCamera(std::string_view id);
    static engine::Camera* GetWorldCamera() { return GetCamera(WORLD); }
    static engine::Camera* GetUICamera() { return GetCamera(UI); }
};

enum class CameraTargetType { World = 1, UI = 2, Custom = 3 };

class SetCameraReference : public BehaviorBase {
  public:
    SetCameraReference() = default;
    /// Fields for a registration made outside a scene or template build (Awake runs at once).
    explicit SetCameraReference(CameraTargetType type, std::string name = {},
                                engine::Camera* camera = nullptr)
        : CameraType(type), CameraName(std::move(name)), Camera(camera) {}

    CameraTargetType CameraType = CameraTargetType::World;
    /// The id of a Custom camera.
    std::string CameraName;
    /// The registered camera: the one set, else the camera on this object.
    engine::Ref<engine::Camera> Camera;

    /// "World", "UI" or CameraName.
    std::string CameraID() const;

    void Awake() override;
    void OnDestroy() override;

  private:
    bool registered_ = false;
};

}  // namespace tovrin

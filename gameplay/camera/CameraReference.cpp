#include "gameplay/camera/CameraReference.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraRegistry.h"
#include "frame/ExceptionThrower.h"

namespace tovrin {

void CameraReference::AddCamera(std::string_view id, engine::Camera& camera) {
    if (engine::Camera* present = engine::CameraRegistry::Get(id); present && present != &camera) {
        ExceptionThrower::Throw(std::string(DUPLICATE_ID_MESSAGE) + std::string(id));
        return;
    }
    engine::CameraRegistry::Add(id, camera);
}

void CameraReference::RemoveCamera(std::string_view id) {
    engine::CameraRegistry::Remove(id);
}

engine::Camera* CameraReference::GetCamera(std::string_view id) {
    return engine::CameraRegistry::Get(id);
}

std::string SetCameraReference::CameraID() const {
    switch (CameraType) {
        case CameraTargetType::World:
            return std::string(CameraReference::WORLD);
        case CameraTargetType::UI:
            return std::string(CameraReference::UI);
        case CameraTargetType::Custom:
        default:
            return CameraName;
    }
}

void SetCameraReference::Awake() {
    if (!Camera)
        Camera = GetComponent<engine::Camera>();
    engine::Camera* camera = Camera.Get();
    if (!camera)
        return;
    CameraReference::AddCamera(CameraID(), *camera);
    registered_ = CameraReference::GetCamera(CameraID()) == camera;
}

void SetCameraReference::OnDestroy() {
    if (registered_ && CameraReference::GetCamera(CameraID()) == Camera.Get())
        CameraReference::RemoveCamera(CameraID());
    registered_ = false;
}

}  // namespace tovrin

#include "gameplay/camera/VirtualCameraController.h"

namespace tovrin {

IVirtualCameraHandler* VirtualCameraController::Handler() {
    if (!Handler_)
        Handler_ = GetComponent<IVirtualCameraHandler>();
    return Handler_.Get();
}

VirtualCameraController& VirtualCameraController::SetFollow(engine::Transform* target) {
    if (IVirtualCameraHandler* handler = Handler())
        handler->SetFollow(target);
    return *this;
}

VirtualCameraController& VirtualCameraController::SetScreenX(float value) {
    if (IVirtualCameraHandler* handler = Handler())
        handler->SetScreenX(value);
    return *this;
}

VirtualCameraController& VirtualCameraController::SetScreenY(float value) {
    if (IVirtualCameraHandler* handler = Handler())
        handler->SetScreenY(value);
    return *this;
}

VirtualCameraController& VirtualCameraController::SetSmoothness(float value) {
    if (IVirtualCameraHandler* handler = Handler())
        handler->SetSmoothness(value);
    return *this;
}

VirtualCameraController& VirtualCameraController::EnableHorizontalFollow(bool shouldEnable) {
    if (IVirtualCameraHandler* handler = Handler())
        handler->EnableHorizontalFollow(shouldEnable);
    return *this;
}

VirtualCameraController& VirtualCameraController::SetRightBoundary(float rightBoundary) {
    if (IVirtualCameraHandler* handler = Handler())
        handler->SetRightBoundary(rightBoundary);
    return *this;
}

float VirtualCameraController::GetRightBoundary() {
    IVirtualCameraHandler* handler = Handler();
    return handler ? handler->GetRightBoundary() : 0.0f;
}

VirtualCameraController& VirtualCameraController::ShakeWithPresetName(std::string_view presetName) {
    if (IVirtualCameraHandler* handler = Handler())
        handler->ShakeWithPresetName(presetName);
    return *this;
}

}  // namespace tovrin

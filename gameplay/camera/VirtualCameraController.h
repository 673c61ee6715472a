#pragma once
// VirtualCameraController: the one door of gameplay code to the world camera. It sits on the
// camera rig (registered in the singleton map) and forwards to the IVirtualCameraHandler
// component on the same object, looked up on first use (and again while there is none); without a
// handler every call does nothing (GetRightBoundary reads 0). The setters return the controller so
// calls chain.

#include <string_view>

#include "engine/core/Ref.h"
#include "frame/BehaviorBase.h"
#include "gameplay/camera/IVirtualCameraHandler.h"

namespace engine {
class Transform;
}

namespace tovrin {

class VirtualCameraController : public BehaviorBase {
  public:
    static constexpr const char* FullTypeName = "Tovrin.Gameplay.VirtualCameraController";

    /// The handler on the same object, or nullptr.
    IVirtualCameraHandler* Handler();

    VirtualCameraController& SetFollow(engine::Transform* target);
    VirtualCameraController& SetScreenX(float value);
    VirtualCameraController& SetScreenY(float value);
    VirtualCameraController& SetSmoothness(float value);
    VirtualCameraController& EnableHorizontalFollow(bool shouldEnable);
    VirtualCameraController& SetRightBoundary(float rightBoundary);
    float GetRightBoundary();
    VirtualCameraController& ShakeWithPresetName(std::string_view presetName);

  private:
    engine::Ref<IVirtualCameraHandler> Handler_;
};

}  // namespace tovrin

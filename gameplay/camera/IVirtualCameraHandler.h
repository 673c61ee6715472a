#pragma once
// IVirtualCameraHandler: what VirtualCameraController forwards to; implemented by the
// component that drives the actual camera (FollowCameraHandler).

#include <string_view>

namespace engine {
class Transform;
}

namespace tovrin {

class IVirtualCameraHandler {
  public:
    virtual ~IVirtualCameraHandler() = default;

    /// The only target (nullptr: none).
    virtual void SetFollow(engine::Transform* target) = 0;
    virtual void SetScreenY(float value) = 0;
    virtual void SetScreenX(float value) = 0;
    /// Follow smoothness of both axes, seconds.
    virtual void SetSmoothness(float value) = 0;
    virtual void EnableHorizontalFollow(bool shouldEnable) = 0;
    virtual void SetRightBoundary(float rightBoundary) = 0;
    virtual float GetRightBoundary() const = 0;
    virtual void ShakeWithPresetName(std::string_view presetName) = 0;
};

}  // namespace tovrin

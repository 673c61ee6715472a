#pragma once
// CameraHelper: short forms of the camera calls gameplay code makes. Each finds the
// VirtualCameraController in the singleton map and does nothing without one.

#include <string_view>

namespace engine {
class Transform;
}

namespace tovrin {

class LevelBounds;
class VirtualCameraController;

class CameraHelper {
  public:
    CameraHelper() = delete;

    /// The camera controller, or nullptr.
    static VirtualCameraController* Camera();
    static void SetFollow(engine::Transform* target);
    /// Screen x 0, then follow the gameplay environment's level bounds (nothing to follow
    /// without them).
    static void FollowLevelBounds();
    /// Screen x 0, then follow `bounds` (nothing to follow for nullptr).
    static void FollowLevelBounds(LevelBounds* bounds);
    static void SetSmoothness(float value);
    static void EnableHorizontalFollow(bool shouldEnable);
    /// Adds / removes the player and platform layers to / from the "World" camera's mask
    /// (full-screen menus cover the world).
    static void EnableWorldCamera();
    static void DisableWorldCamera();
    static void ShakeWithPresetName(std::string_view presetName);
};

}  // namespace tovrin

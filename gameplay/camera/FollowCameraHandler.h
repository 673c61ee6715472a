#pragma once
// FollowCameraHandler: the game's camera handler over the engine's VirtualCamera (follow target,
// screen offsets, smoothing, horizontal lock, numeric boundaries, confiner, shake presets).
// The virtual camera is the one set in VirtualCamera_, else the first found in the scene (looked
// up once it exists).
//
// Before any right boundary has been set, GetRightBoundary reads the right edge of the
// current view, so a boundary tween starts where the camera stands instead of at 0.

#include <string_view>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Ref.h"
#include "frame/BehaviorBase.h"
#include "gameplay/camera/IVirtualCameraHandler.h"

namespace engine {
class PolygonCollider2D;
}

namespace tovrin {

class FollowCameraHandler : public BehaviorBase, public IVirtualCameraHandler {
  public:
    /// The driven camera, or nullptr when the scene has none.
    engine::VirtualCamera* Camera();

    void SetFollow(engine::Transform* target) override;
    void SetScreenY(float value) override;
    void SetScreenX(float value) override;
    void SetSmoothness(float value) override;
    void EnableHorizontalFollow(bool shouldEnable) override;
    void SetRightBoundary(float rightBoundary) override;
    float GetRightBoundary() const override;
    void ShakeWithPresetName(std::string_view presetName) override;

    /// Keeps the view inside `confiner`'s box (the level bounds); nullptr: no confiner.
    void SetConfiner(engine::PolygonCollider2D* confiner);

    engine::Ref<engine::VirtualCamera> VirtualCamera_;
};

}  // namespace tovrin

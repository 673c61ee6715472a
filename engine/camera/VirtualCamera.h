#pragma once
// VirtualCamera: drives a Camera like a 2D follow-camera package: it follows a target with a
// screen offset and smoothing, can stop following along x, stays inside numeric boundaries
// and a confining polygon, and plays named shakes. It runs once a frame in the PostLateUpdate
// stage (after LateUpdate), in game time, and writes the Camera's position and size.
//
// Position each frame:
//   desired  = target + (screenX * half view width, screenY * half view height)
//   followed = SmoothDamp towards desired per axis (smoothness 0: at once); an axis whose
//              follow is off keeps its value
//   then clamped: view edges inside the numeric boundaries that are in use, then the view
//              inside the confiner's bounding box (centred on it when the box is smaller)
//   camera   = followed + the sum of the running shakes
// The output is the Camera given to SetOutputCamera, else a Camera on the same object; the
// virtual camera's own Transform gets the same position.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/camera/ShakePreset.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Camera;
class PolygonCollider2D;
class Transform;

struct VirtualCameraDef {
    float screenX = 0.0f;
    float screenY = 0.0f;
    /// Seconds the smoothing takes to close most of the gap (SmoothDamp's smooth time).
    float horizontalSmoothness = 0.0f;
    float verticalSmoothness = 0.0f;
    bool followHorizontal = true;
    bool followVertical = true;
    float orthographicSize = 5.0f;
    std::vector<ShakePreset> shakePresets{};
};

class VirtualCamera final : public Component {
  public:
    explicit VirtualCamera(const VirtualCameraDef& def = {}) : def_(def) {}

    /// The only target (nullptr: none; the camera then stays where it is).
    void SetFollow(Transform* target);
    Transform* follow() const;

    float screenX() const { return def_.screenX; }
    void SetScreenX(float value) { def_.screenX = value; }
    float screenY() const { return def_.screenY; }
    void SetScreenY(float value) { def_.screenY = value; }
    /// Both axes' smoothness.
    void SetSmoothness(float seconds);
    float horizontalSmoothness() const { return def_.horizontalSmoothness; }
    float verticalSmoothness() const { return def_.verticalSmoothness; }
    void EnableHorizontalFollow(bool enable) { def_.followHorizontal = enable; }
    bool followsHorizontally() const { return def_.followHorizontal; }
    void EnableVerticalFollow(bool enable) { def_.followVertical = enable; }
    bool followsVertically() const { return def_.followVertical; }

    // Numeric boundaries: the view's edge may not pass them. Setting one turns it on.
    void SetRightBoundary(float x) { right_ = x; }
    /// The right boundary's value (0 when never set).
    float GetRightBoundary() const { return right_.value_or(0.0f); }
    void SetLeftBoundary(float x) { left_ = x; }
    void SetTopBoundary(float y) { top_ = y; }
    void SetBottomBoundary(float y) { bottom_ = y; }
    void ClearBoundaries();
    bool usesRightBoundary() const { return right_.has_value(); }
    void SetUseRightBoundary(bool use);

    /// Keeps the view inside this polygon's bounding box (read every frame, so it may move).
    void SetConfiner(PolygonCollider2D* confiner);
    /// Keeps the view inside the bounding box of these world points (empty: no confiner).
    void SetConfinerPoints(std::vector<Vector2> worldPoints);

    float orthographicSize() const { return def_.orthographicSize; }
    void SetOrthographicSize(float size);

    void AddShakePreset(ShakePreset preset);
    /// Starts the preset of that name; false (and a warning) when there is none.
    bool ShakeWithPresetName(std::string_view name);
    void Shake(const ShakePreset& preset);
    bool IsShaking() const { return !shakes_.empty(); }

    void SetOutputCamera(Camera* camera);
    Camera* outputCamera() const;
    /// The followed position (without shake), and the one last written to the camera.
    Vector2 followedPosition() const { return followed_; }
    Vector2 cameraPosition() const { return written_; }
    /// Jumps to the target's desired position now (no smoothing), e.g. after a level reset.
    void SnapToTarget();

    /// One update with `deltaTime` seconds (the frame hook calls it).
    void Advance(float deltaTime, float unscaledDeltaTime);

    void OnEnable() override;
    void OnDisable() override;

  private:
    struct RunningShake {
        ShakePreset preset;
        float elapsed = 0.0f;
    };

    Vector2 HalfView() const;
    Vector2 Desired(const Transform& target) const;
    Vector2 Clamped(Vector2 position) const;
    Vector2 ShakeOffset(float deltaTime, float unscaledDeltaTime);
    void Write(Vector2 position);

    VirtualCameraDef def_;
    Ref<GameObject> target_;
    Ref<Camera> output_;
    std::optional<float> left_, right_, top_, bottom_;
    Ref<PolygonCollider2D> confiner_;
    std::vector<Vector2> confinerPoints_;
    std::vector<RunningShake> shakes_;
    Vector2 followed_{};
    Vector2 velocity_{};
    Vector2 written_{};
    bool registered_ = false;
};

/// A smoothing step that eases `current` towards `target` over about `smoothTime` seconds
/// without overshooting (a critically damped spring); `velocity` carries between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

}  // namespace engine

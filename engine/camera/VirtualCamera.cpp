/*
 * Moves a virtual camera after its target and copies the result to its own transform and its
 * output camera. Each Advance computes the desired point, smooths towards it per axis, clamps it
 * to the boundaries and confiner, adds the running shakes and writes the sum. followed_ holds the
 * position without shake, so shaking never feeds back into the smoothing. As the shake is added
 * after clamping, it can push the view slightly past the limits.
 */
#include "engine/camera/VirtualCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraSystemInternal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/device/Screen.h"
#include "engine/physics/PolygonCollider2D.h"

namespace engine {
namespace {

Vector2 XY(Vector3 v) {
    return {v.x, v.y};
}

/// Clamps `value` so that [value - half, value + half] stays inside [lo, hi]; the middle of
/// the range when it is narrower than the view.
float Confine(float value, float half, float lo, float hi) {
    // In the range 0..10 a half view of 3 moves value 1 to 3, while a half view of 6 gives the
    // middle, 5. This return also ensures that clamp gets its bounds in order.
    if (hi - lo < 2.0f * half)
        return (lo + hi) * 0.5f;
    return std::clamp(value, lo + half, hi - half);
}

}  // namespace

// A damped spring that carries its speed in `velocity`, so the caller must keep one per axis and
// pass it back on each call.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    if (smoothTime <= 0.0f || deltaTime <= 0.0f) {
        // Checked before the time step: without smoothing the value jumps to the target even when
        // no time passes.
        if (smoothTime <= 0.0f) {
            velocity = 0.0f;
            return target;
        }
        return current;
    }
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Approximates exp(-x) and stays between 0 and 1 for long frames too. From 0 to 10 with
    // smoothTime 0.2, a 0.1 s step and no speed: x = 1, decay is about 0.368, and the output is 10
    // - 20 * 0.368, about 2.6.
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0.0f) == (output > target)) {
        // Dropping the speed as well lets the next step start at rest instead of pushing past the
        // target.
        output = target;
        velocity = 0.0f;
    }
    return output;
}

void VirtualCamera::SetFollow(Transform* target) {
    // Held weakly through its object: once that is destroyed follow() gives nullptr and the camera
    // stays where it is.
    target_ = target ? Ref<GameObject>(target->gameObject()) : Ref<GameObject>();
}

Transform* VirtualCamera::follow() const {
    GameObject* go = target_.Get();
    return go ? &go->transform() : nullptr;
}

void VirtualCamera::SetSmoothness(float seconds) {
    def_.horizontalSmoothness = seconds;
    def_.verticalSmoothness = seconds;
}

void VirtualCamera::ClearBoundaries() {
    left_.reset();
    right_.reset();
    top_.reset();
    bottom_.reset();
}

// Switching on keeps a boundary that is already set; otherwise it starts at x = 0.
void VirtualCamera::SetUseRightBoundary(bool use) {
    if (!use)
        right_.reset();
    else if (!right_)
        right_ = 0.0f;
}

void VirtualCamera::SetConfiner(PolygonCollider2D* confiner) {
    // The collider and the fixed points replace each other, so setting one clears the other. A
    // null collider ends the confinement.
    confiner_ = confiner;
    confinerPoints_.clear();
}

void VirtualCamera::SetConfinerPoints(std::vector<Vector2> worldPoints) {
    confiner_.Reset();
    confinerPoints_ = std::move(worldPoints);
}

void VirtualCamera::SetOrthographicSize(float size) {
    if (size > 0.0f)
        def_.orthographicSize = size;
}

void VirtualCamera::AddShakePreset(ShakePreset preset) {
    for (auto& p : def_.shakePresets) {
        // Names are unique within the list: a preset with a known name replaces the old one in
        // place.
        if (p.name == preset.name) {
            p = std::move(preset);
            return;
        }
    }
    def_.shakePresets.push_back(std::move(preset));
}

bool VirtualCamera::ShakeWithPresetName(std::string_view name) {
    for (const auto& p : def_.shakePresets) {
        if (p.name == name) {
            Shake(p);
            return true;
        }
    }
    Log::Warning("Camera> no shake preset '" + std::string(name) + "' on " + this->name());
    return false;
}

void VirtualCamera::Shake(const ShakePreset& preset) {
    // A shake without length would never show, so it is not queued.
    if (preset.duration > 0.0f)
        shakes_.push_back({preset, 0.0f});
}

void VirtualCamera::SetOutputCamera(Camera* camera) {
    output_ = camera;
}

Camera* VirtualCamera::outputCamera() const {
    if (Camera* c = output_.Get())
        return c;
    // Without a live assigned camera, the one on this object is used; that may be missing too, so
    // callers check for nullptr.
    return GetComponent<Camera>();
}

Vector2 VirtualCamera::HalfView() const {
    const Camera* camera = outputCamera();
    float aspect = camera
                       ? camera->aspect()
                       : static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
    // The size is this camera's own, since the output camera only receives it in Write.
    return {def_.orthographicSize * aspect, def_.orthographicSize};
}

Vector2 VirtualCamera::Desired(const Transform& target) const {
    Vector2 half = HalfView();
    Vector2 at = XY(target.position());
    // Offsets are fractions of the half view: screenX 0.5 with a half width of 8 puts the camera 4
    // units right of the target, which then appears left of centre.
    return {at.x + def_.screenX * half.x, at.y + def_.screenY * half.y};
}

Vector2 VirtualCamera::Clamped(Vector2 p) const {
    Vector2 half = HalfView();
    // Right is applied before left and top before bottom, so left and bottom win when the gap is
    // narrower than the view. With left 0, right 10 and half width 6, x = 20 becomes 4, then 6.
    if (right_)
        p.x = std::min(p.x, *right_ - half.x);
    if (left_)
        p.x = std::max(p.x, *left_ + half.x);
    if (top_)
        p.y = std::min(p.y, *top_ - half.y);
    if (bottom_)
        p.y = std::max(p.y, *bottom_ + half.y);
    // A live collider takes precedence, and its points are read on each call, so moving it moves
    // the limits.
    std::vector<Vector2> points = confiner_ ? confiner_->WorldPoints() : confinerPoints_;
    if (!points.empty()) {
        // Confines to the box around the points, not to the polygon's outline. Coming last, it
        // overrides the boundaries where they disagree.
        Vector2 lo = points[0], hi = points[0];
        for (Vector2 q : points) {
            lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
            hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
        }
        p.x = Confine(p.x, half.x, lo.x, hi.x);
        p.y = Confine(p.y, half.y, lo.y, hi.y);
    }
    return p;
}

Vector2 VirtualCamera::ShakeOffset(float deltaTime, float unscaledDeltaTime) {
    Vector2 offset{};
    for (auto& s : shakes_) {
        // Each shake runs on its own clock, and overlapping shakes add up.
        s.elapsed += s.preset.ignoreTimeScale ? unscaledDeltaTime : deltaTime;
        offset += s.preset.OffsetAt(s.elapsed);
    }
    // Removed after summing, which loses nothing: OffsetAt is zero from the duration on.
    std::erase_if(shakes_, [](const RunningShake& s) { return s.elapsed >= s.preset.duration; });
    return offset;
}

void VirtualCamera::SnapToTarget() {
    if (Transform* target = follow())
        followed_ = Desired(*target);
    // Otherwise the speed from before the jump would carry the camera off the target in the next
    // frame.
    velocity_ = {};
    followed_ = Clamped(followed_);
    // Zero time steps keep running shakes at their present offset without advancing them.
    Write(followed_ + ShakeOffset(0.0f, 0.0f));
}

void VirtualCamera::Advance(float deltaTime, float unscaledDeltaTime) {
    if (Transform* target = follow()) {
        Vector2 desired = Desired(*target);
        // An axis that is not followed keeps its position, and its speed is cleared so that
        // following resumes from rest.
        if (def_.followHorizontal)
            followed_.x = SmoothDamp(followed_.x, desired.x, velocity_.x, def_.horizontalSmoothness,
                                     deltaTime);
        else
            velocity_.x = 0.0f;
        if (def_.followVertical)
            followed_.y =
                SmoothDamp(followed_.y, desired.y, velocity_.y, def_.verticalSmoothness, deltaTime);
        else
            velocity_.y = 0.0f;
    }
    // The clamped value is stored back, so smoothing continues from the limit and the camera
    // leaves it without delay when the target turns round.
    followed_ = Clamped(followed_);
    Write(followed_ + ShakeOffset(deltaTime, unscaledDeltaTime));
}

void VirtualCamera::Write(Vector2 position) {
    written_ = position;
    auto place = [&](Transform& t) {
        // Keeps each object's own z; only x and y are driven.
        Vector3 at = t.position();
        t.SetPosition({position.x, position.y, at.z});
    };
    place(transform());
    if (Camera* camera = outputCamera()) {
        // An output camera on this same object has been moved by the call above.
        if (&camera->gameObject() != &gameObject())
            place(camera->transform());
        // Written each time, so a size set directly on the output camera lasts only until the next
        // write.
        camera->SetOrthographicSize(def_.orthographicSize);
    }
}

void VirtualCamera::OnEnable() {
    // Smoothing starts from where the object stands now, not from where it was when last disabled.
    followed_ = XY(transform().position());
    velocity_ = {};
    auto* system = detail::CameraSystem::Current();
    if (!system)
        return;
    if (std::find(system->virtualCameras.begin(), system->virtualCameras.end(), this) ==
        system->virtualCameras.end())
        system->virtualCameras.push_back(this);
    registered_ = true;
}

void VirtualCamera::OnDisable() {
    // Set only after joining a system's list, so a camera enabled without an Engine has nothing to
    // undo here.
    if (!registered_)
        return;
    registered_ = false;
    if (auto* system = detail::CameraSystem::Existing())
        std::erase(system->virtualCameras, this);
}

}  // namespace engine

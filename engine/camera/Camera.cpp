/*
 * Converts points between world, viewport and screen for a flat view centred on the object, and
 * keeps enabled cameras listed in the CameraSystem. The conversions all build on halfExtents, and
 * the screen ones go through the viewport, so a new size or aspect reaches them together. In
 * viewport and screen points z is the offset from the camera's own z.
 */
#include "engine/camera/Camera.h"

#include <algorithm>

#include "engine/camera/CameraSystemInternal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/device/Screen.h"

namespace engine {

void Camera::SetOrthographicSize(float size) {
    // A size of 0 would make the viewport conversion divide by zero; NaN fails the test as well.
    if (size > 0.0f)
        def_.orthographicSize = size;
}

bool Camera::SeesLayer(int layer) const {
    // Shifting a 32-bit value by 32 or more is undefined, so the range is checked first.
    if (layer < 0 || layer > 31)
        return false;
    return (static_cast<std::uint32_t>(def_.cullingMask) & (1u << layer)) != 0;
}

float Camera::aspect() const {
    if (def_.aspect > 0.0f)
        return def_.aspect;
    // Read anew on each call, so a resized screen takes effect without any update here.
    return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}

Vector2 Camera::halfExtents() const {
    return {def_.orthographicSize * aspect(), def_.orthographicSize};
}

Bounds Camera::viewBounds() const {
    Vector3 at = transform().position();
    Vector2 half = halfExtents();
    return Bounds({at.x, at.y, 0.0f}, {half.x * 2.0f, half.y * 2.0f, 0.0f});
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 at = transform().position();
    Vector2 half = halfExtents();
    // With the camera at x = 0 and a half width of 10, world x = 5 gives 15 / 20 = 0.75.
    return {(world.x - (at.x - half.x)) / (2.0f * half.x),
            (world.y - (at.y - half.y)) / (2.0f * half.y), world.z - at.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    Vector3 at = transform().position();
    Vector2 half = halfExtents();
    // Exact inverse of the above: 0.75 gives -10 + 15 = 5.
    return {at.x - half.x + viewport.x * 2.0f * half.x, at.y - half.y + viewport.y * 2.0f * half.y,
            at.z + viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 v = WorldToViewportPoint(world);
    return {v.x * static_cast<float>(Screen::width()), v.y * static_cast<float>(Screen::height()),
            v.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint({screen.x / static_cast<float>(Screen::width()),
                                 screen.y / static_cast<float>(Screen::height()), screen.z});
}

Camera* Camera::main() {
    auto* system = detail::CameraSystem::Current();
    if (!system)
        return nullptr;
    for (Camera* c : system->cameras) {
        if (c->CompareTag("MainCamera"))
            return c;
    }
    return nullptr;
}

void Camera::OnEnable() {
    if (auto* system = detail::CameraSystem::Current()) {
        // Guards against a second entry, which would make AllCameras return this camera twice.
        if (std::find(system->cameras.begin(), system->cameras.end(), this) ==
            system->cameras.end())
            system->cameras.push_back(this);
    }
}

void Camera::OnDisable() {
    // The list holds raw pointers, so the camera must leave it here. Existing() avoids creating a
    // system during teardown.
    if (auto* system = detail::CameraSystem::Existing())
        std::erase(system->cameras, this);
}

}  // namespace engine

#pragma once
// Platforms for the bird's tests: kinematic boxes with the Platform component, their top at
// the object's origin like the shipped platform templates.

#include <cstdint>

#include "engine/core/GameObject.h"

namespace tovrin::test {

/// A kinematic platform tagged "Platform" whose top is at `top`, `width` wide and 0.4 thick,
/// with a Platform component of slot `index`.
engine::GameObject& AddTestPlatform(float x, float top, float width, std::int32_t index);
/// The slot index of a platform made above.
std::int32_t TestPlatformIndex(const engine::GameObject& platform);
/// The Platform component of a platform made above, as a plain component.
engine::Component& TestPlatformComponent(engine::GameObject& platform);

}  // namespace tovrin::test

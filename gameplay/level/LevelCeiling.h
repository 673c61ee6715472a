#pragma once
// LevelCeiling: the solid lid above the level, carried by the world camera.

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace tovrin {

class LevelCeiling : public engine::Component {
  public:
    float ZPosition = 10.0f;

    /// Becomes a child of `parent` (the world camera) at world (0, cameraSize, ZPosition).
    void SetPosition(engine::Transform& parent, float cameraSize);
};

}  // namespace tovrin

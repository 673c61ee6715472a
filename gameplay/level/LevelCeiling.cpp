#include "gameplay/level/LevelCeiling.h"

#include "engine/core/GameObject.h"

namespace tovrin {

void LevelCeiling::SetPosition(engine::Transform& parent, float cameraSize) {
    transform().SetParent(parent);
    transform().SetPosition({0.0f, cameraSize, ZPosition});
}

}  // namespace tovrin

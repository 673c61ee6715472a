#include "gameplay/level/LevelBounds.h"

#include "engine/core/GameObject.h"
#include "gameplay/level/LevelTuning.h"

namespace tovrin {

void LevelBounds::Awake() {
    BoundingShape_ = GetComponent<engine::PolygonCollider2D>();
}

engine::Bounds LevelBounds::Bounds() const {
    if (const engine::PolygonCollider2D* shape = BoundingShape_.Get())
        return shape->bounds();
    return engine::Bounds(transform().position(), engine::Vector3{});
}

void LevelBounds::SetVerticalOffset(float verticalOffset) {
    if (engine::PolygonCollider2D* shape = BoundingShape_.Get())
        shape->SetOffset({0.0f, verticalOffset});
}

void LevelBounds::MoveToPosition(float position) {
    engine::Vector3 local = transform().localPosition();
    local.x = position;
    transform().SetLocalPosition(local);
}

void LevelBounds::MoveToInitialPosition() {
    MoveToPosition(LevelTuning::LevelInitialPosition() + LevelTuning::LevelItemSpacing());
}

void LevelBounds::MoveToLevelPreview() {
    MoveToPosition(LevelTuning::LevelPreviewPositionX());
}

void LevelBounds::SetBoundingPoints(std::vector<engine::Vector2> points) {
    if (engine::PolygonCollider2D* shape = BoundingShape_.Get())
        shape->SetPoints(std::move(points));
}

}  // namespace tovrin

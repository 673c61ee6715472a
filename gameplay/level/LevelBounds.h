#pragma once
// LevelBounds: the moving window of the level (tag "LevelBounds"). Its polygon is the camera's
// confining shape; the death bounds ride along as its child. A successful landing moves it to
// the platform's x plus half a slot; a reset puts it back at the preview position.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/PolygonCollider2D.h"

namespace tovrin {

class LevelBounds : public engine::Component {
  public:
    static constexpr const char* TAG = "LevelBounds";

    /// The polygon on the same object (taken at creation).
    engine::PolygonCollider2D* BoundingShape() const { return BoundingShape_.Get(); }
    /// The polygon's world box (empty bounds at the object without a polygon).
    engine::Bounds Bounds() const;

    /// The polygon's offset becomes (0, verticalOffset).
    void SetVerticalOffset(float verticalOffset);
    /// Local x = LevelInitialPosition + LevelItemSpacing.
    void MoveToInitialPosition();
    /// Local x = `position` (y and z kept).
    void MoveToPosition(float position);
    /// Local x = LevelPreviewPositionX.
    void MoveToLevelPreview();
    void SetBoundingPoints(std::vector<engine::Vector2> points);

    void Awake() override;

  private:
    engine::Ref<engine::PolygonCollider2D> BoundingShape_;
};

}  // namespace tovrin

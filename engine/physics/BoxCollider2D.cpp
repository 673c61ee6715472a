/*
 * Supplies a four-corner polygon as the collider's geometry and requests a rebuild when the size
 * changes.
 */
#include "engine/physics/BoxCollider2D.h"

namespace engine {

void BoxCollider2D::SetSize(Vector2 size) {
    if (size_ == size)
        return;
    size_ = size;
    GeometryChanged();
}

std::vector<ColliderShape> BoxCollider2D::LocalShapes() const {
    Vector2 half = size_ * 0.5f;
    Vector2 c = offset();
    ColliderShape box;
    box.kind = ColliderShape::Kind::Polygon;
    // Counter-clockwise from the lower left: size (2, 1) at offset (0, 0) spans (-1, -0.5) to (1,
    // 0.5).
    box.points = {{c.x - half.x, c.y - half.y},
                  {c.x + half.x, c.y - half.y},
                  {c.x + half.x, c.y + half.y},
                  {c.x - half.x, c.y + half.y}};
    return {box};
}

}  // namespace engine

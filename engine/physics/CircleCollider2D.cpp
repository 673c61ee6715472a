/*
 * Supplies one circle as the geometry and requests a rebuild when the clamped radius changes.
 */
#include "engine/physics/CircleCollider2D.h"

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
    radius = radius > 0.0f ? radius : 0.0f;
    if (radius_ == radius)
        return;
    radius_ = radius;
    GeometryChanged();
}

std::vector<ColliderShape> CircleCollider2D::LocalShapes() const {
    ColliderShape circle;
    circle.kind = ColliderShape::Kind::Circle;
    circle.center = offset();
    // The constructor stores its radius unclamped, so negatives are caught here.
    circle.radius = radius_ > 0.0f ? radius_ : 0.0f;
    return {circle};
}

}  // namespace engine

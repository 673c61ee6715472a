#pragma once
// PolygonCollider2D: a closed outline of points (either winding), moved by `offset`, in the
// object's local space. Any simple polygon works: a convex one of up to 8 points is one
// physics shape, others are cut into triangles. A self-crossing outline is not supported (the
// triangles then cover only part of it). Fewer than 3 points give no shape.

#include "engine/physics/Collider.h"

namespace engine {

struct PolygonCollider2DDef {
    /// Default: the unit square around the origin.
    std::vector<Vector2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    Vector2 offset{};
    bool isTrigger = false;
    PhysicsMaterial2D material{};
};

class PolygonCollider2D final : public Collider {
  public:
    explicit PolygonCollider2D(const PolygonCollider2DDef& def = {})
        : Collider({def.offset, def.isTrigger, def.material}), points_(def.points) {}

    /// The outline in local space, without the offset.
    const std::vector<Vector2>& points() const { return points_; }
    void SetPoints(std::vector<Vector2> points);
    /// The outline in world space (offset and Transform applied).
    std::vector<Vector2> WorldPoints() const;
    /// The point of the polygon (inside or on its outline) closest to a world point: the
    /// point itself when it lies inside.
    Vector2 ClosestPoint(Vector2 worldPoint) const;

  protected:
    std::vector<ColliderShape> LocalShapes() const override;

  private:
    std::vector<Vector2> points_;
};

/// Cuts a simple polygon into convex pieces of at most 8 points: the polygon itself when it is
/// convex and small enough, else triangles (ear clipping). Collinear and repeated points are
/// dropped first. Exposed for tests.
std::vector<std::vector<Vector2>> ConvexPieces(const std::vector<Vector2>& outline);

}  // namespace engine

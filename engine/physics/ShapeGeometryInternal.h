#pragma once
// Internal: moving collider geometry between the object's local space, a body's space and the
// world, and turning it into Box2D shapes.

#include <box2d/box2d.h>

#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/Collider.h"

namespace engine {

class Transform;

namespace detail {

inline b2Vec2 ToB2(Vector2 v) {
    return {v.x, v.y};
}
inline Vector2 FromB2(b2Vec2 v) {
    return {v.x, v.y};
}

/// `shapes` (in `from`'s local space) in the space of a Box2D body placed at `body`'s world
/// position and rotation: the local values of the transforms between them, then `body`'s
/// world scale. `from` must be `body` or one of its descendants. Stable while only `body`'s
/// world pose changes, so rebuilt geometry can be noticed by comparing.
std::vector<ColliderShape> ShapesInBodySpace(const std::vector<ColliderShape>& shapes,
                                             const Transform& from, const Transform& body);
/// `shapes` (in `from`'s local space) in world space.
std::vector<ColliderShape> ShapesInWorld(const std::vector<ColliderShape>& shapes,
                                         const Transform& from);
Bounds BoundsOf(const std::vector<ColliderShape>& worldShapes);

/// A Box2D polygon for a convex piece, or false when it is too small to be one.
bool MakePolygon(const std::vector<Vector2>& points, b2PolygonShape& out);
/// A Box2D circle, or false for a radius too small to be one.
bool MakeCircle(Vector2 center, float radius, b2CircleShape& out);

}  // namespace detail
}  // namespace engine

#include "engine/physics/ShapeGeometryInternal.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine::detail {
namespace {

// Box2D merges points closer than half its linear slop; fewer than 3 left, or a sliver, would
// make it fall back to a unit box, so such pieces get no shape at all.
constexpr float kWeldDistance = 0.5f * b2_linearSlop;
constexpr float kMinimumArea = 1e-5f;
constexpr float kMinimumRadius = 1e-4f;

Vector2 Rotate(Vector2 v, float degrees) {
    float r = degrees * Mathf::Deg2Rad;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

/// One step up the hierarchy: a point in `t`'s local space into its parent's.
Vector2 ToParent(const Transform& t, Vector2 p) {
    Vector3 scale = t.localScale();
    Vector2 scaled{p.x * scale.x, p.y * scale.y};
    Vector3 at = t.localPosition();
    return Rotate(scaled, t.localRotation()) + Vector2{at.x, at.y};
}

float RadiusScale(Vector3 scale) {
    return std::max(std::fabs(scale.x), std::fabs(scale.y));
}

float Area(const std::vector<b2Vec2>& points) {
    float twice = 0.0f;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const b2Vec2& a = points[i];
        const b2Vec2& b = points[(i + 1) % points.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::fabs(twice) * 0.5f;
}

}  // namespace

std::vector<ColliderShape> ShapesInBodySpace(const std::vector<ColliderShape>& shapes,
                                             const Transform& from, const Transform& body) {
    std::vector<ColliderShape> result = shapes;
    Vector3 bodyScale = body.lossyScale();
    auto convert = [&](Vector2 p) {
        for (const Transform* t = &from; t && t != &body; t = t->parent()) p = ToParent(*t, p);
        return Vector2{p.x * bodyScale.x, p.y * bodyScale.y};
    };
    float radiusScale = RadiusScale(bodyScale);
    for (const Transform* t = &from; t && t != &body; t = t->parent())
        radiusScale *= RadiusScale(t->localScale());
    for (auto& shape : result) {
        if (shape.kind == ColliderShape::Kind::Circle) {
            shape.center = convert(shape.center);
            shape.radius *= radiusScale;
        } else {
            for (auto& p : shape.points) p = convert(p);
        }
    }
    return result;
}

std::vector<ColliderShape> ShapesInWorld(const std::vector<ColliderShape>& shapes,
                                         const Transform& from) {
    std::vector<ColliderShape> result = shapes;
    float radiusScale = RadiusScale(from.lossyScale());
    for (auto& shape : result) {
        if (shape.kind == ColliderShape::Kind::Circle) {
            shape.center = from.TransformPoint(shape.center);
            shape.radius *= radiusScale;
        } else {
            for (auto& p : shape.points) p = from.TransformPoint(p);
        }
    }
    return result;
}

Bounds BoundsOf(const std::vector<ColliderShape>& worldShapes) {
    bool any = false;
    Vector2 lo{}, hi{};
    auto include = [&](Vector2 a, Vector2 b) {
        if (!any) {
            lo = a;
            hi = b;
            any = true;
            return;
        }
        lo = {std::min(lo.x, a.x), std::min(lo.y, a.y)};
        hi = {std::max(hi.x, b.x), std::max(hi.y, b.y)};
    };
    for (const auto& shape : worldShapes) {
        if (shape.kind == ColliderShape::Kind::Circle) {
            Vector2 r{shape.radius, shape.radius};
            include(shape.center - r, shape.center + r);
        } else {
            for (Vector2 p : shape.points) include(p, p);
        }
    }
    return any ? Bounds::FromMinMax(lo, hi) : Bounds{};
}

bool MakePolygon(const std::vector<Vector2>& points, b2PolygonShape& out) {
    std::vector<b2Vec2> unique;
    for (Vector2 p : points) {
        b2Vec2 v = ToB2(p);
        bool far = std::all_of(unique.begin(), unique.end(), [&](const b2Vec2& u) {
            return b2DistanceSquared(u, v) >= kWeldDistance * kWeldDistance;
        });
        if (far)
            unique.push_back(v);
    }
    if (unique.size() < 3 || unique.size() > b2_maxPolygonVertices || Area(unique) < kMinimumArea)
        return false;
    out.Set(unique.data(), static_cast<int32>(unique.size()));
    return true;
}

bool MakeCircle(Vector2 center, float radius, b2CircleShape& out) {
    if (!(radius >= kMinimumRadius))
        return false;
    out.m_p = ToB2(center);
    out.m_radius = radius;
    return true;
}

}  // namespace engine::detail

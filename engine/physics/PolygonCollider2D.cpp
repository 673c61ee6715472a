/*
 * Cuts a point outline into convex shapes for the physics world and answers closest-point queries
 * on it. LocalShapes adds the offset, then ConvexPieces cleans the outline, turns it
 * counter-clockwise and returns it whole or as triangles. That order matters: the convexity and
 * ear tests read the sign of Cross and assume counter-clockwise points without repeats.
 * ClosestPoint skips all this and works on the raw outline in world space, so winding does not
 * affect it.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Transform.h"

namespace engine {
namespace {

// A distance, while kStraight bounds the result of Cross, an area; the two are not
// interchangeable.
constexpr float kSamePoint = 1e-6f;
constexpr float kStraight = 1e-9f;
constexpr std::size_t kMaxPiecePoints = 8;

// Twice the signed area of the triangle o, a, b: positive for a left turn, zero when the points
// line up. (0,0), (1,0), (1,1) gives 1.
float Cross(Vector2 o, Vector2 a, Vector2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

float SignedArea(const std::vector<Vector2>& p) {
    float twice = 0.0f;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Vector2& a = p[i];
        const Vector2& b = p[(i + 1) % p.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice * 0.5f;
}

/// Drops repeated points and points on a straight line between their neighbours.
std::vector<Vector2> Cleaned(std::vector<Vector2> p) {
    bool changed = true;
    // One removal gives the neighbours a new corner to test, so the scan restarts until a full
    // pass removes nothing. (0,0), (1,0), (2,0) loses its first point, falls below three and comes
    // back empty.
    while (changed && p.size() >= 3) {
        changed = false;
        for (std::size_t i = 0; i < p.size() && p.size() >= 3; ++i) {
            const Vector2& prev = p[(i + p.size() - 1) % p.size()];
            const Vector2& next = p[(i + 1) % p.size()];
            bool repeated = Vector2::Distance(prev, p[i]) < kSamePoint;
            if (repeated || std::fabs(Cross(prev, p[i], next)) < kStraight) {
                p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
                changed = true;
                // prev and next refer into p and no longer hold after the erase, so the scan must
                // stop here.
                break;
            }
        }
    }
    return p.size() >= 3 ? p : std::vector<Vector2>{};
}

bool IsConvex(const std::vector<Vector2>& ccw) {
    for (std::size_t i = 0; i < ccw.size(); ++i) {
        if (Cross(ccw[i], ccw[(i + 1) % ccw.size()], ccw[(i + 2) % ccw.size()]) <= 0.0f)
            return false;
    }
    return true;
}

// Points on the border count as inside, so a corner that merely touches a candidate ear blocks it.
bool InsideTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

// k is a position in `left`, whose entries index p; `left` lists the corners not cut off yet, in
// outline order.
bool IsEar(const std::vector<Vector2>& p, const std::vector<std::size_t>& left, std::size_t k) {
    std::size_t n = left.size();
    Vector2 a = p[left[(k + n - 1) % n]], b = p[left[k]], c = p[left[(k + 1) % n]];
    if (Cross(a, b, c) <= 0.0f)
        return false;  // a reflex corner
    for (std::size_t j = 0; j < n; ++j) {
        // The ear's own corners lie on its border and would reject every ear.
        if (j == k || j == (k + 1) % n || j == (k + n - 1) % n)
            continue;
        if (InsideTriangle(p[left[j]], a, b, c))
            return false;
    }
    return true;
}

// Each round cuts one corner, so a simple outline of n points yields n - 2 triangles: 5 points
// give 3. Needs at least three points, which ConvexPieces ensures by returning early on an empty
// outline.
std::vector<std::vector<Vector2>> Triangulate(const std::vector<Vector2>& ccw) {
    std::vector<std::vector<Vector2>> triangles;
    std::vector<std::size_t> left(ccw.size());
    for (std::size_t i = 0; i < left.size(); ++i) left[i] = i;
    while (left.size() > 3) {
        std::size_t n = left.size();
        bool clipped = false;
        for (std::size_t k = 0; k < n; ++k) {
            if (!IsEar(ccw, left, k))
                continue;
            triangles.push_back({ccw[left[(k + n - 1) % n]], ccw[left[k]], ccw[left[(k + 1) % n]]});
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(k));
            clipped = true;
            break;
        }
        if (!clipped)
            return triangles;  // not a simple polygon: keep what was cut so far
    }
    triangles.push_back({ccw[left[0]], ccw[left[1]], ccw[left[2]]});
    return triangles;
}

Vector2 ClosestOnSegment(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 ab = b - a;
    float lengthSquared = ab.sqrMagnitude();
    // Repeated points make a zero-length edge; the division below would give NaN.
    if (lengthSquared == 0.0f)
        return a;
    float t = std::clamp(Vector2::Dot(p - a, ab) / lengthSquared, 0.0f, 1.0f);
    return a + ab * t;
}

// Even-odd test: counts the edges crossed by a ray from p towards +x. Comparing both ends with the
// same strict > counts a shared corner once and skips horizontal edges, so the division never sees
// a zero height.
bool InsidePolygon(Vector2 p, const std::vector<Vector2>& outline) {
    bool inside = false;
    for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const Vector2& a = outline[i];
        const Vector2& b = outline[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

}  // namespace

std::vector<std::vector<Vector2>> ConvexPieces(const std::vector<Vector2>& outline) {
    std::vector<Vector2> p = Cleaned(outline);
    if (p.empty())
        return {};
    if (SignedArea(p) < 0.0f)
        std::reverse(p.begin(), p.end());
    // Box2D's default limit is 8 vertices per polygon, so a convex outline of 9 points is still
    // cut, into 7 triangles.
    if (IsConvex(p) && p.size() <= kMaxPiecePoints)
        return {p};
    return Triangulate(p);
}

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    if (points_ == points)
        return;
    points_ = std::move(points);
    GeometryChanged();
}

std::vector<Vector2> PolygonCollider2D::WorldPoints() const {
    std::vector<Vector2> world;
    world.reserve(points_.size());
    // The offset is added in local space, so it turns and scales with the object.
    for (Vector2 p : points_) world.push_back(transform().TransformPoint(p + offset()));
    return world;
}

Vector2 PolygonCollider2D::ClosestPoint(Vector2 worldPoint) const {
    std::vector<Vector2> outline = WorldPoints();
    if (outline.empty())
        return worldPoint;
    // One or two points enclose nothing, but the edge loop below still handles them as a point or
    // a segment.
    if (outline.size() >= 3 && InsidePolygon(worldPoint, outline))
        return worldPoint;
    Vector2 best = outline[0];
    float bestDistance = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < outline.size(); ++i) {
        Vector2 candidate =
            ClosestOnSegment(worldPoint, outline[i], outline[(i + 1) % outline.size()]);
        float d = (candidate - worldPoint).sqrMagnitude();
        if (d < bestDistance) {
            bestDistance = d;
            best = candidate;
        }
    }
    return best;
}

std::vector<ColliderShape> PolygonCollider2D::LocalShapes() const {
    std::vector<Vector2> moved;
    moved.reserve(points_.size());
    for (Vector2 p : points_) moved.push_back(p + offset());
    std::vector<ColliderShape> shapes;
    // The pieces stay in local space, with only the offset applied; no usable outline means an
    // empty list.
    for (auto& piece : ConvexPieces(moved)) {
        ColliderShape shape;
        shape.kind = ColliderShape::Kind::Polygon;
        shape.points = std::move(piece);
        shapes.push_back(std::move(shape));
    }
    return shapes;
}

}  // namespace engine

#pragma once
// Bounds: an axis-aligned box in world units (a collider's extent, a camera's view).

#include <algorithm>

#include "engine/core/Math.h"

namespace engine {

struct Bounds {
    Vector3 center{};
    /// Full width, height and depth (twice the extents).
    Vector3 size{};

    constexpr Bounds() = default;
    constexpr Bounds(Vector3 center_, Vector3 size_) : center(center_), size(size_) {}

    static Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, max - min}; }

    Vector3 extents() const { return size * 0.5f; }
    Vector3 min() const { return center - extents(); }
    Vector3 max() const { return center + extents(); }

    /// Inside or on the edge, in x and y (z is ignored: the world is 2D).
    bool Contains(Vector2 point) const {
        Vector3 lo = min(), hi = max();
        return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y;
    }
    /// Overlap in x and y, touching edges included.
    bool Intersects(const Bounds& other) const {
        Vector3 lo = min(), hi = max(), olo = other.min(), ohi = other.max();
        return lo.x <= ohi.x && olo.x <= hi.x && lo.y <= ohi.y && olo.y <= hi.y;
    }
    /// Grows to include `point`.
    void Encapsulate(Vector3 point) {
        Vector3 lo = min(), hi = max();
        lo = {std::min(lo.x, point.x), std::min(lo.y, point.y), std::min(lo.z, point.z)};
        hi = {std::max(hi.x, point.x), std::max(hi.y, point.y), std::max(hi.z, point.z)};
        *this = FromMinMax(lo, hi);
    }
    void Encapsulate(const Bounds& other) {
        Encapsulate(other.min());
        Encapsulate(other.max());
    }
    constexpr bool operator==(const Bounds&) const = default;
};

}  // namespace engine

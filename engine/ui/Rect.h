#pragma once
// Rect: an axis-aligned rectangle of the UI, by its lower-left corner and size. Canvas units or
// screen pixels depending on who made it; y grows upwards in both.

#include "engine/core/Math.h"

namespace engine {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_)
        : x(x_), y(y_), width(width_), height(height_) {}

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {x + width, y + height}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    /// Inclusive of the lower and left edges, exclusive of the upper and right ones, so two
    /// rectangles that share an edge never both contain a point on it.
    constexpr bool Contains(Vector2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    /// The rectangle spanned by two corners in any order.
    static constexpr Rect MinMax(Vector2 a, Vector2 b) {
        float left = a.x < b.x ? a.x : b.x;
        float bottom = a.y < b.y ? a.y : b.y;
        float right = a.x < b.x ? b.x : a.x;
        float top = a.y < b.y ? b.y : a.y;
        return {left, bottom, right - left, top - bottom};
    }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine

#pragma once
// Paint: anti-aliased drawing into a PixelBuffer for the procedural art. Shapes are signed
// distance functions in pixels (negative inside); a pixel's coverage is how far its centre lies
// inside the edge, so every edge is smooth at any size. Coordinates are pixels from the top-left
// corner, y down, pixel centres at +0.5.

#include <functional>
#include <span>

#include "engine/core/Math.h"
#include "engine/render/PixelBuffer.h"

namespace engine::paint {

/// Signed distance in pixels from a point to a shape's edge; negative inside.
using Sdf = std::function<float(Vector2 p)>;
/// The colour of a shape at a point.
using Shader = std::function<Color(Vector2 p)>;

/// A pixel rectangle to scan (x0, y0 inclusive; x1, y1 exclusive); clipped to the buffer.
struct Area {
    float x0 = -1e9f;
    float y0 = -1e9f;
    float x1 = 1e9f;
    float y1 = 1e9f;
};

// Colours.
/// 0xRRGGBB with an alpha.
Color Hex(unsigned rgb, float alpha = 1.0f);
/// Towards white (amount > 0) or black (amount < 0), alpha kept.
Color Shade(Color c, float amount);
Color Mix(Color a, Color b, float t);

// Distance functions (exact unless noted).
float Circle(Vector2 p, Vector2 centre, float radius);
/// Approximate (first-order), good for edges.
float Ellipse(Vector2 p, Vector2 centre, Vector2 radii);
/// An ellipse turned by `degrees` (clockwise on screen, as y points down).
float RotatedEllipse(Vector2 p, Vector2 centre, Vector2 radii, float degrees);
float RoundedBox(Vector2 p, Vector2 centre, Vector2 halfSize, float radius);
/// A capsule: the segment a–b thickened by `radius`.
float Capsule(Vector2 p, Vector2 a, Vector2 b, float radius);
/// A simple polygon (either winding).
float Polygon(Vector2 p, std::span<const Vector2> points);
/// A ring of the given mid radius and half thickness.
float Ring(Vector2 p, Vector2 centre, float radius, float halfThickness);
/// Region below a curve y = height(x) (inside where y > height); `slope` is dheight/dx.
float BelowCurve(Vector2 p, float height, float slope);

// Combinations.
inline float Union(float a, float b) {
    return std::min(a, b);
}
inline float Intersect(float a, float b) {
    return std::max(a, b);
}
inline float Subtract(float a, float b) {
    return std::max(a, -b);
}
/// Union with a smooth blend of width k pixels.
float SmoothUnion(float a, float b, float k);

// Shaders.
Shader Solid(Color c);
/// From `top` at y0 to `bottom` at y1 (clamped beyond).
Shader VerticalGradient(float y0, Color top, float y1, Color bottom);
/// From `inner` at the centre to `outer` at `radius`.
Shader RadialGradient(Vector2 centre, float radius, Color inner, Color outer);

// Drawing.
/// Source-over fills the shape with the shader, edges anti-aliased.
void Fill(PixelBuffer& target, const Sdf& shape, const Shader& shader, Area area = {});
/// Fills with an outline band of `width` pixels inside the edge.
void FillOutlined(PixelBuffer& target, const Sdf& shape, const Shader& shader, Color outline,
                  float width, Area area = {});
/// A soft halo outside (and under) the shape: alpha falls from color.a at the edge to 0 at
/// `radius` pixels out.
void Glow(PixelBuffer& target, const Sdf& shape, Color color, float radius, Area area = {});
/// Multiplies the alpha of every pixel by `factor`.
void ScaleAlpha(PixelBuffer& target, float factor);

/// Vector helpers in pixel space.
Vector2 Rotate(Vector2 v, float degrees);

}  // namespace engine::paint

#include "engine/render/Paint.h"

#include <algorithm>
#include <cmath>

namespace engine::paint {

namespace {

float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}
float Length(Vector2 v) {
    return std::sqrt(Dot(v, v));
}

/// Calls `visit(x, y, centre)` for every pixel of `area` inside the buffer.
template <class Visit>
void Scan(PixelBuffer& target, const Area& area, Visit&& visit) {
    const int x0 = std::max(0, static_cast<int>(std::floor(area.x0)));
    const int y0 = std::max(0, static_cast<int>(std::floor(area.y0)));
    const int x1 = std::min(target.width(), static_cast<int>(std::ceil(area.x1)));
    const int y1 = std::min(target.height(), static_cast<int>(std::ceil(area.y1)));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) visit(x, y, Vector2{x + 0.5f, y + 0.5f});
}

float Coverage(float distance) {
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

}  // namespace

Color Hex(unsigned rgb, float alpha) {
    return {static_cast<float>((rgb >> 16) & 0xFFu) / 255.0f,
            static_cast<float>((rgb >> 8) & 0xFFu) / 255.0f,
            static_cast<float>(rgb & 0xFFu) / 255.0f, alpha};
}

Color Shade(Color c, float amount) {
    const float target = amount >= 0.0f ? 1.0f : 0.0f;
    const float t = std::fabs(amount);
    return {c.r + (target - c.r) * t, c.g + (target - c.g) * t, c.b + (target - c.b) * t, c.a};
}

Color Mix(Color a, Color b, float t) {
    return Color::Lerp(a, b, t);
}

float Circle(Vector2 p, Vector2 centre, float radius) {
    return Length(p - centre) - radius;
}

float Ellipse(Vector2 p, Vector2 centre, Vector2 radii) {
    const Vector2 q = p - centre;
    const float k0 = Length({q.x / radii.x, q.y / radii.y});
    const float k1 = Length({q.x / (radii.x * radii.x), q.y / (radii.y * radii.y)});
    if (k1 < 1e-6f)
        return -std::min(radii.x, radii.y);
    return k0 * (k0 - 1.0f) / k1;
}

Vector2 Rotate(Vector2 v, float degrees) {
    const float r = degrees * Mathf::Deg2Rad;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

float RotatedEllipse(Vector2 p, Vector2 centre, Vector2 radii, float degrees) {
    return Ellipse(centre + Rotate(p - centre, -degrees), centre, radii);
}

float RoundedBox(Vector2 p, Vector2 centre, Vector2 halfSize, float radius) {
    const Vector2 q{std::fabs(p.x - centre.x) - halfSize.x + radius,
                    std::fabs(p.y - centre.y) - halfSize.y + radius};
    const Vector2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    return Length(outside) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float Capsule(Vector2 p, Vector2 a, Vector2 b, float radius) {
    const Vector2 pa = p - a, ba = b - a;
    const float len2 = Dot(ba, ba);
    const float h = len2 > 0.0f ? std::clamp(Dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
    return Length(pa - ba * h) - radius;
}

float Polygon(Vector2 p, std::span<const Vector2> points) {
    if (points.size() < 3)
        return 1e9f;
    float d = Dot(p - points[0], p - points[0]);
    float sign = 1.0f;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i, ++i) {
        const Vector2 e = points[j] - points[i];
        const Vector2 w = p - points[i];
        const float t = std::clamp(Dot(w, e) / Dot(e, e), 0.0f, 1.0f);
        const Vector2 b = w - e * t;
        d = std::min(d, Dot(b, b));
        const bool c1 = p.y >= points[i].y, c2 = p.y<points[j].y, c3 = e.x * w.y> e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3))
            sign = -sign;
    }
    return sign * std::sqrt(d);
}

float Ring(Vector2 p, Vector2 centre, float radius, float halfThickness) {
    return std::fabs(Length(p - centre) - radius) - halfThickness;
}

float BelowCurve(Vector2 p, float height, float slope) {
    return (height - p.y) / std::sqrt(1.0f + slope * slope);
}

float SmoothUnion(float a, float b, float k) {
    const float h = std::clamp(0.5f + 0.5f * (b - a) / k, 0.0f, 1.0f);
    return b + (a - b) * h - k * h * (1.0f - h);
}

Shader Solid(Color c) {
    return [c](Vector2) { return c; };
}

Shader VerticalGradient(float y0, Color top, float y1, Color bottom) {
    return [=](Vector2 p) {
        const float t = y1 == y0 ? 0.0f : (p.y - y0) / (y1 - y0);
        return Color::Lerp(top, bottom, t);
    };
}

Shader RadialGradient(Vector2 centre, float radius, Color inner, Color outer) {
    return [=](Vector2 p) { return Color::Lerp(inner, outer, Length(p - centre) / radius); };
}

void Fill(PixelBuffer& target, const Sdf& shape, const Shader& shader, Area area) {
    Scan(target, area, [&](int x, int y, Vector2 c) {
        const float coverage = Coverage(shape(c));
        if (coverage > 0.0f)
            target.Blend(x, y, shader(c), coverage);
    });
}

void FillOutlined(PixelBuffer& target, const Sdf& shape, const Shader& shader, Color outline,
                  float width, Area area) {
    Scan(target, area, [&](int x, int y, Vector2 c) {
        const float d = shape(c);
        const float coverage = Coverage(d);
        if (coverage <= 0.0f)
            return;
        const float band = std::clamp(d + width + 0.5f, 0.0f, 1.0f);
        target.Blend(x, y, Color::Lerp(shader(c), outline, band), coverage);
    });
}

void Glow(PixelBuffer& target, const Sdf& shape, Color color, float radius, Area area) {
    Scan(target, area, [&](int x, int y, Vector2 c) {
        const float t = std::clamp(shape(c) / radius, 0.0f, 1.0f);
        const float falloff = (1.0f - t) * (1.0f - t);
        if (falloff > 0.0f)
            target.Blend(x, y, color, falloff);
    });
}

void ScaleAlpha(PixelBuffer& target, float factor) {
    for (Rgba8& p : target.pixels())
        p.a = static_cast<std::uint8_t>(std::lround(std::clamp(p.a * factor, 0.0f, 255.0f)));
}

}  // namespace engine::paint

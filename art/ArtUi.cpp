// UI sprites: panel and button (nine-slice), stars, heart and tomb for lives, coin icon, lock
// and white glyphs (play, pause, close, retry, video) with a soft drop shadow so they read on
// any button colour.

#include <array>
#include <cmath>
#include <functional>

#include "art/ArtKitInternal.h"
#include "art/SpriteIds.h"

namespace tovrin::art {

using namespace engine::paint;

namespace {

void PaintPanel(PixelBuffer& px) {
    auto panel = [](Vector2 p) { return RoundedBox(p, {48, 47}, {45, 44}, 26); };
    Glow(
        px,
        [&](Vector2 p) {
            return panel(p - Vector2{0, 2});
        },
        Hex(0x000000, 0.22f), 3);
    FillOutlined(px, panel, VerticalGradient(3, Hex(0xFFFBF2), 91, Hex(0xF2E2C6)), Hex(0x8A5A33),
                 3.0f);
    Fill(
        px, [&](Vector2 p) { return std::fabs(panel(p) + 6.0f) - 0.8f; },
        Solid(Hex(0xFFFFFF, 0.7f)));
}

void PaintButton(PixelBuffer& px) {
    // A face over a darker lip; white so a tint gives the button its colour.
    auto lip = [](Vector2 p) { return RoundedBox(p, {80, 33}, {77, 28}, 24); };
    auto face = [](Vector2 p) { return RoundedBox(p, {80, 29}, {77, 25}, 22); };
    Glow(
        px,
        [&](Vector2 p) {
            return lip(p - Vector2{0, 1});
        },
        Hex(0x000000, 0.25f), 3);
    FillOutlined(px, lip, Solid(Hex(0xB4B4BC)), Hex(0x3A3A44), 2.5f);
    Fill(
        px, [&](Vector2 p) { return face(p) + 2.5f; },
        VerticalGradient(5, Hex(0xFFFFFF), 52, Hex(0xE2E2E8)));
    Fill(
        px, [&](Vector2 p) { return Intersect(face(p) + 7.0f, p.y - 18); },
        Solid(Hex(0xFFFFFF, 0.55f)));
}

std::array<Vector2, 10> StarPoints(Vector2 c, float outer, float inner) {
    std::array<Vector2, 10> points;
    for (int i = 0; i < 10; ++i) {
        const float r = i % 2 ? inner : outer;
        const float a = (-90.0f + 36.0f * static_cast<float>(i)) * Mathf::Deg2Rad;
        points[static_cast<std::size_t>(i)] = {c.x + r * std::cos(a), c.y + r * std::sin(a)};
    }
    return points;
}

void PaintStar(PixelBuffer& px, bool filled) {
    const auto points = StarPoints({48, 51}, 42, 19);
    auto star = [&](Vector2 p) { return Polygon(p, points) - 3.0f; };
    Glow(
        px,
        [&](Vector2 p) {
            return star(p - Vector2{0, 2});
        },
        Hex(0x000000, 0.2f), 3);
    if (!filled) {
        FillOutlined(px, star, Solid(Hex(0x000000, 0.28f)), Hex(0x6E6458, 0.9f), 3.5f);
        return;
    }
    FillOutlined(px, star, VerticalGradient(8, Hex(0xFFF07A), 92, Hex(0xF59A12)), Hex(0x9A5200),
                 3.5f);
    Fill(
        px,
        [&](Vector2 p) {
            return Intersect(star(p) + 7.0f, RotatedEllipse(p, {38, 38}, {16, 9}, -30));
        },
        Solid(Hex(0xFFFFFF, 0.55f)));
}

void PaintHeart(PixelBuffer& px) {
    auto heart = [](Vector2 p) {
        const std::array<Vector2, 3> tip = {Vector2{7, 27}, Vector2{57, 27}, Vector2{32, 56}};
        float d = Circle(p, {20, 23}, 14);
        d = Union(d, Circle(p, {44, 23}, 14));
        d = SmoothUnion(d, Polygon(p, tip) - 2.0f, 4);
        return d;
    };
    Glow(
        px,
        [&](Vector2 p) {
            return heart(p - Vector2{0, 2});
        },
        Hex(0x000000, 0.2f), 3);
    FillOutlined(px, heart, VerticalGradient(8, Hex(0xFF6F7E), 58, Hex(0xD0263C)), Hex(0x6E0E1E),
                 2.5f);
    Fill(
        px,
        [](Vector2 p) {
            return RotatedEllipse(p, {19, 20}, {6, 3.5f}, -35);
        },
        Solid(Hex(0xFFFFFF, 0.7f)));
}

void PaintTomb(PixelBuffer& px) {
    auto stone = [](Vector2 p) {
        return Union(Circle(p, {32, 24}, 17), RoundedBox(p, {32, 40}, {17, 18}, 2));
    };
    FillOutlined(px, stone, VerticalGradient(6, Hex(0xC8CAD2), 58, Hex(0x8A8D98)), Hex(0x3C3E48),
                 2.5f);
    Fill(
        px,
        [](Vector2 p) {
            return Union(Capsule(p, {32, 16}, {32, 42}, 2.2f),
                         Capsule(p, {24, 25}, {40, 25}, 2.2f));
        },
        Solid(Hex(0x5A5C66)));
    Fill(
        px,
        [](Vector2 p) {
            return RoundedBox(p, {32, 59}, {26, 3.5f}, 3);
        },
        Solid(Hex(0x6FB85A)));
}

void PaintLock(PixelBuffer& px) {
    Fill(
        px,
        [](Vector2 p) {
            return Intersect(Ring(p, {32, 26}, 13, 4.5f), p.y - 30);
        },
        VerticalGradient(8, Hex(0xE6E8EE), 30, Hex(0x9A9EAA)));
    Fill(
        px,
        [](Vector2 p) {
            return Intersect(std::fabs(Ring(p, {32, 26}, 13, 4.5f)) - 1.0f, p.y - 30);
        },
        Solid(Hex(0x3C3E48)));
    FillOutlined(
        px,
        [](Vector2 p) {
            return RoundedBox(p, {32, 42}, {20, 16}, 5);
        },
        VerticalGradient(26, Hex(0xFFD75A), 58, Hex(0xE09A1C)), Hex(0x7A4A00), 2.5f);
    Fill(
        px,
        [](Vector2 p) {
            return Union(Circle(p, {32, 39}, 4), RoundedBox(p, {32, 46}, {1.8f, 6}, 1.5f));
        },
        Solid(Hex(0x5A3400)));
}

/// A white glyph with a soft shadow.
void PaintGlyph(PixelBuffer& px, const Sdf& glyph) {
    Glow(
        px,
        [&](Vector2 p) {
            return glyph(p - Vector2{0, 2.5f});
        },
        Hex(0x000000, 0.35f), 3);
    Fill(px, glyph, VerticalGradient(6, Hex(0xFFFFFF), 58, Hex(0xEEF0F4)));
}

float PlayGlyph(Vector2 p) {
    const std::array<Vector2, 3> tri = {Vector2{22, 14}, Vector2{50, 32}, Vector2{22, 50}};
    return Polygon(p, tri) - 3.0f;
}

float PauseGlyph(Vector2 p) {
    return Union(RoundedBox(p, {23, 32}, {6, 18}, 3), RoundedBox(p, {41, 32}, {6, 18}, 3));
}

float CloseGlyph(Vector2 p) {
    return Union(Capsule(p, {18, 18}, {46, 46}, 5.5f), Capsule(p, {46, 18}, {18, 46}, 5.5f));
}

float RetryGlyph(Vector2 p) {
    // A ring open at the upper right, with an arrowhead at the opening.
    const Vector2 c{32, 33};
    const float angle = std::atan2(p.y - c.y, p.x - c.x) * Mathf::Rad2Deg;
    const float gap = (angle > -80.0f && angle < -20.0f) ? 1.0f : -1.0f;
    float d = Ring(p, c, 16, 5);
    d = gap > 0 ? std::max(d, 4.0f) : d;
    const std::array<Vector2, 3> head = {Vector2{36, 6}, Vector2{52, 17}, Vector2{34, 26}};
    return Union(d, Polygon(p, head) - 1.5f);
}

float VideoGlyph(Vector2 p) {
    const std::array<Vector2, 4> lens = {Vector2{42, 30}, Vector2{56, 21}, Vector2{56, 43},
                                         Vector2{42, 34}};
    return Union(RoundedBox(p, {26, 32}, {18, 14}, 5), Polygon(p, lens) - 2.0f);
}

void RegisterGlyph(SpriteLibrary& library, std::vector<std::string>& ids, std::string_view id,
                   float (*glyph)(Vector2)) {
    Add(library, ids,
        {.id = std::string(id), .width = 64, .height = 64, .paint = [glyph](PixelBuffer& px) {
             PaintGlyph(px, glyph);
         }});
}

}  // namespace

void RegisterUi(SpriteLibrary& library, std::vector<std::string>& ids) {
    Add(library, ids,
        {.id = std::string(SpriteIds::kUiPanel),
         .width = 96,
         .height = 96,
         .border = {32, 32, 32, 32},
         .paint = PaintPanel});
    Add(library, ids,
        {.id = std::string(SpriteIds::kUiButton),
         .width = 160,
         .height = 64,
         .border = {28, 28, 28, 28},
         .paint = PaintButton});
    Add(library, ids,
        {.id = std::string(SpriteIds::kUiStarFilled),
         .width = 96,
         .height = 96,
         .paint = [](PixelBuffer& px) { PaintStar(px, true); }});
    Add(library, ids,
        {.id = std::string(SpriteIds::kUiStarEmpty),
         .width = 96,
         .height = 96,
         .paint = [](PixelBuffer& px) { PaintStar(px, false); }});
    Add(library, ids,
        {.id = std::string(SpriteIds::kUiHeart), .width = 64, .height = 64, .paint = PaintHeart});
    Add(library, ids,
        {.id = std::string(SpriteIds::kUiTomb), .width = 64, .height = 64, .paint = PaintTomb});
    Add(library, ids,
        {.id = std::string(SpriteIds::kUiCoin),
         .width = 64,
         .height = 64,
         .paint = [](PixelBuffer& px) { PaintCoin(px, 1.0f, 0.0f); }});
    Add(library, ids,
        {.id = std::string(SpriteIds::kUiLock), .width = 64, .height = 64, .paint = PaintLock});
    RegisterGlyph(library, ids, SpriteIds::kUiPlay, PlayGlyph);
    RegisterGlyph(library, ids, SpriteIds::kUiPause, PauseGlyph);
    RegisterGlyph(library, ids, SpriteIds::kUiClose, CloseGlyph);
    RegisterGlyph(library, ids, SpriteIds::kUiRetry, RetryGlyph);
    RegisterGlyph(library, ids, SpriteIds::kUiVideo, VideoGlyph);
    Add(library, ids,
        {.id = std::string(SpriteIds::kUiRing),
         .width = 128,
         .height = 128,
         .paint = [](PixelBuffer& px) {
             Fill(
                 px,
                 [](Vector2 p) {
                     return Circle(p, {64, 64}, 63);
                 },
                 Solid(Color::white()));
         }});
}

}  // namespace tovrin::art

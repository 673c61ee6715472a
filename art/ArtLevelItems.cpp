// Platforms of each kind, the goal flag, spikes and the coin.
// Platforms are nine-slice sprites: their middle columns vary only from top to bottom, so a
// stretch to any width keeps the look; details sit in the 24-pixel ends.

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <tuple>
#include <utility>

#include "art/ArtKitInternal.h"
#include "art/SpriteIds.h"

namespace tovrin::art {

using namespace engine::paint;

namespace {

// With a 24-pixel border at each end, 128 - 48 = 80 columns remain in the middle to stretch.
constexpr int kPlatformWidth = 128;
constexpr int kPlatformHeight = 40;
constexpr float kPlatformBorder = 24;

// Leaves a 1.5-pixel margin: x runs from 1.5 to 126.5 and y from 1.5 to 38.5. The corner radius of
// 9 must stay below the 24-pixel border, or the rounding would reach into the stretched columns.
float PlatformShape(Vector2 p) {
    return RoundedBox(p, {64, 20}, {62.5f, 18.5f}, 9);
}

/// Shared platform painter: body gradient, top band, grooves, end details.
struct PlatformLook {
    // The look functions below fill these fields by position, so the order here matters. Colours
    // are 0xRRGGBB.
    unsigned bodyTop, bodyBottom, band, outline;
    float bandHeight;
    // May be empty, in which case the platform has no end details. The two x values are the
    // middles of the end borders, 0 to 24 and 104 to 128.
    std::function<void(PixelBuffer&, float x)> endDetail;  ///< called at x = 12 and 116
    std::vector<float> grooves;                            ///< y of horizontal lines
};

// Layers go from the block up to the end details. Whatever is painted across the full width may
// depend on y alone; a change along x would smear when the middle is stretched.
void PaintPlatform(PixelBuffer& px, const PlatformLook& look) {
    // Soft shadow under the block.
    FillOutlined(px, PlatformShape,
                 VerticalGradient(4, Hex(look.bodyTop), 38, Hex(look.bodyBottom)),
                 Hex(look.outline), 2.5f);
    // Each groove is 1.6 pixels thick, and the shape shrunk by 4 stops it short of the outline at
    // both ends. An empty list draws none.
    for (float y : look.grooves)
        Fill(
            px,
            [y](Vector2 p) { return Intersect(std::fabs(p.y - y) - 0.8f, PlatformShape(p) + 4); },
            Solid(Shade(Hex(look.bodyBottom), -0.25f)));
    // The top band with a highlight line.
    Fill(
        px, [&](Vector2 p) { return Intersect(PlatformShape(p) + 2.5f, p.y - look.bandHeight); },
        VerticalGradient(2, Shade(Hex(look.band), 0.15f), look.bandHeight, Hex(look.band)));
    // A two-pixel line from y = 4.5 to 6.5, so a band needs a height above that to hold it.
    Fill(
        px,
        [&](Vector2 p) { return Intersect(PlatformShape(p) + 2.5f, std::fabs(p.y - 5.5f) - 1.0f); },
        Solid(Hex(0xFFFFFF, 0.45f)));
    // A dark line centred on the band's lower edge separates it from the body.
    Fill(
        px,
        [&](Vector2 p) {
            return Intersect(PlatformShape(p) + 2.5f, std::fabs(p.y - look.bandHeight) - 1.0f);
        },
        Solid(Shade(Hex(look.band), -0.35f)));
    // Calling an empty std::function throws, so the test is needed for looks without a detail.
    if (look.endDetail) {
        look.endDetail(px, 12);
        look.endDetail(px, 116);
    }
}

// The gradient centre is shifted one pixel up and left, which reads as light from that side. The
// bounds leave room around the 3.2 radius and keep the fill to a small square.
void Rivet(PixelBuffer& px, Vector2 c, unsigned colour) {
    FillOutlined(px, [c](Vector2 p) { return Circle(p, c, 3.2f); },
                 RadialGradient(c - Vector2{1, 1}, 4, Shade(Hex(colour), 0.5f), Hex(colour)),
                 Shade(Hex(colour), -0.5f), 1.0f, {c.x - 5, c.y - 5, c.x + 5, c.y + 5});
}

PlatformLook StaticLook() {
    return {
        0x9C6B3F,
        0x6E4526,
        0x68C44F,
        0x3B2412,
        13,
        [](PixelBuffer& px, float x) {
            // Two pebbles below the 13-pixel band, offset to either side of x. They are not
            // mirrored, so both ends show the same arrangement.
            for (auto [dx, dy, r] : {std::tuple{-3.0f, 24.0f, 2.6f}, std::tuple{4.0f, 31.0f, 2.0f}})
                Fill(px,
                     [x, dx = dx, dy = dy, r = r](Vector2 p) {
                         return Ellipse(p, {x + dx, dy}, {r * 1.3f, r});
                     },
                     Solid(Hex(0x5A3A20)), {x - 10, 18, x + 10, 36});
        },
        {}};
}

PlatformLook MovingLook() {
    return {0x8FB8DE,
            0x4A6F99,
            0xC9DDF0,
            0x1F3550,
            9,
            [](PixelBuffer& px, float x) {
                Rivet(px, {x, 20}, 0x9FB3C8);
                Rivet(px, {x, 31}, 0x9FB3C8);
            },
            {22, 29}};
}

PlatformLook FallingLook() {
    return {0xD9954A,
            0xA8652B,
            0xE8B066,
            0x4A2810,
            9,
            [](PixelBuffer& px, float x) {
                // Mirrors the crack and rivet for the right end. At x = 12 the crack runs through
                // x = 8, 14 and 11; at x = 116 it runs through 120, 114 and 117, the same
                // distances from the middle at 64.
                const float dir = x < 64 ? 1.0f : -1.0f;
                Fill(px,
                     [=](Vector2 p) {
                         return Union(Capsule(p, {x - 4 * dir, 14}, {x + 2 * dir, 24}, 0.9f),
                                      Capsule(p, {x + 2 * dir, 24}, {x - 1 * dir, 33}, 0.9f));
                     },
                     Solid(Hex(0x5A3014)), {x - 10, 10, x + 10, 38});
                Rivet(px, {x + 6 * dir, 18}, 0x8A8A8A);
            },
            {19, 28}};
}

PlatformLook GoalLook() {
    return {0xFFD54A,
            0xE09A1C,
            0xFFF0A8,
            0x7A4A00,
            10,
            [](PixelBuffer& px, float x) {
                std::array<Vector2, 10> star;
                // Ten corners 36 degrees apart alternate between radius 7.5 and 3.2, giving five
                // points. Since y grows down, -90 degrees is up: corner 0 lands at (x, 17.5) and
                // corner 5, an inner one, at (x, 28.2).
                for (int i = 0; i < 10; ++i) {
                    const float r = i % 2 ? 3.2f : 7.5f;
                    const float a = (-90.0f + 36.0f * static_cast<float>(i)) * Mathf::Deg2Rad;
                    star[static_cast<std::size_t>(i)] = {x + r * std::cos(a), 25 + r * std::sin(a)};
                }
                FillOutlined(px, [&](Vector2 p) { return Polygon(p, star); }, Solid(Hex(0xFFFBE0)),
                             Hex(0xB06A00), 1.2f, {x - 10, 14, x + 10, 36});
            },
            {}};
}

void PaintGoalFlag(PixelBuffer& px) {
    FillOutlined(
        px,
        [](Vector2 p) {
            return Capsule(p, {10, 8}, {10, 94}, 2.5f);
        },
        VerticalGradient(0, Hex(0xE8E8EE), 96, Hex(0x9A9AA8)), Hex(0x3A3A48), 1.2f);
    // The knob is painted after the pole so that it covers the pole's upper end.
    FillOutlined(
        px,
        [](Vector2 p) {
            return Circle(p, {10, 7}, 5);
        },
        RadialGradient({8, 5}, 6, Hex(0xFFF3A0), Hex(0xF0B020)), Hex(0x7A4A00), 1.5f);
    // A waving pennant: a band between two wavy edges.
    auto pennant = [](Vector2 p) {
        // Both edges share the same wave, so the cloth sways without changing thickness there,
        // while t narrows it toward the free end. At x = 12 it spans y 14 to 46, 32 high; at x =
        // 46 the taper leaves 23 - 9 = 14.
        const float wave = 3.0f * std::sin((p.x - 12) * 0.16f);
        const float t = std::clamp((p.x - 12) / 34, 0.0f, 1.0f);
        const float top = 14 + wave + t * 9, bottom = 46 + wave - t * 9;
        return Intersect(Intersect(top - p.y, p.y - bottom), Intersect(12 - p.x, p.x - 46));
    };
    FillOutlined(px, pennant,
                 [](Vector2 p) {
                     // Squares of 8 pixels: an odd sum of column and row is white. At (13, 14) the
                     // sum is 0 + 1, white; at (21, 14) it is 1 + 1, red. Just left of x = 12 the
                     // column is -1, and a remainder of -1 still counts as true, so the pattern
                     // continues.
                     const bool light =
                         static_cast<int>(std::floor((p.x - 12) / 8) + std::floor(p.y / 8)) % 2;
                     return light ? Hex(0xFFFFFF) : Hex(0xE53950);
                 },
                 Hex(0x6A1020), 1.8f, {11, 8, 48, 54});
}

void PaintSpike(PixelBuffer& px) {
    for (float left : {0.0f, 32.0f}) {
        const std::array<Vector2, 3> spike = {Vector2{left + 1, 46}, Vector2{left + 16, 3},
                                              Vector2{left + 31, 46}};
        FillOutlined(
            px, [&](Vector2 p) { return Polygon(p, spike) - 0.8f; },
            [left](Vector2 p) {
                // The left face is lightened and the right one darkened, with a hard change at the
                // tip's x, which makes a flat triangle look ridged.
                const float lit = p.x < left + 16 ? 0.25f : -0.15f;
                return Shade(Mix(Hex(0xD8DDE6), Hex(0x7D8593), (p.y - 3) / 43), lit);
            },
            Hex(0x2C313B), 2.0f, {left, 0, left + 32, 48});
    }
    // Painted after both spikes so that one strip from y = 40 down covers their feet and joins
    // them.
    Fill(
        px, [](Vector2 p) { return Intersect(40 - p.y, p.y - 48); },
        VerticalGradient(40, Hex(0x5A606C), 48, Hex(0x2C313B)));
}

}  // namespace

void PaintCoin(PixelBuffer& px, float widthFactor, float highlightShift) {
    // Sizes are written for a 48-pixel coin and scaled by the target's width: at 96 pixels s is 2
    // and the radius 42. Height affects just the centre, so the target should be at least as tall
    // as it is wide.
    const float s = static_cast<float>(px.width()) / 48.0f;
    const Vector2 c{px.width() * 0.5f, px.height() * 0.5f};
    const float r = 21 * s;
    const Color rim = Hex(0xC07A12), face = Hex(0xFFD23F), light = Hex(0xFFF4B8);
    // Seen nearly edge-on, an ellipse would almost vanish: at 0.08 its half width is 21 * 0.08,
    // about 1.7 pixels. A bar with half width 3 shows the coin's thickness instead, and the return
    // skips the ring and star.
    if (widthFactor < 0.15f) {
        FillOutlined(
            px,
            [=](Vector2 p) {
                return RoundedBox(p, c, {3.0f * s, r}, 2.5f * s);
            },
            VerticalGradient(c.y - r, light, c.y + r, rim), Shade(rim, -0.4f), 1.5f * s);
        return;
    }
    const Vector2 radii{r * widthFactor, r};
    // The horizontal offset shrinks with the coin, so the highlight stays on the narrowed face.
    const Vector2 highlight = c + Vector2{(-6 + highlightShift) * s * widthFactor, -7 * s};
    FillOutlined(
        px, [=](Vector2 p) { return Ellipse(p, c, radii); },
        [=](Vector2 p) { return Mix(light, face, (p - highlight).magnitude() / (r * 0.9f)); },
        Shade(rim, -0.35f), 2.0f * s);
    // Inner rim: a darker ring and a raised face.
    Fill(
        px, [=](Vector2 p) { return std::fabs(Ellipse(p, c, radii * 0.74f)) - 1.2f * s; },
        Solid(Hex(0xE0A21C)));
    // Below half width the star would be too thin to read. Its x offsets are multiplied by
    // widthFactor so that it turns with the face.
    if (widthFactor > 0.5f) {
        std::array<Vector2, 10> star;
        for (int i = 0; i < 10; ++i) {
            const float rr = (i % 2 ? 3.4f : 8.0f) * s;
            const float a = (-90.0f + 36.0f * static_cast<float>(i)) * Mathf::Deg2Rad;
            star[static_cast<std::size_t>(i)] = {c.x + rr * std::cos(a) * widthFactor,
                                                 c.y + 0.5f * s + rr * std::sin(a)};
        }
        FillOutlined(
            px, [&](Vector2 p) { return Polygon(p, star); }, Solid(Hex(0xFFE880)), Hex(0xC98A10),
            1.2f * s);
    }
}

void RegisterLevelItems(SpriteLibrary& library, std::vector<std::string>& ids) {
    const std::array<std::pair<std::string_view, PlatformLook>, 4> platforms = {{
        {SpriteIds::kPlatformStatic, StaticLook()},
        {SpriteIds::kPlatformMoving, MovingLook()},
        {SpriteIds::kPlatformFalling, FallingLook()},
        {SpriteIds::kPlatformGoal, GoalLook()},
    }};
    // Each callback keeps its own copy of the look, including its grooves and detail function, so
    // it does not depend on the local table. The pivot, measured from the bottom, is the middle of
    // the top edge: (64, 40).
    for (const auto& [id, platformLook] : platforms)
        Add(library, ids,
            {.id = std::string(id),
             .width = kPlatformWidth,
             .height = kPlatformHeight,
             .pivot = {kPlatformWidth * 0.5f, kPlatformHeight},
             .border = {kPlatformBorder, 0, kPlatformBorder, 0},
             .paint = [look = platformLook](PixelBuffer& px) { PaintPlatform(px, look); }});
    // The pivot sits at the foot of the pole: x = 10, and 96 - 94 = 2 from the bottom.
    Add(library, ids,
        {.id = std::string(SpriteIds::kGoalFlag),
         .width = 48,
         .height = 96,
         .pivot = {10, 2},
         .paint = PaintGoalFlag});
    Add(library, ids,
        {.id = std::string(SpriteIds::kSpike),
         .width = 64,
         .height = 48,
         .pivot = {32, 0},
         .paint = PaintSpike});
    // The coin narrows to its edge at frame 3 and widens again. Frames 1 and 5 have the same width
    // but opposite shifts, so the highlight lies at -2.16 in one and -6.48 in the other, which
    // tells the two halves of the turn apart. Both arrays are indexed unchecked by frame, so they
    // need an entry for each name in kCoinFrames.
    constexpr std::array<float, 6> widths = {1.0f, 0.72f, 0.34f, 0.08f, 0.34f, 0.72f};
    constexpr std::array<float, 6> shifts = {0, 3, 6, 0, -6, -3};
    for (std::size_t i = 0; i < SpriteIds::kCoinFrames.size(); ++i)
        Add(library, ids,
            {.id = std::string(SpriteIds::kCoinFrames[i]),
             .width = 48,
             .height = 48,
             .paint = [w = widths[i], s = shifts[i]](PixelBuffer& px) { PaintCoin(px, w, s); }});
}

}  // namespace tovrin::art

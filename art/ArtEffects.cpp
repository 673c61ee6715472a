// Effects: the landing dust puff, the perfect-landing glow, the coin sparkle and the
// tutorial's pointing hand.

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>
#include <utility>

#include "art/ArtKitInternal.h"
#include "art/SpriteIds.h"

namespace tovrin::art {

using namespace engine::paint;

namespace {

void PaintDust(PixelBuffer& px) {
    // Three circles and a flat box melt into one cloud, each join rounded over 6 pixels. The box
    // spans y 34 to 46 and gives the puff a level base, which the pivot 2 pixels above the canvas
    // bottom matches (48 - 46). The glow and the fill share this shape, so they stay aligned.
    auto puff = [](Vector2 p) {
        float d = Circle(p, {18, 32}, 12);
        d = SmoothUnion(d, Circle(p, {33, 26}, 16), 6);
        d = SmoothUnion(d, Circle(p, {48, 32}, 12), 6);
        d = SmoothUnion(d, RoundedBox(p, {33, 40}, {26, 6}, 6), 6);
        return d;
    };
    Glow(px, puff, Hex(0xF3E9D8, 0.35f), 5);
    FillOutlined(px, puff, VerticalGradient(10, Hex(0xFFFBF2, 0.95f), 46, Hex(0xE4D6BC, 0.95f)),
                 Hex(0xC9B694, 0.9f), 1.8f);
    for (auto [c, r] : {std::pair{Vector2{28, 20}, 4.0f}, std::pair{Vector2{44, 26}, 3.0f}})
        Fill(
            px, [c = c, r = r](Vector2 p) { return Circle(p, c, r); }, Solid(Hex(0xFFFFFF, 0.6f)));
}

void PaintPerfectGlow(PixelBuffer& px) {
    const Vector2 c{96, 60};
    // An elliptical falloff with a brighter core and a few soft rays upward.
    for (int y = 0; y < px.height(); ++y) {
        for (int x = 0; x < px.width(); ++x) {
            // Half a pixel is added to sample at the pixel's centre.
            const Vector2 p{x + 0.5f, y + 0.5f};
            // Scaling each axis separately makes r equal 1 on an ellipse reaching 94 pixels
            // sideways and 56 upward, just inside the canvas edges.
            const Vector2 q{(p.x - c.x) / 94, (p.y - c.y) / 56};
            const float r = std::sqrt(q.x * q.x + q.y * q.y);
            // The clamp to 0 must come before pow, since a negative base with a fractional
            // exponent gives NaN.
            float a = std::pow(std::max(0.0f, 1.0f - r), 1.6f);
            const float angle = std::atan2(q.y, q.x);
            // Multiplying the angle by 9 gives nine evenly spaced rays. They dim the glow by at
            // most a quarter: at r = 0.5 the final alpha swings between about 0.21 and 0.28.
            const float rays = 0.5f + 0.5f * std::cos(angle * 9.0f);
            a *= 0.75f + 0.25f * rays;
            // The core fades out at r = 1 / 2.2, about 0.45. Near the centre the two parts add up
            // to more than 1, hence the min on the alpha.
            const float core = std::pow(std::max(0.0f, 1.0f - r * 2.2f), 2.0f);
            const Color colour = Mix(Hex(0xFFE36B), Hex(0xFFFFF4), core);
            px.Blend(x, y, colour, std::min(1.0f, a * 0.85f + core * 0.3f));
        }
    }
}

void PaintSparkle(PixelBuffer& px) {
    auto star = [](Vector2 p, Vector2 c, float length, float width) {
        // Absolute offsets fold the star into one quadrant, so one edge per diamond is enough.
        const Vector2 q{std::fabs(p.x - c.x), std::fabs(p.y - c.y)};
        // A four-point star: the union of two thin diamonds.
        const float a = q.x / width + q.y / length - 1.0f;
        const float b = q.x / length + q.y / width - 1.0f;
        // The diamond values are ratios, not pixels, so they are scaled back to roughly a distance
        // for a smooth edge. With width 6, going from x = 6 to x = 7 changes the first one by 1/6,
        // which becomes 0.9.
        return std::min(a, b) * width * 0.9f;
    };
    const Vector2 c{32, 32};
    Glow(
        px, [=](Vector2 p) { return Circle(p, c, 6); }, Hex(0xFFF2A0, 0.7f), 20);
    Fill(
        px, [=](Vector2 p) { return star(p, c, 29, 6); },
        RadialGradient(c, 26, Hex(0xFFFFFF), Hex(0xFFD23F)));
    // The sample point is rotated instead of the star. A quarter turn maps the star onto itself,
    // so 45 degrees either way gives the same diagonal points.
    Fill(
        px, [=](Vector2 p) { return star(c + Rotate(p - c, 45), c, 14, 3.5f); },
        Solid(Hex(0xFFFFFF, 0.9f)));
    for (auto [d, r] : {std::pair{Vector2{50, 13}, 3.0f}, std::pair{Vector2{13, 50}, 2.2f},
                        std::pair{Vector2{52, 50}, 1.8f}})
        Fill(
            px, [d = d, r = r](Vector2 p) { return Circle(p, d, r); }, Solid(Hex(0xFFF6C0)));
}

void PaintHand(PixelBuffer& px) {
    // Built from the index finger outward; the small blend radii of 2 keep the folded fingers
    // distinct, while 4 joins finger and palm more softly.
    auto hand = [](Vector2 p) {
        float d = Capsule(p, {40, 11}, {40, 56}, 9);                   // index finger
        d = SmoothUnion(d, RoundedBox(p, {52, 76}, {23, 21}, 12), 4);  // palm
        d = SmoothUnion(d, Capsule(p, {57, 54}, {57, 62}, 8.5f), 2);   // folded fingers
        d = SmoothUnion(d, Capsule(p, {71, 58}, {71, 66}, 8), 2);
        d = SmoothUnion(d, Capsule(p, {30, 74}, {19, 60}, 8), 3);  // thumb
        return d;
    };
    Glow(
        px,
        [&](Vector2 p) {
            // Subtracting the offset from the sample point moves the shape 2 right and 3 down,
            // which makes this the drop shadow. It has to be painted before the hand.
            return hand(p - Vector2{2, 3});
        },
        Hex(0x000000, 0.25f), 6);
    FillOutlined(
        px, hand,
        [](Vector2 p) {
            return Mix(Hex(0xFFFFFF), Hex(0xE3E6EE), std::clamp((p.x - 30) / 50, 0.0f, 1.0f));
        },
        Hex(0x30323C), 3.0f);
    // Knuckle creases.
    for (float x : {49.0f, 64.0f})
        Fill(
            px,
            [=](Vector2 p) {
                return Capsule(p, {x, 60}, {x, 66}, 1.0f);
            },
            Solid(Hex(0x30323C, 0.7f)));
    // The cuff starts at y = 95 and the palm ends at 97, so painting the cuff last hides the
    // palm's lower edge.
    FillOutlined(
        px,
        [](Vector2 p) {
            return RoundedBox(p, {53, 103}, {24, 8}, 4);
        },
        VerticalGradient(95, Hex(0x5AB0F0), 111, Hex(0x2C78C0)), Hex(0x163A60), 2.5f);
}

}  // namespace

void RegisterEffects(SpriteLibrary& library, std::vector<std::string>& ids) {
    Add(library, ids,
        {.id = std::string(SpriteIds::kDustPuff),
         .width = 64,
         .height = 48,
         .pivot = {32, 2},
         .paint = PaintDust});
    Add(library, ids,
        {.id = std::string(SpriteIds::kPerfectGlow),
         .width = 192,
         .height = 96,
         .pivot = {96, 36},
         .paint = PaintPerfectGlow});
    Add(library, ids,
        {.id = std::string(SpriteIds::kSparkle), .width = 64, .height = 64, .paint = PaintSparkle});
    // Measured from the bottom, 111 of 112 puts the pivot at the top of the canvas on the index
    // finger's axis, x = 40, so the sprite is placed by its fingertip.
    Add(library, ids,
        {.id = std::string(SpriteIds::kTutorialHand),
         .width = 96,
         .height = 112,
         .pivot = {40, 111},
         .paint = PaintHand});
}

}  // namespace tovrin::art

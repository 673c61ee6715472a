// The bird, side view facing right: tail, body with belly, head tuft, eye, beak and a wing whose
// angle makes the frames. One palette per skin.

#include <array>
#include <tuple>
#include <utility>

#include "art/ArtKitInternal.h"
#include "art/SpriteIds.h"

namespace tovrin::art {

using namespace engine::paint;

namespace {

// Painter coordinates are pixels on this 96 by 80 canvas with y growing down, so a smaller y is
// higher up. The numbers in the painters below are absolute, so resizing the canvas means moving
// the shapes too.
constexpr int kWidth = 96;
constexpr int kHeight = 80;

// Each field is an 0xRRGGBB value that Hex turns into a Color. The table below fills the fields by
// position, so reordering them recolours the birds without a compile error.
struct BirdPalette {
    unsigned body, belly, wing, beak, outline, cheek;
};

// Indexed by the position of the skin in SpriteIds::kBirdSkins, so the two lists must keep the
// same order.
constexpr std::array<BirdPalette, 4> kPalettes = {{
    {0xFFC93C, 0xFFF1B5, 0xF29E1F, 0xFF7A1A, 0x5A3410, 0xFF8A7A},  // "1" sunny yellow
    {0x4FB3F0, 0xDDF3FF, 0x2F7FC8, 0xFFB02E, 0x173A5C, 0xFF9FB0},  // "2" sky blue
    {0xF2677E, 0xFFE0E6, 0xC9425A, 0xFFC23A, 0x5C1A28, 0xFFB0A0},  // "3" berry red
    {0x7ED957, 0xE8FFD9, 0x4FA83A, 0xFF9F2E, 0x24501A, 0xFFA090},  // "4" leaf green
}};

/// Pose of one frame: wing centre, radii and angle; body squash; eyes shut in death.
struct Pose {
    // Centre and radii are canvas pixels, the angle is in degrees, and wingRadii.x runs along the
    // wing's length.
    Vector2 wingCentre;
    Vector2 wingRadii;
    float wingAngle;
    float squash;  ///< > 0 flattens the body (landing)
    // False in the flap, glide and death poses, where the legs are not drawn at all.
    bool feet;
    bool dead;
};

// Turns a frame name into numbers. A name that matches none of the tests falls through to the idle
// pose, so a new frame without a branch here is drawn as idle and raises no error.
Pose PoseOf(std::string_view frame) {
    if (frame == SpriteIds::kBirdFlapUp)
        return {{34, 26}, {19, 9}, -38, 0, false, false};
    if (frame == SpriteIds::kBirdFlapDown)
        return {{34, 60}, {19, 9}, 36, 0, false, false};
    if (frame == SpriteIds::kBirdGlide)
        return {{30, 40}, {25, 8}, -6, 0, false, false};
    if (frame == SpriteIds::kBirdLand)
        return {{38, 49}, {16, 9}, 8, 0.1f, true, false};
    if (frame == SpriteIds::kBirdDie)
        return {{36, 28}, {18, 9}, -30, 0, false, true};
    return {{38, 48}, {17, 10}, 14, 0, true, false};  // idle
}

// The root edge at x = 22 lies under the body, whose left edge is at 46 - 30 = 16, so the join is
// hidden once the body is painted. Subtracting 1.5 from the distance grows the polygon and softens
// its corners.
void PaintTail(PixelBuffer& px, const BirdPalette& pal) {
    const std::array<Vector2, 5> tail = {Vector2{22, 38}, Vector2{5, 28}, Vector2{10, 42},
                                         Vector2{4, 54}, Vector2{22, 52}};
    FillOutlined(
        px, [&](Vector2 p) { return Polygon(p, tail) - 1.5f; },
        VerticalGradient(28, Shade(Hex(pal.wing), 0.15f), 54, Shade(Hex(pal.wing), -0.15f)),
        Hex(pal.outline), 2.5f, {0, 20, 30, 62});
}

// Each leg starts at y = 66, above the body's lower edge (about 70 at these x positions), so the
// body painted afterwards covers its top. The foot bar ends at 75 + 2 = 77, inside the canvas.
void PaintFeet(PixelBuffer& px, const BirdPalette& pal) {
    for (float x : {40.0f, 52.0f}) {
        Fill(px,
             [&](Vector2 p) {
                 return Capsule(p, {x, 66}, {x - 1, 74}, 2.2f);
             },
             Solid(Hex(pal.outline)), {x - 6, 60, x + 6, 80});
        Fill(px,
             [&](Vector2 p) {
                 return Capsule(p, {x - 5, 75}, {x + 4, 75}, 2.0f);
             },
             Solid(Hex(pal.outline)), {x - 10, 70, x + 8, 80});
    }
}

void PaintBody(PixelBuffer& px, const BirdPalette& pal, const Pose& pose) {
    // Squash widens and flattens the body while lowering its centre, which keeps the underside
    // nearly still. With 0.1 the centre drops from 44 to 46 and the radii become 33 by 24.3: the
    // bottom moves from 71 to 70.3, the top from 17 to 21.7.
    const Vector2 centre{46, 44 + pose.squash * 20};
    const Vector2 radii{30 * (1 + pose.squash), 27 * (1 - pose.squash)};
    auto body = [=](Vector2 p) { return Ellipse(p, centre, radii); };
    const Color top = Shade(Hex(pal.body), 0.18f), bottom = Shade(Hex(pal.body), -0.12f);
    FillOutlined(px, body,
                 [=](Vector2 p) {
                     Color c = Color::Lerp(top, bottom, (p.y - 18) / 54);
                     // A soft light from the upper left.
                     const float d = (p - Vector2{36, 30}).magnitude();
                     // The light is strongest at (36, 30) and reaches the plain gradient colour 22
                     // pixels away.
                     return Mix(Shade(c, 0.35f), c, d / 22);
                 },
                 Hex(pal.outline), 2.5f, {10, 10, 86, 80});
    // Belly, kept inside the outline.
    Fill(px,
         [=](Vector2 p) {
             // The belly follows centre.y, so it sinks with a squashed body. Adding 3 to the body
             // distance shrinks that shape by 3 pixels, just more than the 2.5 outline.
             return Intersect(Ellipse(p, {52, centre.y + 11}, {21, 14}), body(p) + 3.0f);
         },
         VerticalGradient(46, Hex(pal.belly), 70, Shade(Hex(pal.belly), -0.08f)), {20, 30, 80, 76});
    // Head tuft.
    for (auto [c, r, a] : {std::tuple{Vector2{46, 15}, Vector2{4, 8}, -20.0f},
                           std::tuple{Vector2{53, 16}, Vector2{3.5f, 7}, 15.0f}})
        FillOutlined(px, [c = c, r = r, a = a](Vector2 p) { return RotatedEllipse(p, c, r, a); },
                     Solid(Hex(pal.body)), Hex(pal.outline), 2.0f, {36, 2, 62, 28});
    // Re-draw the top of the body over the tuft roots.
    Fill(
        px, [=](Vector2 p) { return Intersect(body(p) + 2.5f, p.y - 24); },
        [=](Vector2 p) {
            // The patch covers the tuft outlines that cross the body above y = 24. It uses the
            // flat top colour because the body gradient has moved just (24 - 18) / 54, about a
            // ninth, by that height, so the seam stays faint.
            return Mix(Shade(top, 0.35f), top, (p - Vector2{36, 30}).magnitude() / 22);
        },
        {36, 14, 62, 26});
}

// Face positions are fixed on the canvas; the pose decides just between an open eye and a cross.
void PaintFace(PixelBuffer& px, const BirdPalette& pal, const Pose& pose) {
    // Cheek blush.
    Fill(px,
         [](Vector2 p) {
             return Ellipse(p, {61, 47}, {6, 3.5f});
         },
         Solid(Hex(pal.cheek, 0.55f)), {52, 40, 70, 54});
    // Beak: upper and lower halves.
    const std::array<Vector2, 3> upper = {Vector2{68, 38}, Vector2{90, 45}, Vector2{68, 46}};
    const std::array<Vector2, 3> lower = {Vector2{68, 46}, Vector2{86, 47}, Vector2{69, 52}};
    // The lower half goes first. Both halves meet at y = 46 and are grown by 1.2, so they overlap,
    // and the upper half painted next gives a clean mouth line.
    FillOutlined(px, [&](Vector2 p) { return Polygon(p, lower) - 1.2f; },
                 Solid(Shade(Hex(pal.beak), -0.12f)), Hex(pal.outline), 2.0f, {62, 40, 92, 58});
    FillOutlined(px, [&](Vector2 p) { return Polygon(p, upper) - 1.2f; },
                 VerticalGradient(38, Shade(Hex(pal.beak), 0.2f), 46, Hex(pal.beak)),
                 Hex(pal.outline), 2.0f, {62, 32, 94, 50});
    // The cross is centred on (60, 33), the same point as the open eye, and the return keeps the
    // eye from being painted over it.
    if (pose.dead) {
        for (auto [a, b] : {std::pair{Vector2{55, 28}, Vector2{65, 38}},
                            std::pair{Vector2{65, 28}, Vector2{55, 38}}})
            Fill(px, [a = a, b = b](Vector2 p) { return Capsule(p, a, b, 2.0f); },
                 Solid(Hex(pal.outline)), {48, 20, 72, 46});
        return;
    }
    FillOutlined(px,
                 [](Vector2 p) {
                     return Circle(p, {60, 33}, 9);
                 },
                 Solid(Hex(0xFFFFFF)), Hex(pal.outline), 2.0f, {48, 20, 72, 46});
    // The pupil sits 3 right and 1 down of the eye's centre, which makes the bird look ahead. Its
    // far edge is about 7.8 from that centre, within the white's radius of 9.
    Fill(px,
         [](Vector2 p) {
             return Circle(p, {63, 34}, 4.6f);
         },
         Solid(Hex(0x1E1A22)), {56, 27, 70, 41});
    Fill(px,
         [](Vector2 p) {
             return Circle(p, {64.6f, 31.8f}, 1.7f);
         },
         Solid(Hex(0xFFFFFF)), {60, 28, 68, 36});
}

// No bounds are passed for the wing shapes, because their place changes with the pose.
void PaintWing(PixelBuffer& px, const BirdPalette& pal, const Pose& pose) {
    auto wing = [=](Vector2 p) {
        return RotatedEllipse(p, pose.wingCentre, pose.wingRadii, pose.wingAngle);
    };
    const Color base = Hex(pal.wing);
    FillOutlined(px, wing,
                 VerticalGradient(pose.wingCentre.y - 12, Shade(base, 0.2f), pose.wingCentre.y + 12,
                                  Shade(base, -0.1f)),
                 Hex(pal.outline), 2.5f);
    // Two feather lines along the wing's length.
    for (float offset : {-0.35f, 0.25f}) {
        // Both ends are built in the wing's own axes and then rotated, so the lines stay parallel
        // to the wing at any angle. For the idle radii 17 by 10 they run from -13.6 to 1.7 along
        // it, at -3.5 and 2.5 across.
        const Vector2 a = pose.wingCentre + Rotate({-pose.wingRadii.x * 0.8f, 0}, pose.wingAngle) +
                          Rotate({0, pose.wingRadii.y * offset}, pose.wingAngle);
        const Vector2 b = pose.wingCentre + Rotate({pose.wingRadii.x * 0.1f, 0}, pose.wingAngle) +
                          Rotate({0, pose.wingRadii.y * offset}, pose.wingAngle);
        Fill(
            px, [=](Vector2 p) { return Intersect(Capsule(p, a, b, 0.9f), wing(p) + 3.5f); },
            Solid(Shade(base, -0.3f)));
    }
}

// Painted back to front: the body must follow the tail and feet to cover their roots, and the wing
// comes last so that it lies over the body.
void PaintBird(PixelBuffer& px, const BirdPalette& pal, const Pose& pose) {
    PaintTail(px, pal);
    if (pose.feet)
        PaintFeet(px, pal);
    PaintBody(px, pal, pose);
    PaintFace(px, pal, pose);
    PaintWing(px, pal, pose);
}

}  // namespace

// Registers one sprite for each pair of skin and frame. The palette lookup is unchecked, so
// kBirdSkins must not hold more entries than kPalettes.
void RegisterBirds(SpriteLibrary& library, std::vector<std::string>& ids) {
    for (std::size_t skin = 0; skin < SpriteIds::kBirdSkins.size(); ++skin) {
        for (std::string_view frame : SpriteIds::kBirdFrames) {
            const BirdPalette palette = kPalettes[skin];
            const Pose pose = PoseOf(frame);
            // The pivot is measured from the bottom, unlike paint coordinates: 80 - 44 = 36 puts
            // it on the unsquashed body centre (46, 44). The paint callback captures palette and
            // pose by value, so it does not depend on these loop variables.
            Add(library, ids,
                {.id = SpriteIds::Bird(SpriteIds::kBirdSkins[skin], frame),
                 .width = kWidth,
                 .height = kHeight,
                 .pivot = {46, kHeight - 44.0f},
                 .paint = [palette, pose](PixelBuffer& px) { PaintBird(px, palette, pose); }});
        }
    }
}

}  // namespace tovrin::art

// Parallax backgrounds, one set per world: a sky gradient, far hills with clouds, near hills
// with trees, and a ground strip. Every layer but the sky repeats seamlessly left to right:
// skylines are sums of whole-period sines and every detail is drawn again one period away
// when it crosses an edge.

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "art/ArtKitInternal.h"
#include "art/SpriteIds.h"

namespace tovrin::art {

using namespace engine::paint;

namespace {

// The sky is narrower than the other layers because its gradient changes only from top to bottom.
constexpr int kSkyWidth = 256, kSkyHeight = 960;
constexpr int kLayerWidth = 1024;
constexpr int kFarHeight = 320, kNearHeight = 256, kGroundHeight = 256;
// The layer width as a float, used both as the length of the skylines' period and as the shift
// between the copies in Wrapped. The two must be the same, or hills and details would not meet at
// the tile's edges.
constexpr float kPeriod = static_cast<float>(kLayerWidth);

// Selects shapes, such as the kind of far range and the plant on the near hills. Colours are
// chosen separately in WorldLook.
enum class Theme { Meadow, Desert, Snow };

// Everything that differs between worlds. Colours are 0xRRGGBB numbers that Hex turns into a
// Color. The seed is the start for all layers, and PaintFar, PaintNear and PaintGround add 1, 2
// and 3 to it, so each draws its own random sequence and still looks the same on every run.
struct WorldLook {
    Theme theme;
    std::array<unsigned, 3> sky;  ///< top, middle, bottom
    unsigned farBack, farFront, cloud;
    unsigned nearTop, nearBottom, detail, detailDark;
    unsigned groundTop, groundBody, groundLine;
    std::uint32_t seed;
};

// The looks are function statics, so the returned reference stays valid. Any id other than "002"
// and "003" gets the meadow, including ids that are not known.
const WorldLook& LookOf(std::string_view world) {
    static const WorldLook meadow{Theme::Meadow,
                                  {0x4FB8EE, 0x9ADCF7, 0xE4F6FF},
                                  0xA9D6C8,
                                  0x86C79A,
                                  0xFFFFFF,
                                  0x79CC63,
                                  0x4E9E48,
                                  0x3C8E46,
                                  0x7A4E2C,
                                  0x62BE4B,
                                  0x8B5A33,
                                  0x4E8F3A,
                                  11};
    static const WorldLook desert{Theme::Desert,
                                  {0x6A5AA8, 0xF08A78, 0xFFD59A},
                                  0xD9907E,
                                  0xC97A5A,
                                  0xFFD8D0,
                                  0xF0BE78,
                                  0xD89A56,
                                  0x5FA05A,
                                  0x3E7A40,
                                  0xF4D08C,
                                  0xE0AE62,
                                  0xC48E48,
                                  22};
    static const WorldLook snow{Theme::Snow, {0x16244A, 0x344F86, 0x7F9CCB},
                                0x5E7299,    0x8EA3C8,
                                0xD8E4F8,    0xE6EFFA,
                                0xB9CBE4,    0x2F5A5E,
                                0x1E3E44,    0xF6FAFF,
                                0xA9C7E8,    0x7FA3CC,
                                33};
    if (world == "002")
        return desert;
    if (world == "003")
        return snow;
    return meadow;
}

/// Calls draw(dx) for the offsets (-period, 0, +period) at which a detail spanning
/// [x - half, x + half] shows inside the tile.
void Wrapped(float x, float half, const std::function<void(float)>& draw) {
    // The unshifted copy is drawn in every case. With x = 10 and half = 30 the detail starts at
    // -20, so a second copy at 1034 fills the last 20 columns. With x = 1000 and half = 50 the
    // copy at -24 fills the first 26. The caller's half must cover the whole detail, or its cut
    // part is missing on the other side.
    draw(0);
    if (x - half < 0)
        draw(kPeriod);
    if (x + half > kPeriod)
        draw(-kPeriod);
}

/// A height function sampled once per pixel column (heights and slopes), so filling the
/// region below it costs a lookup per pixel; `top` and `bottom` bound the curve.
struct Curve {
    std::vector<float> height;
    std::vector<float> slope;
    // Both bounds start beyond any real height, so the first sample replaces them. Since y grows
    // downwards, top is the smallest height and bottom the largest.
    float top = 1e9f;
    float bottom = -1e9f;

    explicit Curve(const std::function<float(float)>& f) {
        for (int x = 0; x < kLayerWidth; ++x) {
            // Samples at the centre of the pixel column, so column 0 is evaluated at 0.5.
            const float c = static_cast<float>(x) + 0.5f;
            height.push_back(f(c));
            // The slope is the difference across one pixel width centred on the column, in rows
            // per column. It calls f at 0 and at 1024 for the outermost columns, so f must be
            // defined at both edges.
            slope.push_back(f(c + 0.5f) - f(c - 0.5f));
            top = std::min(top, height.back());
            bottom = std::max(bottom, height.back());
        }
    }
    float At(float x) const { return height[Column(x)]; }
    /// Signed distance of the region below the curve.
    float Below(Vector2 p) const {
        // Height and slope are read from the same column, and both were computed in the
        // constructor, so a fill never calls the curve function again.
        const std::size_t i = Column(p.x);
        return BelowCurve(p, height[i], slope[i]);
    }
    /// Rows from just above the curve down to the bottom of the picture.
    Area Under() const { return {0, top - 2, kPeriod, 1e9f}; }
    /// Rows within `margin` of the curve.
    Area Near(float margin) const { return {0, top - margin, kPeriod, bottom + margin}; }

  private:
    static std::size_t Column(float x) {
        // Clamps so that points beyond the tile read the nearest edge column instead of running
        // outside the vectors: -3.2 gives column 0 and 1030 gives column 1023.
        return static_cast<std::size_t>(std::clamp(static_cast<int>(x), 0, kLayerWidth - 1));
    }
};

// The lambda refers to the skyline, but Curve calls it only inside its constructor. A temporary
// skyline, as PaintGround passes, is therefore enough.
Curve CurveOf(const Skyline& skyline) {
    return Curve([&skyline](float x) { return skyline.Height(x); });
}

// Paints the gradient row by row and, for the snow theme only, scatters small white discs with a
// glow over its upper part.
void PaintSky(PixelBuffer& px, const WorldLook& look) {
    const Color top = Hex(look.sky[0]), mid = Hex(look.sky[1]), bottom = Hex(look.sky[2]);
    for (int y = 0; y < px.height(); ++y) {
        // t is the height of the row's centre as a fraction of the picture. The middle colour sits
        // at 0.55: of 960 rows, row 527 (t about 0.5495) ends the first blend and row 528 begins
        // the second. Each half is rescaled to run from 0 to 1, so the colours meet there without
        // a step.
        const float t = (y + 0.5f) / static_cast<float>(px.height());
        const Color c =
            t < 0.55f ? Mix(top, mid, t / 0.55f) : Mix(mid, bottom, (t - 0.55f) / 0.45f);
        // Converted once per row, because the colour does not depend on x.
        const Rgba8 row = Rgba8::From(c);
        for (int x = 0; x < px.width(); ++x) px.Set(x, y, row);
    }
    if (look.theme != Theme::Snow)
        return;
    ArtRandom rng(look.seed);
    for (int i = 0; i < 70; ++i) {
        // Braced initialisers run from left to right, so the horizontal position is drawn before
        // the vertical one. The random calls must keep their order, or the discs that follow move.
        // The upper 60 percent of 960 rows limits the centres to rows 8 to 576.
        const Vector2 c{rng.Range(4, kSkyWidth - 4), rng.Range(8, kSkyHeight * 0.6f)};
        const float r = rng.Range(0.6f, 1.6f);
        // The glow goes first so that the brighter disc painted next lies on top of it.
        Glow(px, [=](Vector2 p) { return Circle(p, c, r * 0.5f); }, Hex(0xFFFFFF, 0.35f), r * 3,
             {c.x - 6, c.y - 6, c.x + 6, c.y + 6});
        // The radius is at most 1.6, so a box of 3 pixels to each side holds the disc and its soft
        // edge while few pixels are visited.
        Fill(px, [=](Vector2 p) { return Circle(p, c, r); }, Solid(Hex(0xFFFFFF, 0.9f)),
             {c.x - 3, c.y - 3, c.x + 3, c.y + 3});
    }
}

void PaintCloud(PixelBuffer& px, Vector2 c, float scale, Color colour) {
    // The shape is described in its own units around the origin and p is divided by scale to get
    // there. The distance is multiplied by scale on return so that it is again in pixels. Without
    // that, the softness of the edge would change with the size of the cloud.
    auto cloud = [=](Vector2 p) {
        const Vector2 q = (p - c) / scale;
        float d = Circle(q, {-26, 6}, 16);
        // The smooth union rounds the creases where the lobes meet, and the flat box added last
        // gives them a common base.
        d = SmoothUnion(d, Circle(q, {0, -4}, 24), 8);
        d = SmoothUnion(d, Circle(q, {28, 6}, 17), 8);
        d = SmoothUnion(d, RoundedBox(q, {0, 12}, {44, 10}, 10), 6);
        return d * scale;
    };
    // The circles reach 45 units sideways, so 64 leaves room for the blending between them. The
    // same value decides in Wrapped whether a second copy is needed.
    const float half = 64 * scale;
    Wrapped(c.x, half, [&](float dx) {
        const Area area{c.x + dx - half, c.y - 40 * scale, c.x + dx + half, c.y + 30 * scale};
        // Moves the sample point back by dx, which moves the cloud forward. The colour below needs
        // no such shift because it depends only on y.
        auto shifted = [&](Vector2 p) { return cloud(p - Vector2{dx, 0}); };
        Fill(
            px, shifted,
            [&](Vector2 p) {
                // Shades from the plain colour at 20 units above the centre to the darker one at
                // 20 units below it, so the centre itself gets an even mix.
                return Mix(colour, Shade(colour, -0.12f),
                           (p.y - (c.y - 20 * scale)) / (40 * scale));
            },
            area);
    });
}

// Returns the height of a far range as a function of x, for Curve to sample. Smaller values are
// higher in the picture, so peaks lie above base by about the amplitude. The phase shifts the
// waves sideways, which keeps the back and front ranges from running parallel. The returned
// functions copy what they use and may outlive the call.
std::function<float(float)> FarRange(const WorldLook& look, float base, float amplitude,
                                     int phase) {
    if (look.theme == Theme::Snow) {
        // Mountains: a sum of triangle waves gives sharp peaks.
        return [=](float x) {
            float h = base;
            for (auto [cycles, a] : {std::pair{3, 1.0f}, std::pair{7, 0.35f}}) {
                // A shift of one period adds the whole number of cycles, 3 or 7, to t. The next
                // line looks only at the distance to the nearest whole number, so both edges of
                // the tile agree.
                const float t = x * static_cast<float>(cycles) / kPeriod + 0.13f * phase;
                const float tri = std::fabs(2.0f * (t - std::floor(t + 0.5f)));
                // tri is 0 where t is a whole number, which gives a peak, and 1 halfway between,
                // where this wave adds nothing. If both waves peak together with base 215 and
                // amplitude 55, the height is 215 - 55 * 1.35 = 140.75.
                h -= amplitude * a * (1.0f - tri);
            }
            return h;
        };
    }
    if (look.theme == Theme::Desert) {
        // Mesas: a plateau cut off the top of a smooth range.
        const Skyline range{
            base, kPeriod, {{amplitude, 3, 0.7f * phase}, {amplitude * 0.4f, 5, 1.3f}}};
        // Since y grows downwards, max picks the lower of the two, and whatever rises above the
        // limit is cut flat. With base 215 and amplitude 55 the plateaus lie at 184.75.
        return [=](float x) { return std::max(range.Height(x), base - amplitude * 0.55f); };
    }
    // The waves run 2, 5 and 11 times across the tile. These counts must stay whole numbers for
    // the left and right edges to join.
    const Skyline range{base,
                        kPeriod,
                        {{amplitude, 2, 0.9f * phase},
                         {amplitude * 0.45f, 5, 2.1f},
                         {amplitude * 0.15f, 11, 0.4f}}};
    return [=](float x) { return range.Height(x); };
}

// Painted from back to front: clouds, back range, front range, so the hills cover any cloud that
// hangs behind them.
void PaintFar(PixelBuffer& px, const WorldLook& look) {
    ArtRandom rng(look.seed + 1);
    const int clouds = look.theme == Theme::Desert ? 3 : 5;
    for (int i = 0; i < clouds; ++i) {
        // Each cloud has a slot of its own, 204.8 pixels wide when there are five, and lands
        // within the middle 80 percent of it. This spreads the clouds across the tile while they
        // still look irregular.
        const float x = (static_cast<float>(i) + rng.Range(0.1f, 0.9f)) * kPeriod / clouds;
        const float y = rng.Range(40, 120), s = rng.Range(0.7f, 1.2f);
        PaintCloud(px, {x, y}, s, Hex(look.cloud, look.theme == Theme::Snow ? 0.5f : 0.95f));
    }
    // The front range has the larger base, 265 against 215, so it sits lower and leaves the back
    // range visible above it. Their different phases keep the outlines apart.
    const Curve back(FarRange(look, 215, 55, 1));
    const Curve front(FarRange(look, 265, 45, 2));
    Fill(
        px, [&](Vector2 p) { return back.Below(p); },
        VerticalGradient(150, Shade(Hex(look.farBack), 0.1f), 320, Hex(look.farBack)),
        back.Under());
    // Intersecting with p.y - 205 keeps only the part of the range above row 205. The valleys
    // reach down towards 215 and stay bare. The area ends at 206, one row past the cut.
    if (look.theme == Theme::Snow) {
        // Snow caps on the back range.
        Fill(px, [&](Vector2 p) { return Intersect(back.Below(p), p.y - 205); },
             Solid(Hex(0xF2F6FF, 0.9f)), {0, back.top - 2, kPeriod, 206});
    }
    Fill(
        px, [&](Vector2 p) { return front.Below(p); },
        VerticalGradient(210, Shade(Hex(look.farFront), 0.08f), 320,
                         Shade(Hex(look.farFront), -0.08f)),
        front.Under());
    // The same for the front range, with the snow line lowered to 245 because its peaks reach no
    // higher than 265 - 45 * 1.35 = 204.25.
    if (look.theme == Theme::Snow)
        Fill(px, [&](Vector2 p) { return Intersect(front.Below(p), p.y - 245); },
             Solid(Hex(0xF2F6FF, 0.85f)), {0, front.top - 2, kPeriod, 246});
}

// base is the foot of the trunk, s scales the tree and dx is the offset supplied by Wrapped.
// Offsets are subtracted because up is towards smaller y. The crown is painted after the trunk and
// covers its upper end.
void PaintRoundTree(PixelBuffer& px, const WorldLook& look, Vector2 base, float s, float dx) {
    const Vector2 b = base + Vector2{dx, 0};
    FillOutlined(px,
                 [=](Vector2 p) {
                     return RoundedBox(p, b - Vector2{0, 14 * s}, {4 * s, 15 * s}, 2 * s);
                 },
                 Solid(Hex(0x7A4E2C)), Hex(0x4A2E18), 1.5f,
                 {b.x - 8 * s, b.y - 32 * s, b.x + 8 * s, b.y + 4});
    // One large circle on top and two smaller ones at the sides, blended into a single outline.
    // The top is 60 * s above the foot, inside the 70 * s that the painted area allows.
    auto crown = [=](Vector2 p) {
        float d = Circle(p, b - Vector2{0, 42 * s}, 18 * s);
        d = SmoothUnion(d, Circle(p, b - Vector2{-12 * s, 30 * s}, 13 * s), 5);
        d = SmoothUnion(d, Circle(p, b - Vector2{12 * s, 30 * s}, 13 * s), 5);
        return d;
    };
    FillOutlined(px, crown,
                 [=](Vector2 p) {
                     // The light spot lies up and to the left of the crown's middle, and the
                     // colour falls back to the plain detail tone 30 * s away from it.
                     return Mix(Shade(Hex(look.detail), 0.25f), Hex(look.detail),
                                (p - (b - Vector2{8 * s, 52 * s})).magnitude() / (30 * s));
                 },
                 Hex(look.detailDark), 2.0f, {b.x - 40 * s, b.y - 70 * s, b.x + 40 * s, b.y});
}

void PaintCactus(PixelBuffer& px, const WorldLook& look, Vector2 base, float s, float dx) {
    const Vector2 b = base + Vector2{dx, 0};
    // A trunk with two arms, each made of a level capsule and an upright one that share their
    // elbow point. Subtracting -14 * s puts the first arm on the right, and the second, higher one
    // is on the left. Being one shape, they get a single outline with no lines across the joints.
    auto cactus = [=](Vector2 p) {
        float d = Capsule(p, b, b - Vector2{0, 46 * s}, 7 * s);
        d = Union(d, Capsule(p, b - Vector2{0, 18 * s}, b - Vector2{-14 * s, 18 * s}, 5 * s));
        d = Union(d, Capsule(p, b - Vector2{-14 * s, 18 * s}, b - Vector2{-14 * s, 32 * s}, 5 * s));
        d = Union(d, Capsule(p, b - Vector2{0, 26 * s}, b - Vector2{12 * s, 26 * s}, 4.5f * s));
        d = Union(d,
                  Capsule(p, b - Vector2{12 * s, 26 * s}, b - Vector2{12 * s, 38 * s}, 4.5f * s));
        return d;
    };
    FillOutlined(px, cactus,
                 [=](Vector2 p) {
                     // A hard split just left of the middle: the left side is lighter, as if lit
                     // from there.
                     return p.x < b.x - 1 ? Shade(Hex(look.detail), 0.15f) : Hex(look.detail);
                 },
                 Hex(look.detailDark), 2.0f,
                 {b.x - 30 * s, b.y - 64 * s, b.x + 30 * s, b.y + 8 * s});
}

void PaintPine(PixelBuffer& px, const WorldLook& look, Vector2 base, float s, float dx) {
    const Vector2 b = base + Vector2{dx, 0};
    FillOutlined(px,
                 [=](Vector2 p) {
                     return RoundedBox(p, b - Vector2{0, 6 * s}, {3.5f * s, 8 * s}, 1);
                 },
                 Solid(Hex(0x5A3A24)), Hex(0x2A1A10), 1.2f,
                 {b.x - 8 * s, b.y - 18 * s, b.x + 8 * s, b.y + 4});
    // Tiers are painted from the bottom up, so each one covers the tip of the tier below.
    for (int tier = 0; tier < 3; ++tier) {
        // With s = 1 the lower edges lie 12, 26 and 40 above the foot and the half widths are 22,
        // 17 and 12. Each tier is 26 high, more than the step of 14, so neighbours overlap by 12
        // and leave no gap.
        const float y = b.y - (12 + 14 * tier) * s, w = (22 - 5 * tier) * s, h = 26 * s;
        const std::array<Vector2, 3> tri = {Vector2{b.x - w, y}, Vector2{b.x, y - h},
                                            Vector2{b.x + w, y}};
        // Subtracting 1 from the distance grows the triangle by a pixel on all sides, which also
        // rounds its corners. The snow strip below uses the same expression so that both shapes
        // have the same edge.
        FillOutlined(
            px, [&](Vector2 p) { return Polygon(p, tri) - 1.0f; },
            [=](Vector2 p) {
                return p.x < b.x ? Shade(Hex(look.detail), 0.12f) : Hex(look.detail);
            },
            Hex(look.detailDark), 1.8f, {b.x - w - 4, y - h - 4, b.x + w + 4, y + 4});
        // Snow along the tier's lower edge.
        Fill(px, [&](Vector2 p) { return Intersect(Polygon(p, tri) - 1.0f, (y - 5 * s) - p.y); },
             Solid(Hex(0xF6FAFF, 0.95f)), {b.x - w - 4, y - 8 * s, b.x + w + 4, y + 4});
    }
}

void PaintNear(PixelBuffer& px, const WorldLook& look) {
    // The cycle counts 2, 3 and 7 are whole, so the hill line joins at the edges. The same skyline
    // places the plants and later fills the hill, which keeps them together.
    const Skyline hills{150, kPeriod, {{28, 2, 0.3f}, {14, 3, 1.9f}, {6, 7, 0.8f}}};
    ArtRandom rng(look.seed + 2);
    // Details stand on the hills, drawn before the hill so their feet are hidden.
    for (int i = 0; i < 7; ++i) {
        // Seven slots of about 146 pixels, each shifted by up to 30 either way, keep neighbouring
        // plants at least 86 pixels apart.
        const float x = (static_cast<float>(i) + 0.5f) * kPeriod / 7 + rng.Range(-30, 30);
        const float s = rng.Range(0.8f, 1.15f);
        // The foot is 10 rows below the hill line at this x, so it remains covered where the
        // ground slopes away beside it.
        const Vector2 base{x, hills.Height(x) + 10};
        // 50 * s is wider than the area that any of the three plants paints to a side. All random
        // values are drawn before this call, so the copy on the other edge is identical.
        Wrapped(x, 50 * s, [&](float dx) {
            if (look.theme == Theme::Meadow)
                PaintRoundTree(px, look, base, s, dx);
            else if (look.theme == Theme::Desert)
                PaintCactus(px, look, base, s, dx);
            else
                PaintPine(px, look, base, s, dx);
        });
    }
    // Sampled only now, after the plants, and then used for both the hill and its rim.
    const Curve curve = CurveOf(hills);
    Fill(
        px, [&](Vector2 p) { return curve.Below(p); },
        VerticalGradient(110, Hex(look.nearTop), 256, Hex(look.nearBottom)), curve.Under());
    // A light rim along the hill tops.
    Fill(
        px, [&](Vector2 p) { return std::fabs(curve.Below(p) + 2.5f) - 1.5f; },
        Solid(Shade(Hex(look.nearTop), 0.3f)), curve.Near(6));
}

/// Rows of the ground strip kept as its top border: the wavy edge and the top band. Below
/// them the body repeats when the strip is drawn taller than the sprite.
constexpr int kGroundBorder = 44;

void PaintGround(PixelBuffer& px, const WorldLook& look) {
    // The waves of 3 and 1.5 around row 22 keep the edge between rows 17.5 and 26.5, well inside
    // the border. Their 16 and 41 cycles join at the tile's edges.
    const Curve edge = CurveOf({22, kPeriod, {{3, 16, 0.0f}, {1.5f, 41, 1.0f}}});
    const Color body = Hex(look.groundBody);
    // The body is one flat colour so its repeats join; only the top fades into it.
    Fill(
        px, [&](Vector2 p) { return edge.Below(p); },
        VerticalGradient(16, Shade(body, 0.1f), kGroundBorder, body), edge.Under());
    // Top band: grass, sand crest or snow.
    Fill(px, [&](Vector2 p) { return Intersect(edge.Below(p), p.y - (edge.At(p.x) + 12)); },
         VerticalGradient(14, Shade(Hex(look.groundTop), 0.15f), 40, Hex(look.groundTop)),
         {0, edge.top - 2, kPeriod, edge.bottom + 14});
    // The absolute distance to a line minus 1.2 gives a stroke about 2.4 rows thick, centred where
    // the top band ends. Its lowest point is near 26.5 + 12.5 + 1.2 = 40.2, above row 44, so it
    // stays out of the repeating body.
    Fill(px, [&](Vector2 p) { return std::fabs(p.y - (edge.At(p.x) + 12.5f)) - 1.2f; },
         Solid(Hex(look.groundLine)), {0, edge.top + 9, kPeriod, edge.bottom + 16});
    // Pebbles in the body, each drawn again one body-height away where it crosses the edge of
    // the repeating part, so repeats join in both directions.
    const float repeat = static_cast<float>(kGroundHeight - kGroundBorder);
    ArtRandom rng(look.seed + 3);
    for (int i = 0; i < 90; ++i) {
        // Centres lie anywhere in the repeating part, rows 44 to 256, so some pebbles cross its
        // upper or lower edge and need the copies made below.
        const Vector2 c{rng.Range(0, kPeriod), rng.Range(kGroundBorder, kGroundHeight)};
        const Vector2 r{rng.Range(2.0f, 5.0f), rng.Range(1.5f, 3.2f)};
        const Color pebble = Shade(body, rng.Range(-0.18f, -0.06f));
        // The body is 212 rows high. A pebble at row 46 with a vertical radius of 3 spans 43 to
        // 49, and its copy at 258 begins at 255. The copy supplies at the bottom what is cut off
        // at the top, and the repeats meet there.
        for (float dy : {0.0f, -repeat, repeat}) {
            const Vector2 at = c + Vector2{0, dy};
            // Drops copies that lie wholly outside the body, such as the one at row -166 in that
            // example.
            if (at.y + r.y < kGroundBorder || at.y - r.y > kGroundHeight)
                continue;
            // The extra pixel allows for the soft edge, which can cross the border even when the
            // ellipse itself does not.
            Wrapped(at.x, r.x + 1, [&](float dx) {
                const Vector2 p0 = at + Vector2{dx, 0};
                // Intersecting with kGroundBorder - p.y removes whatever rises above row 44,
                // because the border is drawn once and must not hold half pebbles.
                Fill(px,
                     [&](Vector2 p) { return Intersect(Ellipse(p, p0, r), kGroundBorder - p.y); },
                     Solid(pebble),
                     {p0.x - r.x - 1, p0.y - r.y - 1, p0.x + r.x + 1, p0.y + r.y + 1});
            });
        }
    }
}

// Registers the four layers of one world and passes ids on to Add each time. Painting is deferred:
// only the paint functions are stored here, and each captures its own copy of look, so none
// depends on this function's local variable.
void RegisterWorld(SpriteLibrary& library, std::vector<std::string>& ids, std::string_view world) {
    const WorldLook look = LookOf(world);
    Add(library, ids,
        {.id = SpriteIds::Background(world, SpriteIds::kBackgroundSky),
         .width = kSkyWidth,
         .height = kSkyHeight,
         .paint = [look](PixelBuffer& px) { PaintSky(px, look); }});
    Add(library, ids,
        {.id = SpriteIds::Background(world, SpriteIds::kBackgroundFar),
         .width = kLayerWidth,
         .height = kFarHeight,
         .pivot = {kLayerWidth * 0.5f, 0},
         .paint = [look](PixelBuffer& px) { PaintFar(px, look); }});
    Add(library, ids,
        {.id = SpriteIds::Background(world, SpriteIds::kBackgroundNear),
         .width = kLayerWidth,
         .height = kNearHeight,
         .pivot = {kLayerWidth * 0.5f, 0},
         .paint = [look](PixelBuffer& px) { PaintNear(px, look); }});
    // The border uses the same kGroundBorder as PaintGround, where the fade ends and the pebbles
    // begin. The two must change together, or the part that repeats would include some of the top
    // edge.
    Add(library, ids,
        {.id = SpriteIds::Background(world, SpriteIds::kBackgroundGround),
         .width = kLayerWidth,
         .height = kGroundHeight,
         .pivot = {kLayerWidth * 0.5f, 0},
         .border = {0, 0, 0, kGroundBorder},
         .paint = [look](PixelBuffer& px) { PaintGround(px, look); }});
}

}  // namespace

// Runs once over the known worlds. A world added to kWorlds gets its four sprites here without
// further changes, in the meadow look until LookOf has a case for it.
void RegisterBackgrounds(SpriteLibrary& library, std::vector<std::string>& ids) {
    for (std::string_view world : SpriteIds::kWorlds) RegisterWorld(library, ids, world);
}

}  // namespace tovrin::art

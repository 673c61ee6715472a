/*
 * Gathers the basic sprites and the game's own art groups into one id list, and draws chosen
 * sprites onto a contact sheet. RegisterAll and AllIds run the same registration pass, one on the
 * caller's library and one on a scratch library, so the count and the list agree. PaintSheet lays
 * the checkerboard first, then has BlitScaled blend each shrunken sprite over it.
 */
#include "art/ProceduralArt.h"

#include <algorithm>
#include <cmath>

#include "art/ArtKitInternal.h"
#include "engine/render/BasicSprites.h"

namespace tovrin {

namespace {

std::vector<std::string> RegisterEverything(engine::SpriteLibrary& library) {
    std::vector<std::string> ids = engine::BasicSprites::Register(library);
    art::RegisterBirds(library, ids);
    art::RegisterLevelItems(library, ids);
    art::RegisterEffects(library, ids);
    art::RegisterBackgrounds(library, ids);
    art::RegisterUi(library, ids);
    return ids;
}

/// Box-filtered copy of `source` scaled by `scale` (<= 1) with its top-left at (left, top).
void BlitScaled(engine::PixelBuffer& sheet, const engine::PixelBuffer& source, int left, int top,
                float scale) {
    // A very thin sprite still gets one pixel: a height of 1 at scale 0.25 rounds to 0 and is
    // raised to 1.
    const int w = std::max(1, static_cast<int>(std::lround(source.width() * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(source.height() * scale)));
    const float step = 1.0f / scale;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int sx0 = static_cast<int>(x * step), sy0 = static_cast<int>(y * step);
            // The box holds at least one source pixel. At scale 0.5 the step is 2, so x = 3
            // averages source columns 6 and 7.
            const int sx1 = std::max(sx0 + 1, static_cast<int>((x + 1) * step));
            const int sy1 = std::max(sy0 + 1, static_cast<int>((y + 1) * step));
            float r = 0, g = 0, b = 0, a = 0;
            int n = 0;
            for (int sy = sy0; sy < sy1; ++sy) {
                for (int sx = sx0; sx < sx1; ++sx) {
                    engine::Color c = source.At(sx, sy).ToColor();
                    // Colour is weighted by alpha so that clear pixels don't tint the edges.
                    r += c.r * c.a;
                    g += c.g * c.a;
                    b += c.b * c.a;
                    a += c.a;
                    ++n;
                }
            }
            // A fully clear box adds nothing, and its alpha sum of 0 can't be a divisor.
            if (a <= 0.0f)
                continue;
            // Colour is divided by the alpha sum but alpha by the pixel count: one opaque red
            // pixel and three clear ones give pure red at alpha 0.25.
            sheet.Blend(left + x, top + y, {r / a, g / a, b / a, a / static_cast<float>(n)});
        }
    }
}

}  // namespace

int ProceduralArt::RegisterAll(engine::SpriteLibrary& library) {
    return static_cast<int>(RegisterEverything(library).size());
}

std::vector<std::string> ProceduralArt::AllIds() {
    engine::SpriteLibrary scratch;
    return RegisterEverything(scratch);
}

engine::PixelBuffer ProceduralArt::PaintSheet(engine::SpriteLibrary& library,
                                              const std::vector<std::string>& ids, int cell,
                                              int columns) {
    columns = std::max(columns, 1);
    // Rounds up, so 17 ids in 8 columns take (17 + 7) / 8 = 3 rows.
    const int rows = (static_cast<int>(ids.size()) + columns - 1) / columns;
    engine::PixelBuffer sheet(cell * columns, cell * std::max(rows, 1));
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x)
            sheet.Set(x, y,
                      ((x / 16 + y / 16) % 2) ? engine::Rgba8{200, 200, 205, 255}
                                              : engine::Rgba8{235, 235, 240, 255});
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const engine::PixelBuffer* pixels = library.Pixels(ids[i]);
        // A skipped id leaves its cell bare, since positions come from the index.
        if (!pixels || pixels->empty())
            continue;
        // Leaves 4 pixels free on each side. With 160-pixel cells, a 192×96 sprite scales by
        // 152/192 to 152×76 and sits 4 pixels in and 42 down.
        const float fit = static_cast<float>(cell - 8) /
                          static_cast<float>(std::max(pixels->width(), pixels->height()));
        // Sprites smaller than the cell keep their own size.
        const float scale = std::min(1.0f, fit);
        const int col = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
        const int w = static_cast<int>(std::lround(pixels->width() * scale));
        const int h = static_cast<int>(std::lround(pixels->height() * scale));
        BlitScaled(sheet, *pixels, col * cell + (cell - w) / 2, row * cell + (cell - h) / 2, scale);
    }
    return sheet;
}

}  // namespace tovrin

/*
 * Draws text as textured quads. SDL_ttf renders a label once in white, the texture is cached under
 * all that shapes its pixels, and the colour is applied as a tint while drawing, so a colour
 * change needs no new rendering. Draw places the plain label in its box, then lays the blurred and
 * outlined copies beneath it, lined up through their margins. Fonts open on first use and stay
 * open until destruction. EndFrame advances the frame count and drops labels that have gone
 * unused; without it the cache would only grow.
 */
#include "engine/render/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/GeometryBatch.h"
#include "engine/render/SurfaceConvertInternal.h"
#include "engine/render/TextureMarksInternal.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

/// Font ids and their files under the assets folder: a name table for the whole process, like
/// type names, never run state.
std::map<std::string, std::string, std::less<>>& FontPaths() {
    // Built on the first call, so fonts can be registered before a TextRenderer exists. The empty
    // id is the default font: FontFile falls back to it and reads it with at(""), so that entry
    // has to stay.
    static std::map<std::string, std::string, std::less<>> paths = {
        {"", "fonts/DejaVuSans-Bold.ttf"},
        {"bold", "fonts/DejaVuSans-Bold.ttf"},
        {"regular", "fonts/DejaVuSans.ttf"},
    };
    return paths;
}

/// Where a font is looked for when the game's own default font is missing.
constexpr const char* kSystemFonts[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};

/// 0 left, 1 centre, 2 right; and 0 top, 1 middle, 2 bottom.
int Column(TextAnchor anchor) {
    // Relies on the anchors counting left to right, then top to bottom: value 5 is column 2, row
    // 1, the middle right.
    return static_cast<int>(anchor) % 3;
}
int Row(TextAnchor anchor) {
    return static_cast<int>(anchor) / 3;
}

/// One pass of a box blur of `radius` along rows (step 1) or columns (step = width).
void BoxBlur(std::vector<int>& alpha, int width, int height, int radius, bool alongRows) {
    // The results overwrite alpha while the moving window still needs the old values, hence the
    // copy.
    const std::vector<int> source = alpha;
    const int lines = alongRows ? height : width, length = alongRows ? width : height;
    const int step = alongRows ? 1 : width;
    const int span = 2 * radius + 1;
    for (int line = 0; line < lines; ++line) {
        const int first = alongRows ? line * width : line;
        // Sum of the window around the line's first pixel. Pixels beyond the ends count as 0 while
        // the divisor stays the full span, so alpha thins out towards the edges.
        int sum = 0;
        for (int i = -radius; i <= radius; ++i)
            if (i >= 0 && i < length)
                sum += source[static_cast<std::size_t>(first + i * step)];
        for (int i = 0; i < length; ++i) {
            alpha[static_cast<std::size_t>(first + i * step)] = sum / span;
            const int leaving = i - radius, entering = i + radius + 1;
            if (leaving >= 0)
                sum -= source[static_cast<std::size_t>(first + leaving * step)];
            if (entering < length)
                sum += source[static_cast<std::size_t>(first + entering * step)];
        }
    }
}

/// A white copy of a white text surface with `radius` pixels of margin and its alpha blurred
/// (two box passes each way, close to a Gaussian of that radius); nullptr on failure.
SDL_Surface* BlurredCopy(SDL_Surface& text, int radius) {
    // Brings the surface to 32 bits a pixel with alpha in the top byte, which the shift by 24
    // below depends on.
    SDL_Surface* source = SDL_ConvertSurfaceFormat(&text, kRenderPixelFormat, 0);
    if (!source)
        return nullptr;
    const int width = source->w + 2 * radius, height = source->h + 2 * radius;
    std::vector<int> alpha(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    SDL_LockSurface(source);
    for (int y = 0; y < source->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(source->pixels) +
                                            static_cast<std::ptrdiff_t>(y) * source->pitch);
        for (int x = 0; x < source->w; ++x)
            alpha[static_cast<std::size_t>((y + radius) * width + x + radius)] =
                static_cast<int>(row[x] >> 24);
    }
    SDL_UnlockSurface(source);
    SDL_FreeSurface(source);
    // Two passes of half the radius spread alpha about as far as the margin: radius 6 gives passes
    // of 3, reaching 6 pixels. The minimum of 1 keeps a radius of 1 from blurring nothing.
    const int passRadius = std::max(1, radius / 2);
    for (int pass = 0; pass < 2; ++pass) {
        BoxBlur(alpha, width, height, passRadius, true);
        BoxBlur(alpha, width, height, passRadius, false);
    }
    SDL_Surface* result = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kRenderPixelFormat);
    if (!result)
        return nullptr;
    SDL_LockSurface(result);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(result->pixels) +
                                              static_cast<std::ptrdiff_t>(y) * result->pitch);
        // Clear pixels are white too, so linear filtering mixes no dark fringe into the soft edge
        // and the tint alone sets the colour.
        for (int x = 0; x < width; ++x)
            row[x] = (static_cast<Uint32>(alpha[static_cast<std::size_t>(y * width + x)]) << 24) |
                     0x00ffffffu;
    }
    SDL_UnlockSurface(result);
    return result;
}

}  // namespace

TextRenderer::TextRenderer(SDL_Renderer* renderer, GeometryBatch& batch)
    : renderer_(renderer), batch_(batch) {}

// The SDL renderer must still exist here, since destroying it frees its textures as well. Fonts
// have to be closed before TTF_Quit; the null entries are fonts that failed to open.
TextRenderer::~TextRenderer() {
    for (auto& [key, label] : textures_) SDL_DestroyTexture(label.texture);
    for (auto& [key, font] : fonts_)
        if (font)
            TTF_CloseFont(font);
    if (ttfReady_)
        TTF_Quit();
}

void TextRenderer::RegisterFont(std::string_view id, std::string_view assetPath) {
    // Replaces an earlier path for the same id, but a renderer that has already resolved the id
    // keeps its answer in fontFiles_. Register fonts before their first label is drawn.
    FontPaths()[std::string(id)] = std::string(assetPath);
}

TTF_Font* TextRenderer::Font(std::string_view id, int pixelSize, int outline) {
    // The outline is a setting of the open font itself, so each width gets its own: id "bold" at
    // size 24 with outline 2 is "bold@24+2". Sharing one would put the outline on plain labels
    // too.
    const std::string key =
        std::string(id) + "@" + std::to_string(pixelSize) + "+" + std::to_string(outline);
    auto it = fonts_.find(key);
    if (it != fonts_.end())
        return it->second;
    if (!ttfReady_) {
        if (TTF_Init() != 0) {
            Log::Error(std::string("Render> SDL_ttf did not start: ") + TTF_GetError());
            // The failure is stored as a null font, so the same request is not tried and logged
            // again at each draw.
            return fonts_[key] = nullptr;
        }
        ttfReady_ = true;
    }
    const std::string& file = FontFile(id);
    TTF_Font* font = file.empty() ? nullptr : TTF_OpenFont(file.c_str(), pixelSize);
    if (font && outline > 0)
        TTF_SetFontOutline(font, outline);
    // An empty file name means FontFile has already logged that no font was found.
    if (!font && !file.empty())
        Log::Error("Render> cannot open the font " + file + " at size " +
                   std::to_string(pixelSize) + ": " + TTF_GetError());
    return fonts_[key] = font;
}

const std::string& TextRenderer::FontFile(std::string_view id) {
    auto known = fontFiles_.find(id);
    if (known != fontFiles_.end())
        return known->second;
    std::string file;
    const auto path = FontPaths().find(id);
    if (path != FontPaths().end())
        if (auto found = Resources::Find(path->second))
            file = found->string();
    // The recursion goes one level deep, because the empty id takes the other branch.
    if (file.empty() && !id.empty()) {
        // A label in a missing font is still worth reading: draw it in the default font.
        file = FontFile("");
        Log::Warning("Render> no font '" + std::string(id) + "'" +
                     (path != FontPaths().end() ? " (" + path->second + " is missing)" : "") +
                     "; its labels use the default font");
    } else if (file.empty()) {
        for (const char* system : kSystemFonts)
            if (std::filesystem::is_regular_file(system)) {
                file = system;
                break;
            }
        if (!file.empty())
            Log::Warning("Render> the game's font " + FontPaths().at("") +
                         " is missing; labels use " + file);
        else
            Log::Error("Render> no font found (the game's " + FontPaths().at("") +
                       " is missing, and no system DejaVu font): labels are not drawn");
    }
    // An empty result is kept as well, so the disk search and its messages happen once for an id.
    return fontFiles_[std::string(id)] = file;
}

SDL_Surface* TextRenderer::RenderShape(std::string_view text, std::string_view font, int pixelSize,
                                       int wrapWidth, int horizontalAlign, Shape shape) {
    TTF_Font* ttf = Font(font, pixelSize, shape.outline);
    if (!ttf)
        return nullptr;
    // Alignment is also a setting of the shared font, and the last label may have left a different
    // one, so it is set before each rendering.
    TTF_SetFontWrappedAlign(ttf, horizontalAlign == 0   ? TTF_WRAPPED_ALIGN_LEFT
                                 : horizontalAlign == 1 ? TTF_WRAPPED_ALIGN_CENTER
                                                        : TTF_WRAPPED_ALIGN_RIGHT);
    // SDL_ttf needs a zero-terminated string, which a string_view does not promise.
    const std::string owned(text);
    // An outlined line is 2 × outline wider: wrap it where the plain text wraps.
    const int wrap = wrapWidth > 0 ? wrapWidth + 2 * shape.outline : 0;
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(
        ttf, owned.c_str(), SDL_Color{255, 255, 255, 255}, static_cast<Uint32>(wrap));
    if (!surface || shape.blur <= 0)
        return surface;
    SDL_Surface* blurred = BlurredCopy(*surface, shape.blur);
    SDL_FreeSurface(surface);
    return blurred;
}

TextRenderer::Label* TextRenderer::Find(std::string_view text, std::string_view font, int pixelSize,
                                        int wrapWidth, int horizontalAlign, Shape shape) {
    // Holds each input that changes the pixels; the tint is not one of them. The separators keep
    // neighbouring numbers apart: without them, size 12 with wrap 0 and size 1 with wrap 20 would
    // both read "120".
    std::string key = std::string(font) + "\x1f" + std::to_string(pixelSize) + "\x1f" +
                      std::to_string(wrapWidth) + "\x1f" + std::to_string(horizontalAlign) +
                      "\x1f" + std::to_string(shape.outline) + "\x1f" + std::to_string(shape.blur) +
                      "\x1f" + std::string(text);
    auto it = textures_.find(key);
    if (it != textures_.end()) {
        // Marks the label as used in this frame, which keeps EndFrame from dropping it.
        it->second.lastFrame = frame_;
        return &it->second;
    }
    SDL_Surface* surface = RenderShape(text, font, pixelSize, wrapWidth, horizontalAlign, shape);
    if (!surface)
        return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    // The outline and the blur each widen the image on all sides: outline 2 and blur 6 put the
    // plain text's corner at (8, 8). Draw subtracts this origin to line the copies up.
    const int margin = shape.outline + shape.blur;
    Label label{texture, surface->w, surface->h, margin, margin, frame_};
    SDL_FreeSurface(surface);
    if (!texture)
        return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    MarkTexture(texture, false);  // drawn tinted: the software renderer keeps a tinted copy
    return &(textures_[std::move(key)] = label);
}

void TextRenderer::DrawLabel(const Label& label, float left, float top, Color tint) {
    const float w = static_cast<float>(label.width), h = static_cast<float>(label.height);
    // Whole pixels keep glyphs crisp.
    const float l = std::round(left), t = std::round(top);
    const QuadCorner corners[4] = {
        {{l, t}, {0, 0}}, {{l + w, t}, {1, 0}}, {{l + w, t + h}, {1, 1}}, {{l, t + h}, {0, 1}}};
    batch_.Quad(label.texture, corners, tint);
}

bool TextRenderer::Draw(std::string_view text, std::string_view font, int pixelSize,
                        TextAnchor alignment, float x, float y, float width, float height,
                        Color tint) {
    return Draw(text, font, pixelSize, alignment, x, y, width, height, tint, TextShade{});
}

bool TextRenderer::Draw(std::string_view text, std::string_view font, int pixelSize,
                        TextAnchor alignment, float x, float y, float width, float height,
                        Color tint, const TextShade& shade) {
    if (text.empty())
        return false;
    const bool outline = shade.outline > 0 && shade.outlineColor.a > 0.0f;
    const bool underlay = shade.underlayColor.a > 0.0f;
    // A fully transparent fill still goes on when a visible outline or underlay remains to be
    // drawn.
    if (tint.a <= 0.0f && !outline && !underlay)
        return false;
    pixelSize = std::clamp(pixelSize, 1, 512);
    // A width below one pixel gives 0, which turns wrapping off; the text then breaks only at its
    // own newlines.
    const int wrap = std::max(0, static_cast<int>(width));
    const int column = Column(alignment);
    // This pointer is used again after the Find calls below, which may insert labels, so textures_
    // must be a container whose elements stay in place on insertion, as in std::map.
    const Label* label = Find(text, font, pixelSize, wrap, column, Shape{});
    if (!label)
        return false;
    const float w = static_cast<float>(label->width), h = static_cast<float>(label->height);
    // The column picks none, half or all of the free space: a label 80 wide in a box of 200 moves
    // by 0, 60 or 120. One 260 wide and centred moves by -30, overhanging both sides equally.
    const float left = std::round(x + (width - w) * 0.5f * static_cast<float>(column));
    const float top = std::round(y + (height - h) * 0.5f * static_cast<float>(Row(alignment)));
    // Zero without a visible outline, so the underlay follows the plain letters; otherwise it
    // takes the outline's width and matches the outlined shape.
    const int outlineWidth = outline ? std::min(shade.outline, 64) : 0;
    // Drawn first to lie beneath the rest. With an origin of 8 and left at 100, the copy starts at
    // 92, so its letters fall exactly under the plain ones before the offset is added.
    if (underlay) {
        const Shape shape{outlineWidth, std::clamp(shade.softness, 0, 64)};
        if (const Label* shadow = Find(text, font, pixelSize, wrap, column, shape))
            DrawLabel(*shadow, left - static_cast<float>(shadow->originX) + shade.underlayOffset.x,
                      top - static_cast<float>(shadow->originY) + shade.underlayOffset.y,
                      shade.underlayColor);
    }
    if (outline) {
        if (const Label* ring = Find(text, font, pixelSize, wrap, column, {outlineWidth, 0}))
            DrawLabel(*ring, left - static_cast<float>(ring->originX),
                      top - static_cast<float>(ring->originY), shade.outlineColor);
    }
    // The fill comes last, covering whatever part of the outline copy reaches under the letters.
    DrawLabel(*label, left, top, tint);
    return true;
}

void TextRenderer::EndFrame() {
    ++frame_;
    for (auto it = textures_.begin(); it != textures_.end();) {
        // A label drawn in the frame just ended has age 1 here. The texture is destroyed before
        // its entry is erased, as the entry holds the handle; erase returns the next element, so
        // only the other branch advances.
        if (frame_ - it->second.lastFrame > kKeepFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine

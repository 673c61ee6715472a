#include "engine/render/TextureCache.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SurfaceConvertInternal.h"
#include "engine/render/TextureMarksInternal.h"

namespace engine {

namespace {

/// Gives fully transparent pixels the average colour of their visible neighbours (alpha
/// stays 0), two pixels deep.
PixelBuffer BleedColour(const PixelBuffer& source) {
    PixelBuffer result = source;
    for (int pass = 0; pass < 2; ++pass) {
        const PixelBuffer before = result;
        for (int y = 0; y < before.height(); ++y) {
            for (int x = 0; x < before.width(); ++x) {
                const Rgba8 p = before.At(x, y);
                if (p.a != 0 || (p.r | p.g | p.b) != 0)
                    continue;
                int r = 0, g = 0, b = 0, n = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const Rgba8 q = before.At(x + dx, y + dy);
                        if (q.a == 0 && (q.r | q.g | q.b) == 0)
                            continue;
                        r += q.r;
                        g += q.g;
                        b += q.b;
                        ++n;
                    }
                }
                if (n > 0)
                    result.Set(x, y,
                               {static_cast<std::uint8_t>(r / n), static_cast<std::uint8_t>(g / n),
                                static_cast<std::uint8_t>(b / n), 0});
            }
        }
    }
    return result;
}

/// Luminance in place of colour, a little lifted so a grey icon stays readable.
PixelBuffer Grayscale(const PixelBuffer& source) {
    PixelBuffer result = source;
    for (Rgba8& p : result.pixels()) {
        const float y = 0.299f * p.r + 0.587f * p.g + 0.114f * p.b;
        const auto grey = static_cast<std::uint8_t>(std::min(255.0f, 40.0f + y * 0.8f));
        p = {grey, grey, grey, p.a};
    }
    return result;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, SpriteLibrary& library)
    : renderer_(renderer), library_(library) {}

TextureCache::~TextureCache() {
    Clear();
}

SDL_Texture* TextureCache::Upload(SDL_Renderer* renderer, const PixelBuffer& pixels) {
    if (pixels.empty())
        return nullptr;
    SDL_Surface* rgba = PixelsToSurface(BleedColour(pixels));
    if (!rgba)
        return nullptr;
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rgba, kRenderPixelFormat, 0);
    SDL_FreeSurface(rgba);
    if (!surface)
        return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    if (!texture) {
        Log::Error(std::string("Render> cannot upload a texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    const bool opaque = std::all_of(pixels.pixels().begin(), pixels.pixels().end(),
                                    [](const Rgba8& p) { return p.a == 255; });
    MarkTexture(texture, opaque);
    return texture;
}

TextureCache::Found TextureCache::Get(std::string_view id) {
    return Lookup(id, false);
}

TextureCache::Found TextureCache::GetGrayscale(std::string_view id) {
    return Lookup(id, true);
}

TextureCache::Found TextureCache::Lookup(std::string_view id, bool grayscale) {
    const SpriteInfo* info = library_.Find(id);
    if (!info)
        return {};
    // Grey variants live under a key no sprite id can take.
    const std::string key = grayscale ? std::string(id) + "\x1fgray" : std::string(id);
    auto it = textures_.find(key);
    if (it != textures_.end() && it->second.version == info->version)
        return {it->second.texture, it->second.texture ? info : nullptr};
    if (it == textures_.end())
        it = textures_.emplace(key, Entry{}).first;
    if (it->second.texture)
        SDL_DestroyTexture(it->second.texture);
    SDL_Texture* texture = nullptr;
    if (const PixelBuffer* pixels = library_.Pixels(id)) {
        texture = grayscale ? Upload(renderer_, Grayscale(*pixels)) : Upload(renderer_, *pixels);
    }
    it->second = {texture, info->version};
    return {texture, texture ? info : nullptr};
}

void TextureCache::Clear() {
    for (auto& [id, entry] : textures_)
        if (entry.texture)
            SDL_DestroyTexture(entry.texture);
    textures_.clear();
}

}  // namespace engine

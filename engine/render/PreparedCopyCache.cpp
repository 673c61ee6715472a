#include "engine/render/PreparedCopyCache.h"

#include "engine/render/TextureMarksInternal.h"

namespace engine {

namespace {

std::uint32_t Packed(SDL_Color c) {
    return (static_cast<std::uint32_t>(c.r) << 24) | (static_cast<std::uint32_t>(c.g) << 16) |
           (static_cast<std::uint32_t>(c.b) << 8) | c.a;
}

/// A texture's blend mode and tint, put back when the object goes.
class SavedTextureState {
  public:
    explicit SavedTextureState(SDL_Texture* texture) : texture_(texture) {
        SDL_GetTextureBlendMode(texture, &blend_);
        SDL_GetTextureColorMod(texture, &r_, &g_, &b_);
        SDL_GetTextureAlphaMod(texture, &a_);
    }
    ~SavedTextureState() {
        SDL_SetTextureBlendMode(texture_, blend_);
        SDL_SetTextureColorMod(texture_, r_, g_, b_);
        SDL_SetTextureAlphaMod(texture_, a_);
    }
    SavedTextureState(const SavedTextureState&) = delete;
    SavedTextureState& operator=(const SavedTextureState&) = delete;

  private:
    SDL_Texture* texture_;
    SDL_BlendMode blend_ = SDL_BLENDMODE_BLEND;
    Uint8 r_ = 255, g_ = 255, b_ = 255, a_ = 255;
};

}  // namespace

PreparedCopyCache::PreparedCopyCache(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info;
    active_ = renderer && SDL_GetRendererInfo(renderer, &info) == 0 &&
              (info.flags & SDL_RENDERER_SOFTWARE) != 0 &&
              (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
}

PreparedCopyCache::~PreparedCopyCache() {
    for (auto& [key, entry] : entries_)
        if (entry.copy)
            SDL_DestroyTexture(entry.copy);
}

SDL_Texture* PreparedCopyCache::Find(SDL_Texture* texture, const SDL_Rect& source, int width,
                                     int height, SDL_Color tint) {
    const std::uint64_t serial = TextureSerial(texture);
    const bool scaled = width != source.w || height != source.h;
    const bool tinted = Packed(tint) != 0xffffffffu;
    if (!active_ || serial == 0 || width <= 0 || height <= 0 || (!scaled && !tinted))
        return nullptr;
    const Key key{serial, source.x, source.y, source.w, source.h, width, height, Packed(tint)};
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        entries_.emplace(key, Entry{nullptr, frame_, 0});  // seen once: no copy yet
        return nullptr;
    }
    Entry& entry = it->second;
    const bool seenLastFrame = entry.lastFrame >= frame_ - 1;
    entry.lastFrame = frame_;
    if (!entry.copy && seenLastFrame) {
        const std::int64_t pixels = static_cast<std::int64_t>(width) * height;
        if (pixels_ + pixels <= kMaxPixels) {
            entry.copy = Prepare(texture, source, width, height, tint);
            entry.pixels = entry.copy ? pixels : 0;
            pixels_ += entry.pixels;
            copies_ += entry.copy ? 1 : 0;
        }
    }
    return entry.copy;
}

SDL_Texture* PreparedCopyCache::Prepare(SDL_Texture* texture, const SDL_Rect& source, int width,
                                        int height, SDL_Color tint) {
    Uint32 format = 0;
    SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr);
    SDL_Texture* copy =
        SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!copy)
        return nullptr;
    bool drawn = false;
    {
        // The texels as they are (alpha included), stretched and multiplied by the tint.
        SavedTextureState saved(texture);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(texture, tint.a);
        SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
        if (SDL_SetRenderTarget(renderer_, copy) == 0) {
            drawn = SDL_RenderCopy(renderer_, texture, &source, nullptr) == 0;
            SDL_RenderFlush(renderer_);
            SDL_SetRenderTarget(renderer_, previous);
        }
    }
    if (!drawn) {
        SDL_DestroyTexture(copy);
        return nullptr;
    }
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    MarkTexture(copy, IsOpaqueTexture(texture) && tint.a == 255);
    return copy;
}

void PreparedCopyCache::EndFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        const std::int64_t undrawnFrames = frame_ - it->second.lastFrame - 1;
        if (undrawnFrames > kKeepFrames) {
            if (it->second.copy) {
                SDL_DestroyTexture(it->second.copy);
                --copies_;
            }
            pixels_ -= it->second.pixels;
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine

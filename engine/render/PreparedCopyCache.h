#pragma once
// PreparedCopyCache: stretched and tinted copies of textures for SDL's software renderer.
// There, a scaled copy stretches the source into a fresh surface on every draw before
// blending it (milliseconds for a full-screen sky or a parallax layer), and a tinted or faded
// copy takes SDL's slow per-pixel blitter. The cache keeps the prepared picture (stretched with
// the software renderer's own linear filter, tint multiplied in) in a texture of the drawn
// size, so a frame only blends it one to one, SDL's fast path. A copy is made the second frame
// in a row the same part of a texture is drawn at the same size and tint: a size or tint that
// changes every frame (a tween) is drawn directly instead. Copies not drawn for kKeepFrames
// frames are freed. Only marked textures take part (see TextureMarksInternal.h).

#include <SDL.h>

#include <cstdint>
#include <map>
#include <tuple>

namespace engine {

class PreparedCopyCache {
  public:
    /// Frames a prepared copy survives without being drawn.
    static constexpr int kKeepFrames = 60;
    /// Most pixels kept in prepared copies at once (64 MB of RGBA).
    static constexpr std::int64_t kMaxPixels = 16LL * 1024 * 1024;

    explicit PreparedCopyCache(SDL_Renderer* renderer);
    ~PreparedCopyCache();
    PreparedCopyCache(const PreparedCopyCache&) = delete;
    PreparedCopyCache& operator=(const PreparedCopyCache&) = delete;

    /// Whether the renderer is SDL's software one (elsewhere the cache is never used).
    bool active() const { return active_; }
    /// `source` of `texture` stretched to `width` × `height` with `tint` multiplied in, or
    /// nullptr when there is nothing to prepare, it is not (yet) worth a copy, or it cannot be
    /// made; draw the texture itself then. Draw a prepared copy whole, untinted, blended.
    /// Flushes the renderer's queue when it makes a copy (call between batches).
    SDL_Texture* Find(SDL_Texture* texture, const SDL_Rect& source, int width, int height,
                      SDL_Color tint);
    /// Ends a frame: frees copies not drawn for kKeepFrames frames.
    void EndFrame();
    /// Prepared copies kept.
    int copies() const { return copies_; }

  private:
    using Key = std::tuple<std::uint64_t, int, int, int, int, int, int, std::uint32_t>;
    struct Entry {
        SDL_Texture* copy = nullptr;
        std::int64_t lastFrame = 0;
        std::int64_t pixels = 0;
    };
    SDL_Texture* Prepare(SDL_Texture* texture, const SDL_Rect& source, int width, int height,
                         SDL_Color tint);

    SDL_Renderer* renderer_;
    bool active_ = false;
    std::map<Key, Entry> entries_;
    std::int64_t frame_ = 0;
    std::int64_t pixels_ = 0;
    int copies_ = 0;
};

}  // namespace engine

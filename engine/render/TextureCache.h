#pragma once
// TextureCache: the SDL textures of one SDL renderer for the sprites of the SpriteLibrary,
// made on first use and remade when a sprite is registered again. Before upload, the colour of
// opaque pixels is spread into the fully transparent ones next to them, so filtered scaling
// shows no dark fringes around anti-aliased edges.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class PixelBuffer;
class SpriteLibrary;
struct SpriteInfo;

class TextureCache {
  public:
    TextureCache(SDL_Renderer* renderer, SpriteLibrary& library);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    struct Found {
        SDL_Texture* texture = nullptr;
        const SpriteInfo* info = nullptr;
    };
    /// The sprite's texture and description; both null for an unknown id or a failed upload.
    Found Get(std::string_view id);
    /// The same in grey tones (luminance, alpha kept), made on first use.
    Found GetGrayscale(std::string_view id);
    /// Uploads an image (colour bled as above), blend mode on; nullptr on failure.
    static SDL_Texture* Upload(SDL_Renderer* renderer, const PixelBuffer& pixels);
    void Clear();
    int size() const { return static_cast<int>(textures_.size()); }

  private:
    Found Lookup(std::string_view id, bool grayscale);

    struct Entry {
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
    };
    SDL_Renderer* renderer_;
    SpriteLibrary& library_;
    std::map<std::string, Entry, std::less<>> textures_;
};

}  // namespace engine

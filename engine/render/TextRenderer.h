#pragma once
// TextRenderer: UI labels through SDL2_ttf with the fonts shipped in assets/fonts. Fonts are
// named by id; "" and "bold" are DejaVu Sans Bold, "regular" is DejaVu Sans (add more with
// RegisterFont). A label is rendered once into a white texture, tinted when drawn, and kept
// while it is drawn (textures unused for a while are freed).

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class GeometryBatch;
struct Rect;
enum class TextAnchor;

class TextRenderer {
  public:
    /// Frames a text texture survives without being drawn.
    static constexpr int kKeepFrames = 120;

    TextRenderer(SDL_Renderer* renderer, GeometryBatch& batch);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    /// Maps a font id to a TrueType file under the assets folder.
    static void RegisterFont(std::string_view id, std::string_view assetPath);

    /// Draws `text` in `area` (target pixels, y down: x, y is the top-left corner), wrapped to
    /// its width, placed by `alignment`, at `pixelSize`. False when nothing could be drawn
    /// (empty text, unknown font, SDL_ttf failure).
    bool Draw(std::string_view text, std::string_view font, int pixelSize, TextAnchor alignment,
              float x, float y, float width, float height, Color tint);
    /// Ends a frame: frees textures not drawn for kKeepFrames frames.
    void EndFrame();
    int cachedTextures() const { return static_cast<int>(textures_.size()); }

  private:
    struct Label {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        std::int64_t lastFrame = 0;
    };
    TTF_Font* Font(std::string_view id, int pixelSize);
    Label* Find(std::string_view text, std::string_view font, int pixelSize, int wrapWidth,
                int horizontalAlign);

    SDL_Renderer* renderer_;
    GeometryBatch& batch_;
    std::map<std::string, TTF_Font*, std::less<>> fonts_;
    std::map<std::string, Label, std::less<>> textures_;
    std::int64_t frame_ = 0;
    bool ttfReady_ = false;
};

}  // namespace engine

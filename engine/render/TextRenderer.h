#pragma once
// TextRenderer: UI labels through SDL2_ttf with the fonts shipped in assets/fonts. Fonts are
// named by id; "" and "bold" are DejaVu Sans Bold, "regular" is DejaVu Sans (add more with
// RegisterFont). A missing font falls back to the default one, a missing default font to the
// system's DejaVu fonts, each with one log line. A label is rendered once into a white
// texture, tinted when drawn, and kept while it is drawn (textures unused for a while are
// freed). A shaded label (TextShade: the outline and drop shadow of a MeshText) keeps its
// outline and shadow shapes the same way, as white textures of their own, each tinted with
// its colour and drawn behind the text.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class GeometryBatch;
struct Rect;
enum class TextAnchor;

/// A label's outline and drop shadow in target pixels (TextShading scaled to the target).
struct TextShade {
    /// Outline thickness (0: none).
    int outline = 0;
    Color outlineColor = Color::black();
    /// Drop shadow colour (alpha 0: none), offset (x right, y down) and blur radius.
    Color underlayColor = {0.0f, 0.0f, 0.0f, 0.0f};
    Vector2 underlayOffset = {0.0f, 0.0f};
    int softness = 0;
};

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
    /// The same with an outline and drop shadow behind the text (their colours carry their
    /// own alpha; fade them with the label before the call).
    bool Draw(std::string_view text, std::string_view font, int pixelSize, TextAnchor alignment,
              float x, float y, float width, float height, Color tint, const TextShade& shade);
    /// Ends a frame: frees textures not drawn for kKeepFrames frames.
    void EndFrame();
    int cachedTextures() const { return static_cast<int>(textures_.size()); }

  private:
    struct Label {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        /// Where the text's own top-left corner lies in this texture (outline and blur
        /// margins).
        int originX = 0;
        int originY = 0;
        std::int64_t lastFrame = 0;
    };
    /// What a label texture shows: the glyphs, grown by `outline` pixels, blurred by `blur`.
    struct Shape {
        int outline = 0;
        int blur = 0;
        bool operator==(const Shape&) const = default;
    };
    TTF_Font* Font(std::string_view id, int pixelSize, int outline);
    /// The font file for an id: its own, else the default font's, else a system DejaVu font,
    /// else "" (each fallback logged once).
    const std::string& FontFile(std::string_view id);
    Label* Find(std::string_view text, std::string_view font, int pixelSize, int wrapWidth,
                int horizontalAlign, Shape shape);
    SDL_Surface* RenderShape(std::string_view text, std::string_view font, int pixelSize,
                             int wrapWidth, int horizontalAlign, Shape shape);
    void DrawLabel(const Label& label, float left, float top, Color tint);

    SDL_Renderer* renderer_;
    GeometryBatch& batch_;
    std::map<std::string, TTF_Font*, std::less<>> fonts_;
    std::map<std::string, std::string, std::less<>> fontFiles_;
    std::map<std::string, Label, std::less<>> textures_;
    std::int64_t frame_ = 0;
    bool ttfReady_ = false;
};

}  // namespace engine

#pragma once
// UiRenderer: draws the UI canvases of the loaded scenes in screen space, after the world.
// Canvases draw in ascending render order (ties: scene and tree order); a nested canvas that
// overrides sorting draws in its own pass, others draw with their parent. Inside a canvas,
// graphics draw in tree order (parents before children, siblings in order), so later ones lie
// on top, as the event system's hit order assumes.
//   Image  its sprite (or a plain rectangle of its colour) as simple, sliced, tiled or filled
//          (horizontal, vertical, radial 90/180/360); alpha times the canvas groups' alpha;
//          the material BasicSprites::kMaterialGrayscale draws the sprite in grey tones.
//   Text   through TextRenderer, its font size in canvas units scaled to pixels.
//   MeshText  the same, with the outline and drop shadow of a TextShading on its object.
// A selectable's target graphic (or the graphic on its own object) is tinted by its state:
// highlighted 0.96, pressed 0.78, disabled 0.78 at half alpha (selected looks normal: a phone
// has no keyboard focus to show).

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/SpriteMesh.h"
#include "engine/render/TextRenderer.h"

struct SDL_Renderer;

namespace engine {

class Canvas;
class GameObject;
class GeometryBatch;
class Graphic;
class Image;
class TextBase;
class TextureCache;
struct Rect;

class UiRenderer {
  public:
    UiRenderer(SDL_Renderer* renderer, TextureCache& textures, GeometryBatch& batch);

    /// Draws every canvas onto a target of the given size; returns the graphics drawn.
    int Draw(int targetWidth, int targetHeight);
    /// Frees text textures not drawn lately; call once the frame's geometry was flushed.
    void EndFrame() { text_.EndFrame(); }
    TextRenderer& text() { return text_; }

  private:
    struct Tinted {
        const Graphic* graphic;
        Color tint;
    };
    int DrawCanvas(Canvas& canvas);
    int DrawTree(GameObject& object, Canvas& pass, float scaleFactor);
    bool DrawImage(const Image& image, float scaleFactor);
    bool DrawText(const TextBase& text, float scaleFactor);
    static TextShade ShadeOf(const TextBase& text, float scaleFactor, float fade);
    Color StateTint(const Graphic& graphic) const;
    void DrawPieces(SDL_Texture* texture, Color tint);
    void DrawRadial(SDL_Texture* texture, const Image& image, Rect rect, Color tint);
    /// Screen pixels (y up) to target pixels (y down).
    Vector2 ToTarget(Vector2 screen) const { return {screen.x, targetHeight_ - screen.y}; }

    TextureCache& textures_;
    GeometryBatch& batch_;
    TextRenderer text_;
    std::vector<MeshPiece> pieces_;
    std::vector<Tinted> tints_;
    float targetHeight_ = 0.0f;
};

}  // namespace engine

#pragma once
// Canvas: the root of a tree of UI elements drawn in screen space over the world. A root canvas
// covers the whole screen; its size in canvas units follows from the reference resolution
// (1080 × 1920, the portrait phone the layouts are made for) scaled to the real screen:
//
//   scaleFactor = 2 ^ lerp(log2(screenWidth / refWidth), log2(screenHeight / refHeight), match)
//   size        = screen size / scaleFactor
//
// so with match 0 the canvas is always 1080 units wide, with match 1 always 1920 units tall,
// and in between the two are blended geometrically. Canvases draw and take pointer input in
// ascending sortingOrder (higher on top); a nested canvas uses its parent's order unless it
// overrides sorting. A disabled canvas is neither drawn nor hit.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

struct CanvasDef {
    int sortingOrder = 0;
    /// Only for nested canvases: use sortingOrder instead of the parent's.
    bool overrideSorting = false;
    Vector2 referenceResolution{1080.0f, 1920.0f};
    /// 0 = match the width, 1 = match the height.
    float matchWidthOrHeight = 0.5f;
};

class Canvas : public Component {
  public:
    static constexpr Vector2 kReferenceResolution{1080.0f, 1920.0f};

    Canvas() = default;
    explicit Canvas(const CanvasDef& def) : def_(def) {}

    int sortingOrder() const { return def_.sortingOrder; }
    void SetSortingOrder(int order) { def_.sortingOrder = order; }
    bool overrideSorting() const { return def_.overrideSorting; }
    void SetOverrideSorting(bool value) { def_.overrideSorting = value; }
    Vector2 referenceResolution() const { return def_.referenceResolution; }
    /// Sizes of 0 or below are ignored.
    void SetReferenceResolution(Vector2 resolution);
    float matchWidthOrHeight() const { return def_.matchWidthOrHeight; }
    /// Clamped to 0..1.
    void SetMatchWidthOrHeight(float match);

    /// The order this canvas is drawn and hit in (its own, or its parent canvas's).
    int renderOrder() const;
    bool isRootCanvas() const;
    Canvas& rootCanvas();
    const Canvas& rootCanvas() const;
    /// Pixels per canvas unit of the root canvas for the current screen.
    float scaleFactor() const;
    /// The root canvas's size in canvas units.
    Vector2 size() const;

    /// Converts a screen point (pixels, origin bottom-left) to canvas units, and back.
    Vector2 ScreenToCanvasPoint(Vector2 screenPoint) const;
    Vector2 CanvasToScreenPoint(Vector2 canvasPoint) const;

    /// Makes sure the engine's UI event system is running once a canvas exists.
    void Awake() override;

  private:
    Canvas* parentCanvas() const;

    CanvasDef def_;
};

}  // namespace engine

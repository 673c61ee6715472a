#pragma once
// RectTransform: the rectangle of a UI element inside its parent's rectangle, by anchors,
// pivot and offsets (the layout model of the engine's UI).
//
//   anchorMin / anchorMax   fractions (0..1) of the parent rectangle; equal anchors pin the
//                           element to a point, different ones stretch it with the parent
//   pivot                   the element's own reference point as a fraction of its size
//   anchoredPosition        the pivot's offset from the anchor reference point (the point
//                           between the anchors at the pivot's fractions)
//   sizeDelta               the size beyond the anchors' span (the size itself for a point)
//   offsetMin / offsetMax   the lower-left / upper-right corners' offsets from the anchor
//                           corners (another view of anchoredPosition and sizeDelta)
//
// The rectangles are computed on demand from the hierarchy: a root Canvas spans the whole
// canvas (the screen in canvas units, see Canvas), each element lies in its nearest ancestor
// with a rectangle (an object without one passes its parent's rectangle through), and the
// local scale of each object's Transform scales its rectangle about its pivot (rotation is not
// applied). canvasRect() is in canvas units, screenRect() in screen pixels, both with the
// origin at the bottom-left corner.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace engine {

class Canvas;

struct RectTransformDef {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{};
    Vector2 sizeDelta{100.0f, 100.0f};

    /// Anchors 0..1 and zero offsets: the element covers its parent.
    static RectTransformDef Stretch() { return {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {}, {}}; }
    /// A fixed-size element whose pivot sits at `anchor` of the parent, moved by `position`.
    static RectTransformDef Point(Vector2 anchor, Vector2 size, Vector2 position = {}) {
        return {anchor, anchor, {0.5f, 0.5f}, position, size};
    }
};

class RectTransform : public Component {
  public:
    RectTransform() = default;
    explicit RectTransform(const RectTransformDef& def);

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 anchor) { anchorMin_ = anchor; }
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 anchor) { anchorMax_ = anchor; }
    Vector2 pivot() const { return pivot_; }
    /// Keeps anchoredPosition, so the rectangle moves around the new pivot.
    void SetPivot(Vector2 pivot) { pivot_ = pivot; }
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vector2 position) { anchoredPosition_ = position; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 size) { sizeDelta_ = size; }

    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    /// Moves the lower-left corner only (the upper-right corner stays).
    void SetOffsetMin(Vector2 offset);
    /// Moves the upper-right corner only (the lower-left corner stays).
    void SetOffsetMax(Vector2 offset);
    /// Anchors 0..1 and zero offsets.
    void StretchToParent();

    /// The rectangle in its own space: origin at the pivot, unscaled.
    Rect rect() const;
    /// In the root canvas's units (scaled by the local scales on the way up).
    Rect canvasRect() const;
    /// In screen pixels.
    Rect screenRect() const;
    /// The nearest canvas at or above this object, or nullptr.
    Canvas* canvas() const;

    /// The on-screen rectangle of any object: its own when it has a RectTransform, else the
    /// rectangle it inherits (the canvas for a canvas object). Empty when it is under no canvas.
    static Rect ScreenRectOf(const GameObject& object);
    static Rect CanvasRectOf(const GameObject& object);

  private:
    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_{};
    Vector2 sizeDelta_{100.0f, 100.0f};
};

}  // namespace engine

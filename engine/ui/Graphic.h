#pragma once
// Graphic: the base of everything a canvas draws (images, texts). It holds the colour and
// whether the element is a raycast target, i.e. takes pointer input: a pointer press over the
// topmost raycast target goes to that element (or the nearest handler above it) and to nothing
// behind it. Drawing is the renderer's business; here a graphic is state and a hit area.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Component {
  public:
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }

    /// The element's rectangle, or nullptr when it has none (it then spans its parent's).
    RectTransform* rectTransform() const;
    /// The nearest canvas at or above the element, or nullptr.
    Canvas* canvas() const;
    Rect screenRect() const;
    /// Colour alpha times the enclosing canvas groups' alpha.
    float inheritedAlpha() const;

    /// Whether a pointer at `screenPoint` (pixels, origin bottom-left) hits this graphic: by
    /// default anywhere inside its rectangle. The event system only asks active raycast
    /// targets whose canvas groups let raycasts through.
    virtual bool Raycast(Vector2 screenPoint) const;

  protected:
    Graphic() = default;

  private:
    Color color_ = Color::white();
    bool raycastTarget_ = true;
};

}  // namespace engine

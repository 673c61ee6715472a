#pragma once
// GraphicRaycaster: lets a canvas take pointer input. Put it on the canvas object; while it is
// enabled the event system tests the canvas's raycast targets (those whose nearest canvas is
// this one). Disabling it switches the canvas's input off without hiding it.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Canvas;

/// One raycast target under a screen point.
struct RaycastResult {
    Ref<Graphic> graphic;
    Ref<GameObject> gameObject;
    /// Render order of its canvas (higher is on top).
    int sortingOrder = 0;
    /// Position in the canvas's draw order (higher is drawn later, so on top).
    int depth = 0;
};

class GraphicRaycaster : public Component {
  public:
    /// The canvas on this object, or nullptr.
    Canvas* canvas() const;
    /// Appends this canvas's raycast targets under `screenPoint`; nothing while this raycaster
    /// or its canvas is disabled or inactive.
    void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) const;

    void Awake() override;
};

}  // namespace engine

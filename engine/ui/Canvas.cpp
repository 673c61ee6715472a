/*
 * Works out a canvas's order and scale from its place in the canvas tree. Nothing is cached:
 * parentCanvas() is the single step upwards, and the order, root and scale queries climb with it
 * on every call, so reparenting or a new screen size shows at the next query. Scale and size come
 * from the root's settings alone.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"
#include "engine/ui/EventSystem.h"

namespace engine {

void Canvas::SetReferenceResolution(Vector2 resolution) {
    // scaleFactor() divides by both sides and takes log2, so one bad side rejects the whole pair.
    if (resolution.x > 0.0f && resolution.y > 0.0f)
        def_.referenceResolution = resolution;
}

void Canvas::SetMatchWidthOrHeight(float match) {
    def_.matchWidthOrHeight = std::clamp(match, 0.0f, 1.0f);
}

Canvas* Canvas::parentCanvas() const {
    // The search starts at the parent, since from its own object the canvas would find itself.
    const Transform* parent = gameObject().transform().parent();
    return parent ? parent->gameObject().GetComponentInParent<Canvas>() : nullptr;
}

int Canvas::renderOrder() const {
    const Canvas* parent = parentCanvas();
    // An override on an ancestor also ends the climb, and its order counts for this canvas.
    if (!parent || def_.overrideSorting)
        return def_.sortingOrder;
    return parent->renderOrder();
}

bool Canvas::isRootCanvas() const {
    return parentCanvas() == nullptr;
}

Canvas& Canvas::rootCanvas() {
    Canvas* canvas = this;
    while (Canvas* parent = canvas->parentCanvas()) canvas = parent;
    return *canvas;
}

const Canvas& Canvas::rootCanvas() const {
    return const_cast<Canvas*>(this)->rootCanvas();
}

float Canvas::scaleFactor() const {
    const Canvas& root = rootCanvas();
    const Vector2 reference = root.def_.referenceResolution;
    // With match 0.5, a 2160 × 1920 screen gives logs 1 and 0, hence a scale of 2^0.5, about 1.41.
    const float logWidth = std::log2(static_cast<float>(Screen::width()) / reference.x);
    const float logHeight = std::log2(static_cast<float>(Screen::height()) / reference.y);
    return std::exp2(Mathf::LerpUnclamped(logWidth, logHeight, root.def_.matchWidthOrHeight));
}

Vector2 Canvas::size() const {
    const float scale = scaleFactor();
    return {static_cast<float>(Screen::width()) / scale,
            static_cast<float>(Screen::height()) / scale};
}

Vector2 Canvas::ScreenToCanvasPoint(Vector2 screenPoint) const {
    return screenPoint / scaleFactor();
}

Vector2 Canvas::CanvasToScreenPoint(Vector2 canvasPoint) const {
    return canvasPoint * scaleFactor();
}

void Canvas::Awake() {
    EventSystem::Current();
}

}  // namespace engine

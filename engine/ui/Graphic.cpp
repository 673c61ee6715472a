/*
 * Answers where a graphic is, which canvas it belongs to and how opaque it is by asking its object
 * afresh on each call.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const {
    return GetComponent<RectTransform>();
}

Canvas* Graphic::canvas() const {
    return GetComponentInParent<Canvas>();
}

Rect Graphic::screenRect() const {
    return RectTransform::ScreenRectOf(gameObject());
}

float Graphic::inheritedAlpha() const {
    // Colour alpha 0.8 under a group of 0.5 gives 0.4.
    return color_.a * CanvasGroup::EffectiveAlpha(gameObject());
}

bool Graphic::Raycast(Vector2 screenPoint) const {
    return screenRect().Contains(screenPoint);
}

}  // namespace engine

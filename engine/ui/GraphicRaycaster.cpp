#include "engine/ui/GraphicRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {

Canvas* GraphicRaycaster::canvas() const {
    return GetComponent<Canvas>();
}

void GraphicRaycaster::Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) const {
    const Canvas* own = canvas();
    if (!isActiveAndEnabled() || !own || !own->isActiveAndEnabled())
        return;
    const int order = own->renderOrder();
    int depth = 0;
    for (Graphic* graphic : gameObject().GetComponentsInChildren<Graphic>()) {
        ++depth;
        if (!graphic->isActiveAndEnabled() || !graphic->raycastTarget())
            continue;
        if (graphic->canvas() != own)
            continue;  // belongs to a nested canvas with input of its own
        if (!CanvasGroup::AllowsRaycasts(graphic->gameObject()))
            continue;
        if (!graphic->Raycast(screenPoint))
            continue;
        results.push_back({graphic, &graphic->gameObject(), order, depth});
    }
}

void GraphicRaycaster::Awake() {
    EventSystem::Current();
}

}  // namespace engine

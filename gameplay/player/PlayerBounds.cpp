#include "gameplay/player/PlayerBounds.h"

#include "gameplay/camera/CameraReference.h"

namespace tovrin {

void PlayerBounds::Start() {
    if (!Camera)
        Camera = CameraReference::GetWorldCamera();
    if (SetupOnStart)
        CollectRenderers();
}

void PlayerBounds::CollectRenderers() {
    Renderers.clear();
    for (engine::SpriteRenderer* renderer : GetComponentsInChildren<engine::SpriteRenderer>(true))
        Renderers.emplace_back(renderer);
}

bool PlayerBounds::HasLiveRenderer() const {
    for (const engine::Ref<engine::SpriteRenderer>& renderer : Renderers) {
        if (renderer)
            return true;
    }
    return false;
}

bool PlayerBounds::IsVisible() {
    const engine::Camera* camera = Camera.Get();
    if (!camera)
        return false;
    if (SetupOnStart && !HasLiveRenderer())
        CollectRenderers();
    const engine::Bounds view = camera->viewBounds();
    for (const engine::Ref<engine::SpriteRenderer>& entry : Renderers) {
        const engine::SpriteRenderer* renderer = entry.Get();
        if (renderer && renderer->bounds().Intersects(view))
            return true;
    }
    return false;
}

bool PlayerBounds::UpdateVisibilityState() {
    IsVisible_ = IsVisible();
    return IsVisible_;
}

}  // namespace tovrin

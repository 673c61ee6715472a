/*
 * Works out a sprite's size, pivot, world box and tint from the renderer's own settings and the
 * SpriteLibrary entry, which is looked up by id on each call, so a sprite registered again counts
 * at once. On enabling and disabling, the component enters and leaves the render system.
 */
#include "engine/render/SpriteRenderer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSystemInternal.h"
#include "engine/render/SpriteLibrary.h"

namespace engine {

void SpriteRenderer::SetFloat(std::string_view name, float value) {
    auto it = floats_.find(name);
    if (it == floats_.end())
        floats_.emplace(std::string(name), value);
    else
        it->second = value;
}

float SpriteRenderer::GetFloat(std::string_view name, float fallback) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? fallback : it->second;
}

bool SpriteRenderer::HasFloat(std::string_view name) const {
    return floats_.find(name) != floats_.end();
}

Vector2 SpriteRenderer::localSize() const {
    // The set size needs no registered sprite, so a sliced or tiled renderer reports it even for
    // an unknown id.
    if (def_.drawMode != SpriteDrawMode::Simple)
        return def_.size;
    const SpriteInfo* info = SpriteLibrary::Global().Find(def_.sprite);
    return info ? info->worldSize() : Vector2::zero();
}

Vector2 SpriteRenderer::normalizedPivot() const {
    const SpriteInfo* info = SpriteLibrary::Global().Find(def_.sprite);
    return info ? info->normalizedPivot() : Vector2{0.5f, 0.5f};
}

Bounds SpriteRenderer::bounds() const {
    const Transform& t = transform();
    const Vector3 at = t.position();
    if (def_.sprite.empty() || !SpriteLibrary::Global().Contains(def_.sprite))
        return Bounds({at.x, at.y, at.z}, Vector3::zero());
    const Vector2 size = localSize();
    Vector2 pivot = normalizedPivot();
    // A flip mirrors the picture about the pivot.
    if (def_.flipX)
        pivot.x = 1.0f - pivot.x;
    if (def_.flipY)
        pivot.y = 1.0f - pivot.y;
    const Vector3 scale = t.lossyScale();
    // Corners are offsets from the pivot, which lands on the object's position. With size 2, pivot
    // 0.25 and scale 1, x runs from -0.5 to 1.5; flipped, the pivot is 0.75 and x runs from -1.5
    // to 0.5.
    const float x0 = -pivot.x * size.x * scale.x, x1 = (1.0f - pivot.x) * size.x * scale.x;
    const float y0 = -pivot.y * size.y * scale.y, y1 = (1.0f - pivot.y) * size.y * scale.y;
    const float radians = t.rotation() * Mathf::Deg2Rad;
    const float c = std::cos(radians), s = std::sin(radians);
    // The box starts as a point on a rotated corner, not at the object's position, so a pivot
    // outside the rectangle does not enlarge it.
    Bounds box({at.x + x0 * c - y0 * s, at.y + x0 * s + y0 * c, at.z}, Vector3::zero());
    for (Vector2 corner : {Vector2{x1, y0}, Vector2{x1, y1}, Vector2{x0, y1}})
        box.Encapsulate(
            Vector3{at.x + corner.x * c - corner.y * s, at.y + corner.x * s + corner.y * c, at.z});
    return box;
}

Color SpriteRenderer::effectiveColor() const {
    Color c = def_.color;
    c.a *= GetFloat(kSpriteFade, 1.0f);
    return c;
}

void SpriteRenderer::OnEnable() {
    if (auto* system = detail::RenderSystem::Current()) {
        // Stamped anew on each enabling, so switching a renderer off and on changes its place
        // among sorting ties.
        enableSequence_ = system->NextSequence();
        system->Add(*this);
    }
}

void SpriteRenderer::OnDisable() {
    if (auto* system = detail::RenderSystem::Existing())
        system->Remove(*this);
}

}  // namespace engine

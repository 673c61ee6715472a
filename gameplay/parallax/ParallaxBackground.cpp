#include "gameplay/parallax/ParallaxBackground.h"

#include <cmath>

#include "engine/render/SpriteLibrary.h"

namespace tovrin {

void ParallaxBackground::Awake() {
    if (!Renderer)
        Renderer = GetComponent<engine::SpriteRenderer>();
}

float ParallaxBackground::SpriteWidth() const {
    const engine::SpriteRenderer* renderer = Renderer.Get();
    if (!renderer || renderer->sprite().empty())
        return 0.0f;
    const engine::SpriteInfo* sprite = engine::SpriteLibrary::Global().Find(renderer->sprite());
    return sprite ? sprite->worldSize().x : 0.0f;
}

void ParallaxBackground::Setup(engine::GameObject* target) {
    Target = target;
    TextureUnitSizeX = SpriteWidth();
    if (target)
        LastTargetPosition = target->transform().position();
}

void ParallaxBackground::Tick() {
    const engine::GameObject* target = Target.Get();
    if (!target)
        return;
    const engine::Vector3 targetPosition = target->transform().position();
    const engine::Vector3 delta = targetPosition - LastTargetPosition;
    transform().Translate(
        {delta.x * ParallaxEffectMultiplierX, delta.y * ParallaxEffectMultiplierY, 0.0f});
    LastTargetPosition = targetPosition;
    engine::Vector3 position = transform().position();
    const float distance = targetPosition.x - position.x;
    if (std::fabs(distance) >= TextureUnitSizeX) {
        // The remainder keeps the dividend's sign. Stepping to target - remainder moves the
        // layer by whole texture widths, so the tiled picture does not jump; without a width
        // the layer re-centres on the target.
        const float offset = TextureUnitSizeX > 0.0f ? std::fmod(distance, TextureUnitSizeX) : 0.0f;
        position.x = targetPosition.x - offset;
        transform().SetPosition(position);
    }
}

void ParallaxBackground::SetSprite(std::string_view spriteID) {
    engine::SpriteRenderer* renderer = Renderer.Get();
    if (!renderer)
        return;
    renderer->SetSprite(spriteID);
    const engine::SpriteInfo* sprite = engine::SpriteLibrary::Global().Find(spriteID);
    renderer->SetSize(sprite ? sprite->worldSize() : engine::Vector2::zero());
}

}  // namespace tovrin

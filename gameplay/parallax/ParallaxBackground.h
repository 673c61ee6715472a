#pragma once
// ParallaxBackground: one layer of a background. Every tick it moves by the target's movement
// times its multipliers (0.5: half the target's speed) and, once the target is a texture width
// or more away, jumps by whole texture widths towards it (to the target's x less the remainder
// of the distance over the width); a sprite tiled at least three widths wide never shows an
// edge or a seam. A layer without a sprite has no texture width and re-centres
// on the target on every tick.

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/BehaviorBase.h"

namespace tovrin {

class ParallaxBackground : public BehaviorBase {
  public:
    float ParallaxEffectMultiplierX = 0.5f;
    float ParallaxEffectMultiplierY = 0.5f;
    engine::Ref<engine::SpriteRenderer> Renderer;
    engine::Ref<engine::GameObject> Target;
    /// The sprite's width in world units (pixels / pixels per unit); 0 without one.
    float TextureUnitSizeX = 0.0f;
    engine::Vector3 LastTargetPosition{};

    /// Follows `target` from its position now.
    void Setup(engine::GameObject* target);
    void Tick();
    /// Sets the renderer's sprite and its drawing size to the sprite's native size.
    void SetSprite(std::string_view spriteID);

    /// Takes the renderer of the object when unset.
    void Awake() override;

  private:
    float SpriteWidth() const;
};

}  // namespace tovrin

#pragma once
// ParallaxBackgroundController: the root of one background. It sets its layers up with a target
// (on its first frame when AutoSetup), ticks them after all per-frame updates, and sizes the
// bottom foreground strip (tall on the main screen, short during play).

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/BehaviorBase.h"
#include "gameplay/parallax/ParallaxBackground.h"

namespace tovrin {

class ParallaxBackgroundController : public BehaviorBase {
  public:
    bool AutoSetup = false;
    engine::Ref<engine::GameObject> Target;
    std::vector<engine::Ref<ParallaxBackground>> Backgrounds;
    /// The bottom strip's renderer.
    engine::Ref<engine::SpriteRenderer> BottomForegroundSprite;

    /// Sets every present layer up with `target`.
    void Setup(engine::GameObject* target);
    /// Destroys the background.
    void RemoveParallax();
    /// The strip's drawing height (its width kept); nothing without a strip.
    void SetBottomForegroundHeight(float height);

    void Start() override;
    void LateUpdate() override;
};

}  // namespace tovrin

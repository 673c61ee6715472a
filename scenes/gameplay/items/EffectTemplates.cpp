#include "scenes/gameplay/items/EffectTemplates.h"

#include <memory>
#include <string>

#include "art/SpriteIds.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/platforms/LandFxController.h"
#include "gameplay/platforms/PlatformGlowEffect.h"

namespace tovrin {
namespace {

constexpr int EFFECT_SORTING_ORDER = 20;

engine::AnimatorController DustController() {
    static const engine::AnimatorController controller = [] {
        auto def = std::make_shared<engine::AnimatorControllerDef>();
        def->name = "LandDust";
        def->states.push_back({.name = "Idle", .length = 1.0f, .loop = true, .clip = ""});
        for (std::string_view kind :
             {LandFxController::NORMAL_TRIGGER_STRING, LandFxController::PERFECT_TRIGGER_STRING,
              LandFxController::SMOKE_TRIGGER_STRING, LandFxController::REVIVE_TRIGGER_STRING}) {
            const std::string name(kind);
            def->states.push_back({.name = name,
                                   .length = EffectTemplates::DUST_DURATION,
                                   .clip = std::string(SpriteIds::kDustPuff)});
            def->transitions.push_back({.from = name, .to = "Idle", .hasExitTime = true});
        }
        return engine::AnimatorController(std::move(def));
    }();
    return controller;
}

engine::SpriteRenderer& AddSprite(engine::GameObject& object, std::string_view sprite) {
    engine::SpriteRendererDef def;
    def.sprite = std::string(sprite);
    def.sortingOrder = EFFECT_SORTING_ORDER;
    return object.AddComponent<engine::SpriteRenderer>(def);
}

}  // namespace

engine::Template EffectTemplates::LandDust() {
    return engine::Template(
        "LandDust", [](const engine::TemplateContext& at) -> engine::GameObject& {
            engine::GameObject& root = at.CreateRoot("LandDust");
            AddSprite(root, SpriteIds::kDustPuff);
            auto& animator = root.AddComponent<engine::Animator>(DustController());
            root.AddComponent<LandFxController>().Animator = &animator;
            return root;
        });
}

engine::Template EffectTemplates::PerfectGlow() {
    return engine::Template("PerfectGlow",
                            [](const engine::TemplateContext& at) -> engine::GameObject& {
                                engine::GameObject& root = at.CreateRoot("PerfectGlow");
                                auto& sprite = AddSprite(root, SpriteIds::kPerfectGlow);
                                sprite.SetFloat(engine::SpriteRenderer::kSpriteFade, 0.0f);
                                auto& glow = root.AddComponent<PlatformGlowEffect>();
                                glow.Renderer = &sprite;
                                return root;
                            });
}

engine::Template EffectTemplates::GoalPlatformGlow() {
    return engine::Template("GoalPlatformGlow",
                            [](const engine::TemplateContext& at) -> engine::GameObject& {
                                engine::GameObject& root = at.CreateRoot("GoalPlatformGlow");
                                AddSprite(root, SpriteIds::kSparkle);
                                engine::Destroy(root, GOAL_GLOW_LIFETIME);
                                return root;
                            });
}

}  // namespace tovrin

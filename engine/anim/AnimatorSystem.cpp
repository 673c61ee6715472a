#include "engine/anim/AnimatorSystemInternal.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"

namespace engine::detail {

// After the tweens (order 0) of the same stage, so a tween and a state change of one frame
// are both seen by LateUpdate.
constexpr int kAnimatorHookOrder = 10;

AnimatorSystem::AnimatorSystem(Engine& engine) {
    engine.AddFrameHook(
        FrameStage::PreLateUpdate, [this] { Update(); }, kAnimatorHookOrder);
}

AnimatorSystem* AnimatorSystem::Current() {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? &engine->Extension<AnimatorSystem>() : nullptr;
}

void AnimatorSystem::Add(Animator& animator) {
    if (std::find(animators_.begin(), animators_.end(), &animator) == animators_.end())
        animators_.push_back(&animator);
}

void AnimatorSystem::Remove(Animator& animator) {
    std::erase(animators_, &animator);
}

void AnimatorSystem::Update() {
    // A state-entered listener may disable or destroy animators: walk weak references.
    std::vector<Ref<Animator>> snapshot(animators_.begin(), animators_.end());
    const float delta = Time::deltaTime();
    for (auto& ref : snapshot) {
        Animator* animator = ref.Get();
        if (animator &&
            std::find(animators_.begin(), animators_.end(), animator) != animators_.end())
            animator->Advance(delta);
    }
}

}  // namespace engine::detail

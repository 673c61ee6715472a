#pragma once
// Internal: the per-Engine list of enabled animators (an Engine extension), advanced once a
// frame in the PreLateUpdate stage after the tweens.

#include <vector>

namespace engine {

class Animator;
class Engine;

namespace detail {

class AnimatorSystem {
  public:
    explicit AnimatorSystem(Engine& engine);
    AnimatorSystem(const AnimatorSystem&) = delete;
    AnimatorSystem& operator=(const AnimatorSystem&) = delete;

    /// The current Engine's system, or nullptr without an Engine.
    static AnimatorSystem* Current();

    void Add(Animator& animator);
    void Remove(Animator& animator);

  private:
    void Update();

    std::vector<Animator*> animators_;
};

}  // namespace detail
}  // namespace engine

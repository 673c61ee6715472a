#pragma once
// Internal: the per-Engine tween runner (an Engine extension) that owns the tweens and
// advances them in the PreLateUpdate stage.

#include <memory>
#include <vector>

#include "engine/tween/TweenStateInternal.h"

namespace engine {

class Engine;

namespace detail {

class TweenRunner {
  public:
    explicit TweenRunner(Engine& engine);
    /// Ends every tween silently (handles that outlive the Engine stay inert).
    ~TweenRunner();
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    /// The current Engine's runner (created on first use).
    static TweenRunner& Current();

    /// Takes ownership of a new tween; it is first advanced by the next pass.
    std::shared_ptr<TweenState> Add(std::shared_ptr<TweenState> tween);
    /// One pass: advance every tween by the frame's time.
    void Update();

    template <class Visit>
    void ForEachActive(Visit visit) {
        for (auto* list : {&active_, &pending_}) {
            // Index loop: a visit may add tweens (a kill callback starting another tween).
            for (std::size_t i = 0; i < list->size(); ++i) {
                auto tween = (*list)[i];
                if (!tween->killed)
                    visit(*tween);
            }
        }
    }

    /// Ends a tween; with `complete` it first goes to its end value and calls OnComplete.
    static void Finish(TweenState& tween, bool complete);

  private:
    void Advance(TweenState& tween, double delta);

    std::vector<std::shared_ptr<TweenState>> active_;
    std::vector<std::shared_ptr<TweenState>> pending_;
};

}  // namespace detail
}  // namespace engine

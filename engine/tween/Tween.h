#pragma once
// Tween: a chainable handle to one tween (made by the Tweens factories).
//
//   Tweens::Move(platform.transform(), end, 1.0f)
//       .SetEase(Ease::Linear)
//       .SetLoops(-1, LoopType::Yoyo);
//
// A handle outliving its tween (completed, killed, target destroyed, engine gone) is inert:
// every setter and Kill do nothing, and the queries report the tween's final state. Setters are
// meant for the moment of creation; changing the duration-related settings of a tween that is
// already running takes effect from its next update.

#include <functional>
#include <memory>

#include "engine/tween/Ease.h"

namespace engine {

namespace detail {
struct TweenState;
}

/// How the loops of a tween follow each other.
enum class LoopType {
    Restart = 0,      ///< every loop starts again from the start value
    Yoyo = 1,         ///< odd loops play backwards (there and back again)
    Incremental = 2,  ///< every loop continues from where the last one ended
};

class Tween {
  public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenState> state) : state_(std::move(state)) {}

    /// Default: kDefaultEase (OutQuad).
    Tween& SetEase(Ease ease);
    /// Seconds to wait before the first loop starts (once, not per loop). The start value is
    /// read when the delay has passed.
    Tween& SetDelay(float seconds);
    /// Number of loops: 1 (the default) plays once; -1 loops for ever (no OnComplete). Values
    /// of 0 and below other than -1 count as 1.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    /// Advance with the unscaled frame time (runs while the game is paused by timeScale 0).
    Tween& SetUnscaledTime(bool unscaled = true);

    /// Called once, at the first update after the delay, after the start value was read.
    Tween& OnStart(std::function<void()> callback);
    /// Called after every update that changed the value.
    Tween& OnUpdate(std::function<void()> callback);
    /// Called at the end of every loop.
    Tween& OnStepComplete(std::function<void()> callback);
    /// Called once when the last loop ends (never for endless loops unless Complete is called).
    Tween& OnComplete(std::function<void()> callback);
    /// Called once when the tween ends for any reason (after OnComplete), except when its
    /// target was destroyed: then no callback of the tween runs any more.
    Tween& OnKill(std::function<void()> callback);

    /// Stops the tween. With `complete`, it first jumps to its end value and calls OnComplete.
    void Kill(bool complete = false);
    /// Jumps to the end value, calls OnComplete and ends the tween.
    void Complete() { Kill(true); }
    void Pause();
    void Play();

    /// False once the tween has ended (completed, killed, target destroyed).
    bool IsActive() const;
    /// Active and not paused.
    bool IsPlaying() const;
    /// True once the tween has run its last loop (or was completed).
    bool IsComplete() const;
    /// Seconds of one loop.
    float Duration() const;
    /// Loops finished so far.
    int CompletedLoops() const;

  private:
    /// The state while the tween runs, else nullptr (so setters on an ended tween do nothing).
    detail::TweenState* Live() const;

    std::shared_ptr<detail::TweenState> state_;
};

}  // namespace engine

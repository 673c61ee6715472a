#pragma once
// Internal to ui/screens. NumberTween: a whole number counting from one value to another
// (linear), handed to a callback on every update. Used by the coin and reward labels.

#include <cstdint>
#include <functional>

#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

namespace tovrin {

class NumberTween {
  public:
    NumberTween() = delete;

    /// Counts from `from` to `to` over `duration` seconds after `delay` seconds; the tween
    /// belongs to `target` and ends with it.
    static engine::Tween Animate(engine::TweenTarget target, std::int32_t from, std::int32_t to,
                                 float duration, float delay,
                                 std::function<void(std::int32_t)> onValue);
};

}  // namespace tovrin

#include "ui/screens/NumberTweenInternal.h"

#include <cmath>

namespace tovrin {

engine::Tween NumberTween::Animate(engine::TweenTarget target, std::int32_t from, std::int32_t to,
                                   float duration, float delay,
                                   std::function<void(std::int32_t)> onValue) {
    auto shown = [onValue = std::move(onValue)](float value) {
        if (onValue)
            onValue(static_cast<std::int32_t>(std::lround(value)));
    };
    return engine::Tweens::Value(std::move(target), static_cast<float>(from),
                                 static_cast<float>(to), duration, std::move(shown))
        .SetEase(engine::Ease::Linear)
        .SetDelay(delay);
}

}  // namespace tovrin

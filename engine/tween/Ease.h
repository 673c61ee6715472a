#pragma once
// Easing curves for tweens: map a tween's linear progress t in 0..1 to the eased progress.
// Every curve gives 0 at t = 0 and 1 at t = 1; the Back and Elastic curves overshoot between.
// The numbering follows the usual tweening-library order, so designer data that stores an
// ease as a number keeps its meaning.

namespace engine {

enum class Ease {
    Linear = 1,
    InSine = 2,
    OutSine = 3,
    InOutSine = 4,
    InQuad = 5,
    OutQuad = 6,
    InOutQuad = 7,
    InCubic = 8,
    OutCubic = 9,
    InOutCubic = 10,
    InQuart = 11,
    OutQuart = 12,
    InOutQuart = 13,
    InQuint = 14,
    OutQuint = 15,
    InOutQuint = 16,
    InExpo = 17,
    OutExpo = 18,
    InOutExpo = 19,
    InCirc = 20,
    OutCirc = 21,
    InOutCirc = 22,
    InElastic = 23,
    OutElastic = 24,
    InOutElastic = 25,
    InBack = 26,
    OutBack = 27,
    InOutBack = 28,
    InBounce = 29,
    OutBounce = 30,
    InOutBounce = 31,
};

/// The ease a tween gets when none is set.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// Eased progress for linear progress `t`; `t` is clamped to 0..1 first. Unknown values of
/// Ease behave as Linear.
float EvaluateEase(Ease ease, float t);

/// The curve's name ("InOutSine"), or "Linear" for unknown values.
const char* EaseName(Ease ease);

}  // namespace engine

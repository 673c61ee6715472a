/*
 * Turns linear progress into eased progress by looking up a row of one constant table and calling
 * its formula. EvaluateEase clamps the input and answers both end points itself, so the formulas
 * run only for t strictly between 0 and 1. CurveOf finds the row by position, which holds only
 * while the table follows the enum's numbering; compile-time checks enforce that. The shared
 * helpers above the table serve the families whose curves are mirrored or piecewise.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kBackOvershoot = 1.70158f;
// About 2.595: the larger constant is used by InOutBack, where each half of the curve has only
// half the height.
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;

// Four parabolas of the same steepness, each shifted to its own lowest point (0, 0.75, 0.9375,
// 0.984375). Neighbours meet at 1: at t = 2/2.75 the second piece gives 7.5625 * (0.5/2.75)^2 +
// 0.75 = 1. Changing n, d or one offset alone would break the joins.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d)
        return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The second half is the first one turned about (0.5, 0.5). With power 2, t = 0.25 gives 0.125 and
// t = 0.75 gives 0.875.
float InOutPower(float t, float power) {
    return t < 0.5f ? std::pow(2.0f * t, power) * 0.5f
                    : 1.0f - std::pow(-2.0f * t + 2.0f, power) * 0.5f;
}

// A sine that dies away around 1. At t = 0 the sine is -1, so the result is 0; at t = 1 a
// remainder of about 0.0005 is left, which EvaluateEase hides by pinning the end.
float Elastic(float t) {
    constexpr float c = 2.0f * kPi / 3.0f;
    return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * c) + 1.0f;
}

// At t = 0.5 the sine is -1 and the power is 1, so both branches give 0.5 and the curve has no
// jump.
float InOutElastic(float t) {
    constexpr float c = 2.0f * kPi / 4.5f;
    if (t < 0.5f)
        return -(std::pow(2.0f, 20.0f * t - 10.0f) * std::sin((20.0f * t - 11.125f) * c)) * 0.5f;
    return std::pow(2.0f, -20.0f * t + 10.0f) * std::sin((20.0f * t - 11.125f) * c) * 0.5f + 1.0f;
}

/// One curve: its enum value, its name and its formula over t in (0, 1).
struct EaseCurve {
    // Read only by the compile-time check; the lookup itself goes by row position.
    Ease ease;
    const char* name;
    float (*eased)(float t);
};

/// Every curve in the order of its enum value, so a value finds its row by position.
constexpr EaseCurve kCurves[] = {
    {Ease::Linear, "Linear", [](float t) { return t; }},
    {Ease::InSine, "InSine", [](float t) { return 1.0f - std::cos(t * kPi * 0.5f); }},
    {Ease::OutSine, "OutSine", [](float t) { return std::sin(t * kPi * 0.5f); }},
    {Ease::InOutSine, "InOutSine", [](float t) { return -(std::cos(kPi * t) - 1.0f) * 0.5f; }},
    {Ease::InQuad, "InQuad", [](float t) { return t * t; }},
    {Ease::OutQuad, "OutQuad", [](float t) { return t * (2.0f - t); }},
    {Ease::InOutQuad, "InOutQuad", [](float t) { return InOutPower(t, 2.0f); }},
    {Ease::InCubic, "InCubic", [](float t) { return t * t * t; }},
    {Ease::OutCubic, "OutCubic", [](float t) { return 1.0f - std::pow(1.0f - t, 3.0f); }},
    {Ease::InOutCubic, "InOutCubic", [](float t) { return InOutPower(t, 3.0f); }},
    {Ease::InQuart, "InQuart", [](float t) { return std::pow(t, 4.0f); }},
    {Ease::OutQuart, "OutQuart", [](float t) { return 1.0f - std::pow(1.0f - t, 4.0f); }},
    {Ease::InOutQuart, "InOutQuart", [](float t) { return InOutPower(t, 4.0f); }},
    {Ease::InQuint, "InQuint", [](float t) { return std::pow(t, 5.0f); }},
    {Ease::OutQuint, "OutQuint", [](float t) { return 1.0f - std::pow(1.0f - t, 5.0f); }},
    {Ease::InOutQuint, "InOutQuint", [](float t) { return InOutPower(t, 5.0f); }},
    {Ease::InExpo, "InExpo", [](float t) { return std::pow(2.0f, 10.0f * t - 10.0f); }},
    {Ease::OutExpo, "OutExpo", [](float t) { return 1.0f - std::pow(2.0f, -10.0f * t); }},
    {Ease::InOutExpo, "InOutExpo",
     [](float t) {
         // Both branches give 0.5 at the middle, where the exponent is 0.
         return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) * 0.5f
                         : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) * 0.5f;
     }},
    {Ease::InCirc, "InCirc", [](float t) { return 1.0f - std::sqrt(1.0f - t * t); }},
    {Ease::OutCirc, "OutCirc", [](float t) { return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f)); }},
    {Ease::InOutCirc, "InOutCirc",
     [](float t) {
         return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) * 0.5f
                         : (std::sqrt(1.0f - std::pow(-2.0f * t + 2.0f, 2.0f)) + 1.0f) * 0.5f;
     }},
    {Ease::InElastic, "InElastic", [](float t) { return 1.0f - Elastic(1.0f - t); }},
    {Ease::OutElastic, "OutElastic", [](float t) { return Elastic(t); }},
    {Ease::InOutElastic, "InOutElastic", [](float t) { return InOutElastic(t); }},
    {Ease::InBack, "InBack",
     [](float t) { return t * t * ((kBackOvershoot + 1.0f) * t - kBackOvershoot); }},
    {Ease::OutBack, "OutBack",
     [](float t) {
         // u runs from -1 to 0, which turns the InBack shape round to end at 1. At t = 0.5, u is
         // -0.5 and the result is about 1.088, already past the target.
         float u = t - 1.0f;
         return u * u * ((kBackOvershoot + 1.0f) * u + kBackOvershoot) + 1.0f;
     }},
    {Ease::InOutBack, "InOutBack",
     [](float t) {
         constexpr float c = kBackInOutOvershoot;
         if (t < 0.5f)
             return (std::pow(2.0f * t, 2.0f) * ((c + 1.0f) * 2.0f * t - c)) * 0.5f;
         // Maps the second half of t to u in -1..0, so t = 0.5 gives 0.5 and meets the first
         // branch.
         float u = 2.0f * t - 2.0f;
         return (u * u * ((c + 1.0f) * u + c) + 2.0f) * 0.5f;
     }},
    {Ease::InBounce, "InBounce", [](float t) { return 1.0f - OutBounce(1.0f - t); }},
    {Ease::OutBounce, "OutBounce", [](float t) { return OutBounce(t); }},
    {Ease::InOutBounce, "InOutBounce",
     [](float t) {
         return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) * 0.5f
                         : (1.0f + OutBounce(2.0f * t - 1.0f)) * 0.5f;
     }},
};

constexpr bool RowsFollowTheEnum() {
    for (std::size_t i = 0; i < std::size(kCurves); ++i) {
        // The enum starts at 1 and the rows at 0, hence the + 1.
        if (static_cast<std::size_t>(kCurves[i].ease) != i + 1)
            return false;
    }
    return true;
}
static_assert(RowsFollowTheEnum(), "kCurves must list the eases in the order of their values");
// The check above looks only at rows that exist; this one catches a missing row at the end. A new
// last ease must replace InOutBounce here.
static_assert(std::size(kCurves) == static_cast<std::size_t>(Ease::InOutBounce));

/// The curve's row; unknown values get Linear's.
const EaseCurve& CurveOf(Ease ease) {
    // The subtraction is unsigned: value 0 wraps to the largest size_t, fails the bound below and
    // falls back to Linear, as values past the last row do.
    const auto index = static_cast<std::size_t>(ease) - 1;
    return index < std::size(kCurves) ? kCurves[index] : kCurves[0];
}

}  // namespace

float EvaluateEase(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // The closed forms of some curves miss the end points by a rounding step; pin them.
    if (t <= 0.0f)
        return 0.0f;
    if (t >= 1.0f)
        return 1.0f;
    return CurveOf(ease).eased(t);
}

const char* EaseName(Ease ease) {
    return CurveOf(ease).name;
}

}  // namespace engine

#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/Ease.h"

namespace engine::test {
namespace {

struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

TEST(EaseTest, CurvesGiveTheirTextbookValues) {
    const float s = std::sqrt(0.5f);
    const EaseCase cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InSine, 0.5f, 1.0f - s},
        {Ease::OutSine, 0.5f, s},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InOutSine, 0.25f, (1.0f - s) * 0.5f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBounce, 0.5f, 0.765625f},
    };
    for (const EaseCase& c : cases) {
        SCOPED_TRACE(std::string(EaseName(c.ease)) + " at " + std::to_string(c.t));
        EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-5f);
    }
}

TEST(EaseTest, EveryCurveStartsAtZeroEndsAtOneAndClampsItsInput) {
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        Ease ease = static_cast<Ease>(e);
        SCOPED_TRACE(EaseName(ease));
        EXPECT_EQ(EvaluateEase(ease, 0.0f), 0.0f);
        EXPECT_EQ(EvaluateEase(ease, 1.0f), 1.0f);
        EXPECT_EQ(EvaluateEase(ease, -2.0f), 0.0f);
        EXPECT_EQ(EvaluateEase(ease, 3.0f), 1.0f);
        EXPECT_TRUE(std::isfinite(EvaluateEase(ease, 0.37f)));
    }
}

TEST(EaseTest, OutBackOvershootsAndComesBack) {
    float peak = 0.0f;
    for (int i = 0; i <= 100; ++i) peak = std::max(peak, EvaluateEase(Ease::OutBack, i / 100.0f));
    EXPECT_GT(peak, 1.09f);
    EXPECT_LT(peak, 1.11f);
}

TEST(EaseTest, UnknownValuesBehaveAsLinear) {
    EXPECT_FLOAT_EQ(EvaluateEase(static_cast<Ease>(999), 0.4f), 0.4f);
    EXPECT_STREQ(EaseName(static_cast<Ease>(999)), "Linear");
}

}  // namespace
}  // namespace engine::test

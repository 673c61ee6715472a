/*
 * Checks how the horizontal offset between a bird and a platform becomes a landing state. With D
 * as the bird's x minus the platform's centre x, and W as half the collider width, a D below -W is
 * Failed, otherwise a D within 0.25 of the centre is Perfect, and the rest is Success however far
 * to the right. The fixture puts each sized platform at the same centre, so the rows can be plain
 * x values. The rounding rule has its own test, which needs no engine.
 */
#include "gameplay/platforms/PlatformLandingCalculator.h"

#include <gtest/gtest.h>

#include <string>

#include "scenes/gameplay/items/ItemDimensions.h"
#include "scenes/gameplay/items/ItemTemplates.h"
#include "tests/gameplay/level/LevelTestSupport.h"

namespace tovrin::test {
namespace {

class PlatformLandingCalculatorTest : public test::GameplayTest {
  protected:
    /// A platform of the given size mark with its centre at x = 4.
    engine::GameObject& PlatformAtFour(std::string_view sizeMark) {
        engine::GameObject& platform =
            engine::Instantiate(ItemTemplates::StaticPlatform(sizeMark), {4.0f, 0.5f, 0.0f}, 0.0f);
        platform.SetActive(true);
        return platform;
    }
};

TEST_F(PlatformLandingCalculatorTest,
       JudgesTheOffsetFromTheCentreAgainstTheEdgesAndThePerfectRadius) {
    struct Row {
        std::string sizeMark;
        float birdX;
        PlatformLandedState expected;
    };
    // W is 1 for the medium size, so its left edge is at x = 4 - 1 = 3. Both limits are inclusive:
    // -W still lands and 0.25 is still perfect. 3.3f is stored slightly below 3.3, which puts the
    // raw offset a little beyond -0.7, yet that row expects Success, so a tiny float excess must
    // not decide a landing.
    const Row rows[] = {
        {"m", 4.0f, PlatformLandedState::Perfect},
        {"m", 4.25f, PlatformLandedState::Perfect},  // D = 0.25
        {"m", 3.75f, PlatformLandedState::Perfect},  // D = -0.25
        {"m", 4.26f, PlatformLandedState::Success},  // D = 0.26
        {"m", 3.74f, PlatformLandedState::Success},
        {"m", 3.0f, PlatformLandedState::Success},  // exactly at the left edge (D = -W)
        {"m", 2.99f, PlatformLandedState::Failed},  // 0.01 further left
        {"m", 5.0f, PlatformLandedState::Success},  // the right edge
        {"m", 9.0f, PlatformLandedState::Success},  // far right is never a failure
        {"s", 3.3f, PlatformLandedState::Success},  // small: W = 0.7
        {"s", 3.29f, PlatformLandedState::Failed},
        {"l", 2.4f, PlatformLandedState::Success},  // large: W = 1.6
        {"l", 2.39f, PlatformLandedState::Failed},
        {"l", 4.25f, PlatformLandedState::Perfect},  // the radius does not grow with the size
        {"l", 4.26f, PlatformLandedState::Success},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("size " + row.sizeMark + ", bird at x = " + std::to_string(row.birdX));
        engine::GameObject& platform = PlatformAtFour(row.sizeMark);
        // The bird is at the platform's own height of 0.5, so among rows of one size only x
        // differs.
        engine::GameObject& bird = Bird({row.birdX, 0.5f});
        EXPECT_EQ(PlatformLandingCalculator::Calculate(platform, bird), row.expected);
        // The overload that takes the Platform component must agree with the one that takes the
        // game object.
        EXPECT_EQ(PlatformLandingCalculator::Calculate(*platform.GetComponent<Platform>(), bird),
                  row.expected);
        // Both objects go at once, so the next row's platform at the same spot does not overlap
        // this one.
        engine::DestroyImmediate(platform);
        engine::DestroyImmediate(bird);
    }
}

TEST_F(PlatformLandingCalculatorTest, TheHalfWidthIsTheColliderWidthRoundedToTwoDecimals) {
    for (std::string_view mark : {"s", "m", "l"}) {
        SCOPED_TRACE(std::string(mark));
        engine::GameObject& platform = PlatformAtFour(mark);
        EXPECT_FLOAT_EQ(PlatformLandingCalculator::HalfWidth(platform),
                        ItemDimensions::PlatformWidth(mark) * 0.5f);
        engine::DestroyImmediate(platform);
    }
    // An x scale widens the collider, and so the landing zone.
    engine::GameObject& scaled = PlatformAtFour("m");
    // The medium width of 2 becomes 2 * 1.5 = 3, and half of that is 1.5.
    scaled.GetComponent<Platform>()->SetPlatformScale(1.5f);
    EXPECT_FLOAT_EQ(PlatformLandingCalculator::HalfWidth(scaled), 1.5f);
    // A missing collider gives a half width of 0 instead of an error.
    engine::GameObject& bare = engine::GameObject::Create("NoCollider");
    EXPECT_FLOAT_EQ(PlatformLandingCalculator::HalfWidth(bare), 0.0f);
}

TEST_F(PlatformLandingCalculatorTest, AnObjectWithoutAColliderHasNoWidth) {
    engine::GameObject& marker = engine::GameObject::Create("Marker");
    marker.transform().SetPosition({4.0f, 0.0f, 0.0f});
    // With W = 0 the left edge is the centre itself. At 3.99 the offset of -0.01 is well inside
    // the perfect radius and still Failed, so the edge check has to win over the perfect check.
    const struct {
        float birdX;
        PlatformLandedState expected;
    } rows[] = {{3.99f, PlatformLandedState::Failed},
                {4.0f, PlatformLandedState::Perfect},
                {4.3f, PlatformLandedState::Success}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.birdX);
        engine::GameObject& bird = Bird({row.birdX, 0.0f});
        EXPECT_EQ(PlatformLandingCalculator::Calculate(marker, bird), row.expected);
        engine::DestroyImmediate(bird);
    }
}

TEST(PlatformLandingRounding, RoundsHalfToEvenOnTheDoubleValue) {
    const struct {
        // Kept as a double on purpose of the 0.255 row: as a float it would be stored just below
        // 0.255 and round down to 0.25.
        double value;
        float expected;
    } rows[] = {
        {0.125, 0.12f},                     // exactly half: to even
        {0.375, 0.38f},                     // exactly half: to even
        {-0.125, -0.12f},  {0.145, 0.14f},  // the double is slightly below the half
        {0.255, 0.26f},                     // scales to 25.5 exactly: to even
        {0.254999, 0.25f}, {-1.0100002, -1.01f}, {1.0, 1.0f},
    };
    // The value is scaled by 100, rounded and scaled back: 0.125 becomes 12.5 and goes down to the
    // even 12, while 0.375 becomes 37.5 and goes up to the even 38.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.value);
        EXPECT_FLOAT_EQ(PlatformLandingCalculator::RoundTo2Decimals(row.value), row.expected);
    }
}

}  // namespace
}  // namespace tovrin::test

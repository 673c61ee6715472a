/*
 * Holds the generator to fixed numbers for a seed, to the bounds of its ranges and to an even
 * spread. The tests work on generators of their own with constant seeds, so even the statistical
 * checks give the same outcome in each run. Replay works in two ways, by seeding again or by
 * putting back a saved state. The last test compares the shared Random stream with a separate
 * generator step by step.
 */
#include "engine/device/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace engine::test {
namespace {

// Takes the generator by reference: each call moves the caller's stream on, and the next call
// continues from there.
std::vector<int> Draw(RandomGenerator& generator, int count, int min, int max) {
    std::vector<int> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(generator.Range(min, max));
    }
    return values;
}

// Recorded runs replay only if a seed keeps giving these numbers on every build.
TEST(RandomTest, ASeedGivesTheSameNumbersOnEveryBuild) {
    RandomGenerator generator(12345);
    // Recorded results, so a change to the seeding, the algorithm or the mapping to a range shows
    // up here.
    EXPECT_EQ(Draw(generator, 10, 0, 100),
              (std::vector<int>{53, 58, 47, 94, 29, 11, 33, 80, 66, 56}));
    // Starts over from the same seed to look at the raw bits. The two lists agree: 2314518269 is
    // about 0.539 of 2^32, and the first draw from 0 to 100 is 53.
    RandomGenerator other(12345);
    std::vector<std::uint32_t> bits;
    for (int i = 0; i < 4; ++i) {
        bits.push_back(other.NextUInt32());
    }
    EXPECT_EQ(bits,
              (std::vector<std::uint32_t>{2314518269u, 2498321016u, 2055377852u, 4042509560u}));
}

TEST(RandomTest, InitStateRestartsTheStreamAndOtherSeedsGiveOtherStreams) {
    RandomGenerator generator(7);
    std::vector<int> first = Draw(generator, 20, 0, 1000);
    generator.InitState(7);
    EXPECT_EQ(Draw(generator, 20, 0, 1000), first);
    generator.InitState(8);
    EXPECT_NE(Draw(generator, 20, 0, 1000), first);
    // The sign counts as part of the seed: -7 must not give the stream of 7.
    generator.InitState(-7);
    EXPECT_NE(Draw(generator, 20, 0, 1000), first);
}

TEST(RandomTest, ASavedStateReplaysTheSameNumbers) {
    RandomGenerator generator(99);
    // Moves on from the seed first, so the replay below has to restore a position within the
    // stream and not just its start.
    Draw(generator, 5, 0, 10);
    RandomGenerator::State saved = generator.state();
    std::vector<int> after = Draw(generator, 20, -50, 50);
    generator.SetState(saved);
    EXPECT_EQ(Draw(generator, 20, -50, 50), after);
}

TEST(RandomTest, AnAllZeroStateIsReplacedSoTheStreamDoesNotStick) {
    RandomGenerator generator(1);
    generator.SetState({});
    // The state read back differs from the one that was set, the one case here where the two are
    // not expected to match.
    EXPECT_NE(generator.state(), RandomGenerator::State{});
    std::vector<int> values = Draw(generator, 20, 0, 1000);
    // Counts the draws equal to the first; 20 of 20 would mean that the stream repeats one number.
    EXPECT_NE(std::count(values.begin(), values.end(), values.front()), 20);
}

struct IntRangeCase {
    int min;
    int max;
    int lowest;   // smallest value allowed
    int highest;  // largest value allowed
};

TEST(RandomTest, IntegerRangesIncludeTheMinimumAndExcludeTheMaximum) {
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr int kMax = std::numeric_limits<int>::max();
    // An empty range such as (5, 5) gives its minimum. In a reversed one the first bound is still
    // included and the second is not, so (10, 7) gives 8 to 10. The widths of the two extreme
    // ranges don't fit in an int, so a plain signed subtraction would overflow.
    const IntRangeCase cases[] = {
        {0, 2, 0, 1},
        {-3, 3, -3, 2},
        {5, 5, 5, 5},
        {5, 6, 5, 5},
        {10, 7, 8, 10},
        {kMin, kMax, kMin, kMax - 1},
        {kMax - 1, kMax, kMax - 1, kMax - 1},
        {kMax, kMin, kMin + 1, kMax},
    };
    RandomGenerator generator(3);
    for (const IntRangeCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "Range(" << c.min << ", " << c.max << ")");
        // Checks that draws stay within the bounds, not that both bounds are reached.
        for (int i = 0; i < 2000; ++i) {
            int value = generator.Range(c.min, c.max);
            ASSERT_GE(value, c.lowest);
            ASSERT_LE(value, c.highest);
        }
    }
}

TEST(RandomTest, EveryValueOfASmallRangeComesUpAboutEquallyOften) {
    RandomGenerator generator(2024);
    constexpr int kBuckets = 6;
    constexpr int kDraws = 60000;
    int counts[kBuckets] = {};
    for (int i = 0; i < kDraws; ++i) {
        ++counts[generator.Range(0, kBuckets)];
    }
    double chiSquare = 0;
    const double expected = static_cast<double>(kDraws) / kBuckets;
    for (int count : counts) {
        // Each count is expected to be 10000. A bucket with 10100 hits adds 100² / 10000 = 1 to
        // the sum.
        chiSquare += (count - expected) * (count - expected) / expected;
    }
    EXPECT_LT(chiSquare, 20.5) << "5 degrees of freedom, 0.1% level";
}

TEST(RandomTest, FloatRangesIncludeBothEndsInEitherOrder) {
    RandomGenerator generator(5);
    // Bounds may come in either order or be equal. In the last pair the difference between the
    // bounds overflows float to infinity, which is why each value is also checked for being
    // finite.
    for (auto [a, b] :
         {std::pair{0.0f, 1.0f}, std::pair{-2.5f, 2.5f}, std::pair{3.0f, -1.0f},
          std::pair{4.0f, 4.0f},
          std::pair{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max()}}) {
        SCOPED_TRACE(::testing::Message() << "Range(" << a << ", " << b << ")");
        for (int i = 0; i < 2000; ++i) {
            float value = generator.Range(a, b);
            ASSERT_TRUE(std::isfinite(value));
            ASSERT_GE(value, std::min(a, b));
            ASSERT_LE(value, std::max(a, b));
        }
    }
}

TEST(RandomTest, ValueLiesInTheClosedUnitInterval) {
    RandomGenerator generator(11);
    // The two start at the opposite ends so that the draws pull them apart.
    float lowest = 1.0f;
    float highest = 0.0f;
    for (int i = 0; i < 100000; ++i) {
        float value = generator.value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    // With 100000 draws, about 100 should fall below 0.001 and as many above 0.999.
    EXPECT_LT(lowest, 0.001f);
    EXPECT_GT(highest, 0.999f);
}

TEST(RandomTest, TheSharedStreamIsSeededLikeAnOwnGenerator) {
    Random::InitState(12345);
    RandomGenerator own(12345);
    // The three kinds of draw alternate, so each has to use up the same amount of both streams or
    // the next comparison would fail.
    for (int i = 0; i < 10; ++i) {
        ASSERT_EQ(Random::Range(0, 100), own.Range(0, 100));
        ASSERT_EQ(Random::Range(-1.0f, 1.0f), own.Range(-1.0f, 1.0f));
        ASSERT_EQ(Random::value(), own.value());
    }
    RandomGenerator::State saved = Random::state();
    int next = Random::Range(0, 1000000);
    Random::SetState(saved);
    EXPECT_EQ(Random::Range(0, 1000000), next);
}

}  // namespace
}  // namespace engine::test

/*
 * Expands a seed into four state words, steps them to produce 32-bit numbers and maps those onto
 * ranges. All draws go through NextUInt32, so replaying a run needs the same calls in the same
 * order. A float takes one draw; an integer Range takes none for equal bounds and sometimes more
 * than one.
 */
#include "engine/device/Random.h"

#include <random>

#include "engine/core/Engine.h"

namespace engine {
namespace {

// Advances x through the reference, so successive calls give different outputs, even from seed 0.
std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// k must stay within 1 to 31, as a shift by 32 is undefined; the callers use 7 and 11.
constexpr std::uint32_t RotateLeft(std::uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

}  // namespace

void RandomGenerator::Seed(std::uint64_t seed) {
    std::uint64_t x = seed;
    // Each 64-bit output fills two words, low half first, so two rounds fill all four. Changing
    // this order would change the numbers of every seed.
    for (int i = 0; i < 4; i += 2) {
        std::uint64_t bits = SplitMix64(x);
        state_.words[i] = static_cast<std::uint32_t>(bits);
        state_.words[i + 1] = static_cast<std::uint32_t>(bits >> 32);
    }
}

void RandomGenerator::SetState(const State& state) {
    if (state == State{}) {
        InitState(0);
        return;
    }
    state_ = state;
}

std::uint32_t RandomGenerator::NextUInt32() {
    auto& s = state_.words;
    // The result and t both need s[1] from before the update, and the xors below use each other's
    // results, so the order matters.
    const std::uint32_t result = RotateLeft(s[1] * 5, 7) * 9;
    const std::uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = RotateLeft(s[3], 11);
    return result;
}

std::uint32_t RandomGenerator::Below(std::uint32_t span) {
    // Lemire's multiply-and-reject: unbiased with one multiplication in the common case.
    std::uint64_t product = static_cast<std::uint64_t>(NextUInt32()) * span;
    auto low = static_cast<std::uint32_t>(product);
    // The threshold is always below span, so a low part of at least span is accepted without
    // paying for the modulo.
    if (low < span) {
        // Unsigned wraparound makes this 2^32 mod span. For span 6 it is 4: low parts 0 to 3 are
        // redrawn, which leaves each result exactly 715827882 accepted draws.
        const std::uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            product = static_cast<std::uint64_t>(NextUInt32()) * span;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<std::uint32_t>(product >> 32);
}

int RandomGenerator::Range(int minInclusive, int maxExclusive) {
    if (minInclusive == maxExclusive) {
        return minInclusive;
    }
    if (minInclusive < maxExclusive) {
        // Subtracted in 64 bits because the distance can exceed int: from the lowest int to the
        // highest it is 4294967295, which still fits the unsigned span.
        auto span =
            static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
        return static_cast<int>(static_cast<std::int64_t>(minInclusive) + Below(span));
    }
    // Reversed bounds count down from the first: Range(5, 2) has span 3 and gives 5, 4 or 3.
    auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(minInclusive) - maxExclusive);
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) - Below(span));
}

float RandomGenerator::value() {
    // Keeps the top 24 bits, which a float holds exactly; dividing by 16777215 makes the largest
    // draw exactly 1.
    return static_cast<float>(NextUInt32() >> 8) / static_cast<float>((1u << 24) - 1);
}

float RandomGenerator::Range(float minInclusive, float maxInclusive) {
    // In double, so the span of extreme bounds does not overflow.
    double low = minInclusive;
    double result = low + (static_cast<double>(maxInclusive) - low) * static_cast<double>(value());
    return static_cast<float>(result);
}

// Linked in with the first use of Random: every Engine reseeds the shared stream.
const EngineModuleRegistration seedFromEngineSettings{
    [](Engine& engine) { Random::Generator().Seed(engine.settings().seed); }};

RandomGenerator& Random::Generator() {
    static RandomGenerator generator(static_cast<std::int32_t>(std::random_device{}()));
    return generator;
}

}  // namespace engine

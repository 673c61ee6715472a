#pragma once
// Seeded random numbers that are the same on every machine and library version for a seed:
// xoshiro128** seeded through splitmix64, with our own range mapping (the standard library's
// distributions differ between implementations, which would break recorded headless runs).

#include <array>
#include <cstdint>

namespace engine {

/// One independent stream of random numbers.
class RandomGenerator {
  public:
    /// The generator's whole state; save and restore it to replay a stretch of numbers.
    struct State {
        std::array<std::uint32_t, 4> words{};
        bool operator==(const State&) const = default;
    };

    explicit RandomGenerator(std::int32_t seed = 0) { InitState(seed); }

    /// Restarts the stream: the same seed always gives the same numbers.
    void InitState(std::int32_t seed) { Seed(static_cast<std::uint32_t>(seed)); }
    /// The same from a 64-bit seed (InitState(s) is Seed of s's 32 bits).
    void Seed(std::uint64_t seed);

    /// The next 32 random bits.
    std::uint32_t NextUInt32();

    /// An integer in [minInclusive, maxExclusive), every value equally likely. Equal bounds
    /// give minInclusive; with maxExclusive < minInclusive the result is in
    /// (maxExclusive, minInclusive].
    int Range(int minInclusive, int maxExclusive);

    /// A float in [minInclusive, maxInclusive] (bounds may come in either order).
    float Range(float minInclusive, float maxInclusive);

    /// A float in [0, 1], both ends included, in steps of 1 / (2^24 - 1).
    float value();

    State state() const { return state_; }
    /// An all-zero state (which would only give zeros) is replaced by the seed-0 state.
    void SetState(const State& state);

  private:
    /// A number in [0, span) without modulo bias.
    std::uint32_t Below(std::uint32_t span);

    State state_;
};

/// The engine's shared stream, as game code uses it. Every Engine reseeds it at construction
/// with EngineSettings::seed, so a run with the same settings gives the same numbers; before
/// any Engine it is seeded from the system's random source.
class Random {
  public:
    static void InitState(std::int32_t seed) { Generator().InitState(seed); }
    static int Range(int minInclusive, int maxExclusive) {
        return Generator().Range(minInclusive, maxExclusive);
    }
    static float Range(float minInclusive, float maxInclusive) {
        return Generator().Range(minInclusive, maxInclusive);
    }
    static float value() { return Generator().value(); }
    static RandomGenerator::State state() { return Generator().state(); }
    static void SetState(const RandomGenerator::State& state) { Generator().SetState(state); }

    static RandomGenerator& Generator();
};

}  // namespace engine

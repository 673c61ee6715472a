#pragma once
// Internal to the procedural art: shared helpers and the per-family registration functions.

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Paint.h"
#include "engine/render/SpriteLibrary.h"

namespace tovrin::art {

// The painters speak the engine's drawing kit throughout.
using engine::Color;
using engine::Mathf;
using engine::PixelBuffer;
using engine::Rgba8;
using engine::SpriteDef;
using engine::SpriteLibrary;
using engine::Vector2;
namespace paint = engine::paint;

/// Registers a painted sprite and records its id in `ids`.
void Add(SpriteLibrary& library, std::vector<std::string>& ids, SpriteDef def);

/// `x` moved by whole periods into [-period / 2, period / 2) (for seamless tiles).
inline float WrapDelta(float x, float period) {
    return x - period * std::floor(x / period + 0.5f);
}

/// A small seeded generator (xorshift32): the same numbers with every compiler and library.
class ArtRandom {
  public:
    explicit ArtRandom(std::uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
    /// Uniform in [lo, hi).
    float Range(float lo, float hi) {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return lo + (hi - lo) * static_cast<float>(state_ >> 8) / 16777216.0f;
    }

  private:
    std::uint32_t state_;
};

/// A sum of sines that repeats every `period` pixels: a seamless skyline.
struct Skyline {
    struct Wave {
        float amplitude;
        int cycles;  ///< whole cycles per period
        float phase;
    };
    float base = 0.0f;
    float period = 1.0f;
    std::vector<Wave> waves;

    float Height(float x) const;
    float Slope(float x) const;
    /// Signed distance of the region below the skyline (inside below it; y grows down).
    float Below(Vector2 p) const { return paint::BelowCurve(p, Height(p.x), Slope(p.x)); }
};

void RegisterBirds(SpriteLibrary& library, std::vector<std::string>& ids);
void RegisterLevelItems(SpriteLibrary& library, std::vector<std::string>& ids);
void RegisterEffects(SpriteLibrary& library, std::vector<std::string>& ids);
void RegisterBackgrounds(SpriteLibrary& library, std::vector<std::string>& ids);
void RegisterUi(SpriteLibrary& library, std::vector<std::string>& ids);

/// The gold coin face, `widthFactor` 1 facing the viewer, near 0 edge-on; shared by the spin
/// frames and the UI coin icon.
void PaintCoin(PixelBuffer& target, float widthFactor, float highlightShift);

}  // namespace tovrin::art

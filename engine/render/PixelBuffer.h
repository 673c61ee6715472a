#pragma once
// PixelBuffer: an RGBA image in memory, 8 bits per channel, straight (not premultiplied)
// alpha, rows from the top. Sprites are painted into one and uploaded by the renderer; it
// needs no video device.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// One pixel, straight alpha.
struct Rgba8 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
    constexpr bool operator==(const Rgba8&) const = default;

    /// From a float colour (clamped to 0..1, rounded).
    static Rgba8 From(Color c);
    Color ToColor() const;
};

class PixelBuffer {
  public:
    PixelBuffer() = default;
    /// A transparent image; sizes below 0 count as 0.
    PixelBuffer(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }

    /// The pixel at column x, row y (0: top). Out of range: a transparent pixel.
    Rgba8 At(int x, int y) const;
    /// Out of range writes are ignored.
    void Set(int x, int y, Rgba8 pixel);
    /// Source-over blend of `color` with `coverage` (0..1) onto the pixel.
    void Blend(int x, int y, Color color, float coverage = 1.0f);
    void Fill(Rgba8 pixel);

    /// Rows from the top, width() pixels each.
    const std::vector<Rgba8>& pixels() const { return pixels_; }
    std::vector<Rgba8>& pixels() { return pixels_; }
    /// FNV-1a over the size and every byte: equal images give equal hashes.
    std::uint64_t Hash() const;

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Rgba8> pixels_;
};

}  // namespace engine

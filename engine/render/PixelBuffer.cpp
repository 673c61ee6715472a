#include "engine/render/PixelBuffer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

Rgba8 Rgba8::From(Color c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

Color Rgba8::ToColor() const {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

PixelBuffer::PixelBuffer(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)) {
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), Rgba8{});
}

Rgba8 PixelBuffer::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return {};
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                   static_cast<std::size_t>(x)];
}

void PixelBuffer::Set(int x, int y, Rgba8 pixel) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
            static_cast<std::size_t>(x)] = pixel;
}

void PixelBuffer::Blend(int x, int y, Color color, float coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    const float srcA = std::clamp(color.a * coverage, 0.0f, 1.0f);
    if (srcA <= 0.0f)
        return;
    Color dst = At(x, y).ToColor();
    const float outA = srcA + dst.a * (1.0f - srcA);
    auto mix = [&](float s, float d) { return (s * srcA + d * dst.a * (1.0f - srcA)) / outA; };
    Set(x, y, Rgba8::From({mix(color.r, dst.r), mix(color.g, dst.g), mix(color.b, dst.b), outA}));
}

void PixelBuffer::Fill(Rgba8 pixel) {
    std::fill(pixels_.begin(), pixels_.end(), pixel);
}

std::uint64_t PixelBuffer::Hash() const {
    std::uint64_t hash = 1469598103934665603ull;
    auto mixByte = [&hash](std::uint8_t byte) {
        hash ^= byte;
        hash *= 1099511628211ull;
    };
    for (int shift = 0; shift < 32; shift += 8) {
        mixByte(static_cast<std::uint8_t>(static_cast<unsigned>(width_) >> shift));
        mixByte(static_cast<std::uint8_t>(static_cast<unsigned>(height_) >> shift));
    }
    for (const Rgba8& p : pixels_) {
        mixByte(p.r);
        mixByte(p.g);
        mixByte(p.b);
        mixByte(p.a);
    }
    return hash;
}

}  // namespace engine

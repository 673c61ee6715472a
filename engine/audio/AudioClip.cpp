#include "engine/audio/AudioClip.h"

#include <cmath>
#include <cstdlib>

namespace engine {

float AudioClip::peak() const {
    int largest = 0;
    for (std::int16_t s : samples) largest = std::max(largest, std::abs(static_cast<int>(s)));
    return static_cast<float>(largest) / 32767.0f;
}

float AudioClip::rms() const {
    if (samples.empty())
        return 0.0f;
    double sum = 0.0;
    for (std::int16_t s : samples) sum += static_cast<double>(s) * s;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())) / 32767.0);
}

std::uint64_t AudioClip::Hash() const {
    std::uint64_t hash = 1469598103934665603ull;
    for (std::int16_t s : samples) {
        for (int shift : {0, 8}) {
            hash ^= (static_cast<std::uint16_t>(s) >> shift) & 0xFFu;
            hash *= 1099511628211ull;
        }
    }
    return hash;
}

std::vector<std::uint8_t> AudioClip::ToWav() const {
    std::vector<std::uint8_t> out;
    auto u32 = [&out](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&out](std::uint16_t v) {
        out.push_back(static_cast<std::uint8_t>(v));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    auto tag = [&out](const char* t) { out.insert(out.end(), t, t + 4); };
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    tag("RIFF");
    u32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(static_cast<std::uint32_t>(sampleRate));
    u32(static_cast<std::uint32_t>(sampleRate) * 2);
    u16(2);
    u16(16);
    tag("data");
    u32(dataBytes);
    for (std::int16_t s : samples) u16(static_cast<std::uint16_t>(s));
    return out;
}

}  // namespace engine

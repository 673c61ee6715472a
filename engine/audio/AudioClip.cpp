/*
 * Measures a clip's samples and writes them out as a WAV byte buffer. peak(), rms() and Hash()
 * each make one pass over the samples, while ToWav() fills a buffer through LittleEndianWriter.
 * The writer only moves forward, so the order of its calls is the layout of the file.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>
#include <cstdlib>
#include <string_view>

namespace engine {
namespace {

/// Writes little-endian fields one after another into a buffer already sized for them.
class LittleEndianWriter {
  public:
    explicit LittleEndianWriter(std::vector<std::uint8_t>& out) : out_(out) {}

    void Tag(std::string_view fourLetters) {
        for (char letter : fourLetters) Byte(static_cast<std::uint8_t>(letter));
    }
    void U16(std::uint16_t value) { Bytes(value, 2); }
    void U32(std::uint32_t value) { Bytes(value, 4); }

  private:
    void Bytes(std::uint32_t value, int count) {
        // Low byte first whatever the host's byte order: U16(0x1234) writes 0x34, then 0x12.
        for (int i = 0; i < count; ++i) Byte(static_cast<std::uint8_t>(value >> (8 * i)));
    }
    // at() throws if more bytes are written than the buffer was sized for.
    void Byte(std::uint8_t value) { out_.at(next_++) = value; }

    std::vector<std::uint8_t>& out_;
    std::size_t next_ = 0;
};

}  // namespace

float AudioClip::peak() const {
    int largest = 0;
    for (std::int16_t s : samples) largest = std::max(largest, std::abs(static_cast<int>(s)));
    return static_cast<float>(largest) / 32767.0f;
}

float AudioClip::rms() const {
    // Without this an empty clip would divide zero by zero.
    if (samples.empty())
        return 0.0f;
    double sum = 0.0;
    // Summed as double because two squares of -32768 already exceed an int.
    for (std::int16_t s : samples) sum += static_cast<double>(s) * s;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())) / 32767.0);
}

std::uint64_t AudioClip::Hash() const {
    std::uint64_t hash = 1469598103934665603ull;
    for (std::int16_t s : samples) {
        for (int shift : {0, 8}) {
            // The unsigned cast keeps the bit pattern of negative samples: -2 is 0xFFFE and feeds
            // 0xFE, then 0xFF. The id and sample rate do not enter the hash.
            hash ^= (static_cast<std::uint16_t>(s) >> shift) & 0xFFu;
            hash *= 1099511628211ull;
        }
    }
    return hash;
}

std::vector<std::uint8_t> AudioClip::ToWav() const {
    constexpr std::size_t kHeaderBytes = 44;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    // Sized once and filled in place: the file's length is known before the first byte.
    std::vector<std::uint8_t> out(kHeaderBytes + dataBytes);
    LittleEndianWriter writer(out);
    writer.Tag("RIFF");
    // The RIFF size leaves out the tag and the size field itself, 8 of the 44 header bytes. For
    // 100 samples dataBytes is 200, this field 236 and the buffer 244.
    writer.U32(36 + dataBytes);
    writer.Tag("WAVE");
    writer.Tag("fmt ");
    writer.U32(16);
    writer.U16(1);  // PCM
    writer.U16(1);  // mono
    writer.U32(static_cast<std::uint32_t>(sampleRate));
    // Bytes per second at two bytes per mono sample: 44100 gives 88200.
    writer.U32(static_cast<std::uint32_t>(sampleRate) * 2);
    writer.U16(2);
    writer.U16(16);
    writer.Tag("data");
    writer.U32(dataBytes);
    for (std::int16_t s : samples) writer.U16(static_cast<std::uint16_t>(s));
    return out;
}

}  // namespace engine

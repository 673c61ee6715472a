#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace engine {
namespace {

TEST(AudioClipWav, EveryByteOfTheFileIsTheRiffLayoutInLittleEndian) {
    AudioClip clip;
    clip.sampleRate = 22050;
    clip.samples = {0x0102, -2, -32768};
    const std::vector<std::uint8_t> expected = {
        'R',  'I',  'F',  'F',  42,   0,    0,   0,    // chunk size: 36 + 6 data bytes
        'W',  'A',  'V',  'E',  'f',  'm',  't', ' ',  //
        16,   0,    0,    0,    1,    0,    1,   0,    // fmt size 16, PCM, mono
        0x22, 0x56, 0,    0,    0x44, 0xAC, 0,   0,    // 22050 Hz, 44100 bytes a second
        2,    0,    16,   0,    'd',  'a',  't', 'a',  // 2 bytes a frame, 16 bits
        6,    0,    0,    0,                           // data size
        0x02, 0x01, 0xFE, 0xFF, 0x00, 0x80,            // the samples
    };
    EXPECT_EQ(clip.ToWav(), expected);
}

TEST(AudioClipWav, AClipWithoutSamplesIsTheHeaderAlone) {
    const std::vector<std::uint8_t> wav = AudioClip{}.ToWav();
    ASSERT_EQ(wav.size(), 44u);
    EXPECT_EQ(wav[4], 36) << "chunk size of an empty clip";
    EXPECT_EQ(wav[40], 0) << "data size";
}

}  // namespace
}  // namespace engine

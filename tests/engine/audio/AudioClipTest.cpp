/*
 * Checks the WAV bytes a clip turns into and the rules by which the library accepts, makes and
 * hands out clips. The WAV tests work on clips filled in by hand; the library tests each use a
 * library of their own, so no registration carries over.
 */
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClipLibrary.h"

namespace engine::test {
namespace {

TEST(AudioClipWav, EveryByteOfTheFileIsTheRiffLayoutInLittleEndian) {
    AudioClip clip;
    clip.sampleRate = 22050;
    // Values whose two bytes differ, so a swapped byte order shows. -2 becomes FE FF and -32768
    // becomes 00 80.
    clip.samples = {0x0102, -2, -32768};
    // Numbers are stored low byte first: 22050 is 0x5622 and appears as 22 56, and 44100 is 0xAC44
    // and appears as 44 AC.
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
    // The chunk size leaves out the first 8 bytes of the file, hence 44 - 8 = 36.
    EXPECT_EQ(wav[4], 36) << "chunk size of an empty clip";
    EXPECT_EQ(wav[40], 0) << "data size";
}

TEST(AudioClip, WavFileHasTheRiffHeaderAndEverySample) {
    AudioClip clip;
    clip.samples = {0, 1000, -1000, 32767, -32768};
    const std::vector<std::uint8_t> wav = clip.ToWav();
    ASSERT_EQ(wav.size(), 44u + 2u * clip.samples.size());
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 12), "WAVE");
    EXPECT_EQ(std::string(wav.begin() + 36, wav.begin() + 40), "data");
    // Sample 3 (32767) little-endian after the 44-byte header.
    EXPECT_EQ(wav[44 + 6], 0xFF);
    // Samples take two bytes, so index 3 starts 6 bytes into the data; 32767 is 0x7FFF.
    EXPECT_EQ(wav[44 + 7], 0x7F);
    // The peak is the largest magnitude divided by 32767. -32768 therefore gives slightly more
    // than 1, and the result is not clamped.
    EXPECT_FLOAT_EQ(clip.peak(), 32768.0f / 32767.0f);
}

TEST(AudioClipLibrary, RefusesClipsWithoutAnId) {
    AudioClipLibrary library;
    EXPECT_FALSE(library.Register(AudioClip{}));
    EXPECT_FALSE(library.Register("", [] { return AudioClip{}; }));
    // A good id does not help if the generator is an empty function, which could not be called
    // later.
    EXPECT_FALSE(library.Register("x", AudioClipLibrary::Generator{}));
    EXPECT_TRUE(library.ids().empty());
}

TEST(AudioClipLibrary, AGeneratorRunsOnceOnFirstUseAndItsClipTakesTheId) {
    AudioClipLibrary library;
    int made = 0;
    // The generated clip has no id of its own; the library fills in the one it was registered
    // under.
    ASSERT_TRUE(library.Register("test/beep", [&made] {
        ++made;
        AudioClip clip;
        clip.samples = {0, 500, 0};
        return clip;
    }));
    EXPECT_TRUE(library.Contains("test/beep"));
    EXPECT_EQ(made, 0) << "nothing is made before the clip is asked for";
    const AudioClip* beep = library.Find("test/beep");
    ASSERT_NE(beep, nullptr);
    EXPECT_EQ(beep->id, "test/beep");
    // The same address comes back, so the clip is stored and not generated again.
    EXPECT_EQ(library.Find("test/beep"), beep) << "made once and kept";
    EXPECT_EQ(made, 1);
    EXPECT_EQ(library.Find("test/none"), nullptr);
}

}  // namespace
}  // namespace engine::test

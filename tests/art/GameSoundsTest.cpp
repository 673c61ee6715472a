/*
 * Synthesises the game's sounds and checks them as sample data, without playing them. A table
 * gives each sound its allowed length and level, and the parameterised tests run once for each
 * row. The separate tests look at the ends of the clips, where a jump would be heard as a click,
 * and at the library that makes a clip when it is first asked for.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>

#include "art/AudioClipIds.h"
#include "art/GameSounds.h"
#include "engine/audio/AudioClipLibrary.h"

namespace tovrin::test {
namespace {

using engine::AudioClip;
using engine::AudioClipLibrary;

// One row of the table: the clip's length must lie between the two bounds in seconds, and its
// loudest sample must be close to peak.
struct SoundCase {
    std::string_view id;
    double minSeconds, maxSeconds;
    float peak;
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// SoundCase. Without it a failure would show the struct as raw bytes.
void PrintTo(const SoundCase& c, std::ostream* out) {
    *out << c.id;
}

class GameSoundsTest : public ::testing::TestWithParam<SoundCase> {};

TEST_P(GameSoundsTest, IsAudibleAtItsLevelAndAsLongAsPlanned) {
    const SoundCase& c = GetParam();
    const AudioClip clip = GameSounds::Make(c.id);
    EXPECT_EQ(clip.id, c.id);
    EXPECT_EQ(clip.sampleRate, AudioClip::kSampleRate);
    EXPECT_GE(clip.length(), c.minSeconds) << c.id;
    EXPECT_LE(clip.length(), c.maxSeconds) << c.id;
    // A planned peak of 0.7 accepts about 0.69 to 0.71. A single loud sample would be enough to
    // reach it, so the rms check below asks for sound over the whole clip.
    EXPECT_NEAR(clip.peak(), c.peak, 0.01f) << c.id;
    EXPECT_GT(clip.rms(), 0.02f) << c.id << " is nearly silent";
}

TEST_P(GameSoundsTest, IsTheSameEveryTimeItIsMade) {
    EXPECT_EQ(GameSounds::Make(GetParam().id).Hash(), GameSounds::Make(GetParam().id).Hash());
}

INSTANTIATE_TEST_SUITE_P(Sounds, GameSoundsTest,
                         ::testing::Values(SoundCase{AudioClipIds::kFlap, 0.1, 0.3, 0.7f},
                                           SoundCase{AudioClipIds::kLandNormal, 0.1, 0.3, 0.75f},
                                           SoundCase{AudioClipIds::kLandPerfect, 0.4, 0.8, 0.8f},
                                           SoundCase{AudioClipIds::kLandGoal, 0.6, 1.2, 0.8f},
                                           SoundCase{AudioClipIds::kCoin, 0.2, 0.5, 0.6f},
                                           SoundCase{AudioClipIds::kDeath, 0.5, 1.0, 0.75f},
                                           SoundCase{AudioClipIds::kStar, 0.4, 1.0, 0.7f},
                                           SoundCase{AudioClipIds::kClick, 0.03, 0.1, 0.5f},
                                           SoundCase{AudioClipIds::kWinJingle, 1.5, 3.0, 0.8f},
                                           SoundCase{AudioClipIds::kGameplayMusic, 15.9, 16.1,
                                                     0.5f}),
                         [](const auto& info) {
                             std::string name(info.param.id);
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so an id such as "sfx/none" would become "sfx_none". Two ids
                             // that differ only in such characters would clash.
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

TEST(GameSounds, EffectsStartAndEndInSilence) {
    for (std::string_view id : AudioClipIds::kAll) {
        if (id == AudioClipIds::kGameplayMusic)
            continue;  // the loop's ends join each other instead
        const AudioClip clip = GameSounds::Make(id);
        // Stops the test here for an empty clip, because front() and back() need at least one
        // sample.
        ASSERT_FALSE(clip.samples.empty()) << id;
        EXPECT_LE(std::abs(clip.samples.front()), 100) << id;
        EXPECT_LE(std::abs(clip.samples.back()), 100) << id;
    }
}

TEST(GameSounds, TheMusicLoopJoinsWithoutAClick) {
    const AudioClip music = GameSounds::Make(AudioClipIds::kGameplayMusic);
    ASSERT_GT(music.samples.size(), 2u);
    // The step across the loop point is no larger than the music's usual steps.
    int largestStep = 0;
    for (std::size_t i = 1; i < music.samples.size(); ++i)
        largestStep = std::max(largestStep, std::abs(music.samples[i] - music.samples[i - 1]));
    // The last sample is followed by the first when the loop repeats, so their difference is the
    // step heard at the joint.
    const int joint = std::abs(music.samples.front() - music.samples.back());
    // The limit is a quarter of the largest step, in whole numbers: a largest step of 403 allows a
    // joint of up to 100.
    EXPECT_LE(joint, largestStep / 4);
}

TEST(GameSounds, RegisterAllPutsEveryIdInTheLibraryAndMakesItOnFirstUse) {
    AudioClipLibrary library;
    EXPECT_EQ(GameSounds::RegisterAll(library), static_cast<int>(AudioClipIds::kAll.size()));
    for (std::string_view id : AudioClipIds::kAll) {
        ASSERT_TRUE(library.Contains(id)) << id;
    }
    const AudioClip* coin = library.Find(AudioClipIds::kCoin);
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->id, AudioClipIds::kCoin);
    EXPECT_EQ(library.Find(AudioClipIds::kCoin), coin) << "made once and kept";
    // An unknown id gives a clip with no samples instead of an error.
    EXPECT_EQ(GameSounds::Make("sfx/none").samples.size(), 0u);
}

}  // namespace
}  // namespace tovrin::test

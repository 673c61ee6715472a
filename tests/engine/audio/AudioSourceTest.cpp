/*
 * Checks when an AudioSource counts as playing and where it is in its clip, first without a sound
 * device and then through the mixer. Time advances with engine frames, not with the sound
 * hardware, so the same frame counts hold in both cases. The device tests inherit the fixture and
 * add handling of the SDL driver variable, which must be set before the mixer opens.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine::test {
namespace {

/// A half-second clip and a fresh engine stepping 1/60 s per frame, with no sound device.
class AudioSourceTest : public ::testing::Test {
  protected:
    AudioSourceTest() {
        AudioClip beep;
        beep.id = "test/beep";
        // Half a second's worth of samples at the standard rate, or 30 frames. The clip goes into
        // the global library, which all tests share.
        beep.samples.assign(AudioClip::kSampleRate / 2, 1000);
        EngineSettings s;
        s.useRegisteredScenes = false;
        s.runRegisteredStartHooks = false;
        engine = std::make_unique<Engine>(s);
        AudioClipLibrary::Global().Register(beep);
    }
    // Each call creates a new object, so a test can have several sources that do not affect each
    // other.
    AudioSource& MakeSource(AudioSourceDef def = {.clip = "test/beep"}) {
        return GameObject::Create("Speaker").AddComponent<AudioSource>(def);
    }

    // Declared before the engine and so destroyed after it, which keeps the capture alive while
    // the engine shuts down.
    LogCapture log;
    std::unique_ptr<Engine> engine;
};

TEST_F(AudioSourceTest, AClipPlaysForItsLengthOfFramesAndThenStops) {
    AudioSource& source = MakeSource();
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    // 15 frames are 0.25 s, 29 are about 0.483 s and 31 about 0.517 s. Frame 30 falls exactly on
    // the clip's end, where rounding could decide, so it is not checked. Once stopped, the time
    // reads 0 again.
    engine->RunFrames(15);
    EXPECT_NEAR(source.time(), 0.25f, 1e-4f);
    engine->RunFrames(14);
    EXPECT_TRUE(source.isPlaying()) << "29 frames < 0.5 s";
    engine->RunFrames(2);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.0f);
}

TEST_F(AudioSourceTest, ALoopingClipKeepsPlayingAndWrapsItsTime) {
    AudioSource& source = MakeSource({.clip = "test/beep", .loop = true});
    source.Play();
    // 45 frames are 0.75 s; less one full pass of 0.5 s, that leaves 0.25 s.
    engine->RunFrames(45);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.25f, 1e-3f);
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, AMutedSourceKeepsPlayingSoUnmutingResumesWhereItGotTo) {
    AudioSource& source = MakeSource({.clip = "test/beep", .loop = true});
    source.Play();
    source.SetMute(true);
    // 12 frames are 0.2 s, and the position moves on by all of it while muted.
    engine->RunFrames(12);
    EXPECT_TRUE(source.isPlaying());
    source.SetMute(false);
    EXPECT_NEAR(source.time(), 0.2f, 1e-3f);
}

TEST_F(AudioSourceTest, PlayRestartsTheClipFromTheBeginning) {
    AudioSource& source = MakeSource();
    source.Play();
    engine->RunFrames(20);
    source.Play();
    EXPECT_EQ(source.time(), 0.0f);
    // 40 frames in all, more than the clip's 30, so it can only still be playing if the second
    // Play began anew.
    engine->RunFrames(20);
    EXPECT_TRUE(source.isPlaying()) << "restarted 20 frames ago";
}

TEST_F(AudioSourceTest, OneShotsOverlapAndCountAsPlaying) {
    AudioSource& source = MakeSource();
    source.PlayOneShot("test/beep");
    // The first one-shot ends at frame 30 and the second, started at frame 10, at frame 40. At
    // frame 35 only the second is left, and at frame 45 neither.
    engine->RunFrames(10);
    source.PlayOneShot("test/beep", 0.5f);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.0f) << "no main clip";
    engine->RunFrames(25);
    EXPECT_TRUE(source.isPlaying()) << "the second one-shot still runs";
    engine->RunFrames(10);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, DisablingTheObjectStopsTheSoundAndPlayOnAwakeStartsIt) {
    AudioSource& source = MakeSource({.clip = "test/beep", .loop = true, .playOnAwake = true});
    // Adding the component is enough to start it; no frame has run and Play was not called.
    EXPECT_TRUE(source.isPlaying());
    source.gameObject().SetActive(false);
    EXPECT_FALSE(source.isPlaying());
    source.Play();
    EXPECT_FALSE(source.isPlaying()) << "a disabled source cannot play";
    EXPECT_TRUE(log.Contains("cannot play while it is disabled"));
    source.gameObject().SetActive(true);
    EXPECT_TRUE(source.isPlaying()) << "play on awake again";
}

TEST_F(AudioSourceTest, AnUnknownClipWarnsAndPlaysNothing) {
    AudioSource& source = MakeSource({.clip = "test/missing"});
    // An unknown id is not fatal: Play returns, the source stays stopped and the log names the
    // clip.
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(log.Contains("no clip 'test/missing'"));
}

TEST_F(AudioSourceTest, VolumeIsClampedToTheUnitRange) {
    // The limit applies to the value given at creation as well as to the setter.
    AudioSource& source = MakeSource({.clip = "test/beep", .volume = 3.0f});
    EXPECT_EQ(source.volume(), 1.0f);
    source.SetVolume(-1.0f);
    EXPECT_EQ(source.volume(), 0.0f);
}

/// The device paths: SDL's dummy driver mixes without hardware; a driver that does not exist
/// makes the mixer fall back to silence with one line.
class AudioMixerTest : public AudioSourceTest {
  protected:
    // The last argument makes setenv replace an existing value. Call this before Open, as SDL
    // picks its driver when audio starts.
    void SetDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }
    // Runs before the base fixture is torn down, so the device closes while the engine still
    // exists, and it runs even when an ASSERT has ended the test early.
    ~AudioMixerTest() override {
        AudioMixer::Close();
        if (previous_)
            setenv("SDL_AUDIODRIVER", previous_->c_str(), 1);
        else
            unsetenv("SDL_AUDIODRIVER");
    }

  private:
    // Taken while the fixture is constructed, before a test can change the variable. The text is
    // copied because setenv may invalidate the pointer from getenv. Null means the variable was
    // not set, so it is removed again afterwards.
    std::unique_ptr<std::string> previous_ =
        std::getenv("SDL_AUDIODRIVER")
            ? std::make_unique<std::string>(std::getenv("SDL_AUDIODRIVER"))
            : nullptr;
};

TEST_F(AudioMixerTest, WithoutADeviceTheGameRunsSilentAfterOneLogLine) {
    SetDriver("no-such-driver");
    EXPECT_FALSE(AudioMixer::Open());
    EXPECT_FALSE(AudioMixer::IsOpen());
    EXPECT_FALSE(AudioMixer::lastError().empty());
    // Counts the matching entries instead of only looking for one, so a repeated message fails
    // too.
    int lines = 0;
    for (const LogEntry& entry : log.entries())
        lines += entry.text.find("runs silent") != std::string::npos ? 1 : 0;
    EXPECT_EQ(lines, 1);
    AudioSource& source = MakeSource();
    source.Play();
    engine->RunFrames(10);
    EXPECT_TRUE(source.isPlaying()) << "timing goes on without sound";
}

TEST_F(AudioMixerTest, WithTheDummyDriverSoundsPlayThroughTheMixerWithTheSameTiming) {
    SetDriver("dummy");
    ASSERT_TRUE(AudioMixer::Open()) << AudioMixer::lastError();
    EXPECT_TRUE(AudioMixer::Open()) << "opening again keeps the device";
    AudioSource& source = MakeSource();
    source.Play();
    // Starts in the same frame as the main clip and has the same length, so both end together and
    // isPlaying turns false at the usual time.
    source.PlayOneShot("test/beep");
    source.SetMute(true);
    AudioMixer::SetMasterVolume(0.5f);
    // 29 and then 31 frames, the same bounds as without a device; mute and master volume do not
    // alter the timing.
    engine->RunFrames(29);
    EXPECT_TRUE(source.isPlaying());
    engine->RunFrames(2);
    EXPECT_FALSE(source.isPlaying());
    // The fixture's destructor closes the mixer again, so Close has to accept being called when
    // nothing is open.
    AudioMixer::Close();
    EXPECT_FALSE(AudioMixer::IsOpen());
}

}  // namespace
}  // namespace engine::test

// The audio system over the game's sound definitions: music on the looping source, effects as
// one-shots, muting that keeps the track going, the stored switches applied at start, and the
// components and action that play a sound.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "art/AudioClipIds.h"
#include "audio/AudioSettingsAppliers.h"
#include "audio/AudioSystem.h"
#include "audio/SettingsManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "frame/AssetManager.h"
#include "frame/QoDebug.h"
#include "frame/SingletonInstance.h"
#include "frame/SingletonMap.h"
#include "gameplay/player/PlayerAudio.h"
#include "progress/SaveDataHelper.h"
#include "scenes/GameAudio.h"
#include "scenes/gameplay/BirdTemplate.h"
#include "tests/progress/ProgressTestSupport.h"
#include "tests/ui/screens/LocalizedScreensFixture.h"
#include "ui/audio/PlayAudioBase.h"
#include "ui/screens/LevelProgressPanel.h"

namespace tovrin::test {
namespace {

namespace Clips = AudioClipIds;

// Gives each test a fresh engine and cleared process-wide state, then lets it build the audio
// object with MakeAudioSystem. Tests look at the two audio sources directly, because what is
// played shows in their clip, time, mute and playing state. The log captures are members, so they
// record for the whole test.
class AudioSystemTest : public tovrin::test::SaveStoreTest {
  protected:
    AudioSystemTest() {
        // The singleton map and the save helper outlive a single test, so both are reset before
        // the engine starts. Otherwise a system or a switch left by an earlier test would carry
        // over.
        SingletonMap::Clear();
        SaveDataHelper::ResetInstanceForTests();
        engine::EngineSettings settings;
        settings.useRegisteredScenes = false;
        settings.runRegisteredStartHooks = false;
        StartEngine(settings);
        UseGameSounds();
    }
    ~AudioSystemTest() override {
        // The engine goes first, so that whatever its objects still ask of the singletons while
        // they are destroyed can be answered.
        engine_.reset();
        SingletonMap::Clear();
        SaveDataHelper::ResetInstanceForTests();
    }

    /// The game's audio object as the UI root builds it, with the switches applied on awake.
    AudioSystem& MakeAudioSystem(bool registered = true) {
        // The batch lives until the function returns and so spans the wiring below. The database
        // and both sources must be set by the time SetAudioSystemOnAwake applies the stored
        // switches to them.
        engine::ActivationBatch batch;
        engine::GameObject& object = engine::GameObject::Create("Audio");
        auto& assets = object.AddComponent<AssetManager>();
        assets.Database_ = GameAudioDatabase();
        auto& music =
            object.AddComponent<engine::AudioSource>(engine::AudioSourceDef{.loop = true});
        auto& effects = object.AddComponent<engine::AudioSource>();
        auto& audio = object.AddComponent<AudioSystem>();
        audio.MusicSource_ = &music;
        audio.EffectSource_ = &effects;
        object.AddComponent<SetAudioSystemOnAwake>();
        // Registration is what lets code without a reference, such as AudioSystem::Play, reach
        // this system. A test that passes false works through the returned reference.
        if (registered)
            object.AddComponent<SingletonInstance>(
                SingletonInstanceDef{.target = &audio, .dontDestroyOnLoad = false});
        return audio;
    }

    engine::LogCapture engineLog_;
    QoDebugCapture log_;
};

TEST_F(AudioSystemTest, MusicPlaysOnTheLoopingSourceAndEffectsAsOneShots) {
    AudioSystem& audio = MakeAudioSystem();
    audio.PlayAudio(GameAudioIds::GAMEPLAY_MUSIC);
    engine::AudioSource& music = *audio.MusicSource_;
    EXPECT_EQ(music.clip(), Clips::kGameplayMusic);
    EXPECT_TRUE(music.loop());
    // The volume comes from the sound's definition in the game's database, as the test sets none
    // itself.
    EXPECT_FLOAT_EQ(music.volume(), 0.45f);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_FALSE(audio.EffectSource_->isPlaying());

    audio.PlayAudio(GameAudioIds::COIN);
    EXPECT_TRUE(audio.EffectSource_->isPlaying());
    EXPECT_EQ(music.clip(), Clips::kGameplayMusic) << "an effect leaves the music alone";
    engine_->RunFrames(60);  // the 0.35 s coin has ended, the music goes on
    EXPECT_FALSE(audio.EffectSource_->isPlaying());
    EXPECT_TRUE(music.isPlaying());
}

TEST_F(AudioSystemTest, SwitchingMusicOffMutesWithoutStoppingTheTrack) {
    AudioSystem& audio = MakeAudioSystem();
    ASSERT_TRUE(audio.IsMusicEnabled()) << "a fresh install has music on";
    audio.PlayAudio(GameAudioIds::GAMEPLAY_MUSIC);
    engine_->RunFrames(30);
    audio.SetIsMusicEnabled(false);
    EXPECT_FALSE(audio.IsMusicEnabled());
    EXPECT_TRUE(audio.MusicSource_->mute());
    // The position is taken right after muting. A stopped or paused track would still be there 30
    // frames later, so a larger time proves that it runs on silently.
    const float mutedAt = audio.MusicSource_->time();
    engine_->RunFrames(30);
    EXPECT_TRUE(audio.MusicSource_->isPlaying()) << "a muted track keeps playing";
    EXPECT_GT(audio.MusicSource_->time(), mutedAt);

    audio.SetIsMusicEnabled(true);
    EXPECT_FALSE(audio.MusicSource_->mute());
    EXPECT_GT(audio.MusicSource_->time(), mutedAt) << "heard again where it has got to";
}

TEST_F(AudioSystemTest, PlayingOnAMutedSourceStillHappens) {
    AudioSystem& audio = MakeAudioSystem();
    audio.SetIsEffectEnabled(false);
    audio.PlayAudio(GameAudioIds::FLAP);
    // Mute and playing are separate states: the switch silences the source but does not make
    // PlayAudio skip the sound.
    EXPECT_TRUE(audio.EffectSource_->isPlaying());
    EXPECT_TRUE(audio.EffectSource_->mute());
}

TEST_F(AudioSystemTest, AnUnknownSoundLogsAndPlaysNothing) {
    AudioSystem& audio = MakeAudioSystem();
    audio.PlayAudio("sfx_nothing");
    EXPECT_FALSE(audio.EffectSource_->isPlaying());
    EXPECT_FALSE(audio.MusicSource_->isPlaying());
    // The missing definition is reported in the log only, and the caller goes on as usual.
    EXPECT_TRUE(log_.Contains("No audio definition sfx_nothing"));
}

TEST_F(AudioSystemTest, TheStoredSwitchesApplyWhenTheSystemIsCreated) {
    struct Row {
        bool music;
        bool sound;
    };
    // All four combinations are tried. The two mixed rows would catch the music switch being
    // applied to the effects, or the other way round.
    for (const Row row : {Row{true, true}, Row{false, true}, Row{true, false}, Row{false, false}}) {
        // The switches are stored before the system is built, because it reads them as it awakes.
        SettingsManager::SetIsMusicOn(row.music);
        SettingsManager::SetIsSoundOn(row.sound);
        AudioSystem& audio = MakeAudioSystem(/*registered=*/false);
        EXPECT_EQ(audio.IsMusicEnabled(), row.music) << "music " << row.music;
        EXPECT_EQ(audio.IsEffectEnabled(), row.sound) << "sound " << row.sound;
        // Removes this row's object at once, so the next row starts with no other audio system
        // around.
        engine::DestroyImmediate(audio.gameObject());
    }
}

TEST_F(AudioSystemTest, ApplyOnStartSetsTheRegisteredSystem) {
    AudioSystem& audio = MakeAudioSystem();
    // Stored after the system has awoken, so the system still has music on until the applier runs.
    SettingsManager::SetIsMusicOn(false);
    engine::GameObject::Create("Applier").AddComponent<ApplyAudioSettingsOnStart>();
    EXPECT_TRUE(audio.IsMusicEnabled()) << "not before its first frame";
    engine_->Step();
    EXPECT_FALSE(audio.IsMusicEnabled());
    // Only the music switch was stored as off, so the effects must stay on.
    EXPECT_TRUE(audio.IsEffectEnabled());
}

TEST_F(AudioSystemTest, PlayAudioComponentsNeedAnAssetTheSwitchAndASystem) {
    // The database returns a general asset, and the cast gives null if the coin is missing or is
    // not an audio clip, which the check below catches.
    auto coin = std::dynamic_pointer_cast<AudioClipAssetDefinition>(
        GameAudioDatabase()->FindAsset(GameAudioIds::COIN));
    ASSERT_TRUE(coin);
    auto& player = engine::GameObject::Create("Player").AddComponent<PlayAudioBase>();
    player.AudioAsset_ = coin;
    player.PlayAudio();  // no system: skipped
    // The static Play reports false when no system can be found, so callers need no check of their
    // own.
    EXPECT_FALSE(AudioSystem::Play(GameAudioIds::COIN));

    AudioSystem& audio = MakeAudioSystem();
    // The silent cases come before the one that plays, because a sound once started would keep
    // isPlaying() true and spoil the later checks.
    player.PlaySound_ = false;
    player.PlayAudio();
    EXPECT_FALSE(audio.EffectSource_->isPlaying()) << "its switch is off";
    player.PlaySound_ = true;
    // An explicit null is not replaced by AudioAsset_, although that is set. The call without an
    // argument is the one that uses it.
    player.PlayAudio(nullptr);
    EXPECT_FALSE(audio.EffectSource_->isPlaying()) << "no asset";
    player.PlayAudio();
    EXPECT_TRUE(audio.EffectSource_->isPlaying());
}

TEST_F(AudioSystemTest, ThePlayActionPlaysItsAssetOrItsNamedSoundAndSucceeds) {
    AudioSystem& audio = MakeAudioSystem();
    engine::GameObject& owner = engine::GameObject::Create("Owner");
    PlayAudioAction byName;
    byName.AudioName = GameAudioIds::GAMEPLAY_MUSIC;
    byName.Init(owner);
    auto& host = owner.AddComponent<PlayAudioBase>();
    // No frame is stepped before the result is read, so the action has to finish inside
    // StartRoutine.
    host.StartRoutine(byName.ExecuteAction({}));
    EXPECT_TRUE(byName.Result());
    EXPECT_TRUE(audio.MusicSource_->isPlaying());

    PlayAudioAction byAsset;
    // With this set the action plays its asset and leaves AudioName alone. The name "ignored" has
    // no definition, so looking it up would leave the log line checked for at the end.
    byAsset.UseAudioAsset = true;
    byAsset.AudioName = "ignored";
    byAsset.AudioAsset = std::dynamic_pointer_cast<AudioClipAssetDefinition>(
        GameAudioDatabase()->FindAsset(GameAudioIds::STAR));
    host.StartRoutine(byAsset.ExecuteAction({}));
    EXPECT_TRUE(byAsset.Result());
    EXPECT_TRUE(audio.EffectSource_->isPlaying());
    EXPECT_FALSE(log_.Contains("No audio definition")) << "AudioName is not used";
}

TEST_F(AudioSystemTest, TheSystemStartsItsMusicOnItsFirstFrame) {
    AudioSystem& audio = MakeAudioSystem();
    // The music can still be chosen after the object is built, because it is read on the first
    // frame and not on awake.
    audio.StartMusic_ = GameAudioIds::GAMEPLAY_MUSIC;
    EXPECT_FALSE(audio.MusicSource_->isPlaying());
    engine_->Step();
    EXPECT_TRUE(audio.MusicSource_->isPlaying());
}

TEST_F(AudioSystemTest, TheBirdsSoundsPlayOnTheEffectSourceSoTheSoundsSwitchMutesThem) {
    // Each row names a PlayerAudio method by member pointer, so one loop runs both sounds with the
    // switch on and off.
    struct Row {
        const char* sound;
        void (PlayerAudio::*play)() const;
        bool soundsOn;
    };
    const Row rows[] = {{"flap", &PlayerAudio::OnFlap, true},
                        {"flap", &PlayerAudio::OnFlap, false},
                        {"death", &PlayerAudio::OnDeath, true},
                        {"death", &PlayerAudio::OnDeath, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.sound << ", sounds " << row.soundsOn);
        // Must come before MakeAudioSystem, which applies the stored switch to the new effect
        // source.
        SettingsManager::SetIsSoundOn(row.soundsOn);
        AudioSystem& audio = MakeAudioSystem();
        engine::GameObject& bird = engine::Instantiate(BirdTemplate::Create(), {}, 0.0f);
        const PlayerAudio* sounds = bird.GetComponent<PlayerAudio>();
        ASSERT_NE(sounds, nullptr);
        (sounds->*row.play)();
        EXPECT_TRUE(audio.EffectSource_->isPlaying());
        // The source plays in every row, and only its mute follows the switch: sounds off means
        // mute is true.
        EXPECT_EQ(audio.EffectSource_->mute(), !row.soundsOn);
        EXPECT_FALSE(audio.MusicSource_->isPlaying()) << "an effect, not music";
        EXPECT_FALSE(log_.Contains("No audio definition")) << "the bird's ids are the game's";
        engine::DestroyImmediate(bird);
        engine::DestroyImmediate(audio.gameObject());
        // The next row registers a system of its own, so the entry for the one just destroyed must
        // be gone by then.
        SingletonMap::Clear();
    }
}

TEST_F(AudioSystemTest, AProgressStarPlaysItsSoundWhenLitAndNotWhenDimmed) {
    AudioSystem& audio = MakeAudioSystem();
    engine::GameObject& object = engine::GameObject::Create("Star");
    auto& star = object.AddComponent<LevelProgressStar>();
    star.ActivationAudio_ = GameAudioIds::STAR;

    // Dimming is tested first, since the source would still be playing after the star had been
    // lit. No frame passes in between, so the sound must start within SetActive itself.
    star.SetActive(false);
    EXPECT_FALSE(audio.EffectSource_->isPlaying()) << "dimming is silent";
    star.SetActive(true);
    EXPECT_TRUE(audio.EffectSource_->isPlaying());
    EXPECT_FALSE(audio.MusicSource_->isPlaying()) << "an effect, not music";
    EXPECT_FALSE(log_.Contains("No audio definition")) << "the star sound is one of the game's";
}

}  // namespace
}  // namespace tovrin::test

// The game scene from a fresh install on a headless engine (fixed frame and physics steps),
// driven through the engine's input:
// - the first level played by a player who does what the hints ask: a tap each time the tap
//   hint shows, then, on the glide lesson, a held tap let go over the glide window (and held
//   again whenever the glide hint shows; or only taps there too), and held glides from
//   platform to platform to the goal;
// - the sounds of play going through the audio system, so the stored switches mute them;
// - a returning player's start background: the world of the last saved progress.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "art/AudioClipIds.h"
#include "audio/AudioSystem.h"
#include "audio/SettingsManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderTarget.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/TemporaryFolder.h"
#include "gameplay/camera/CameraReference.h"
#include "gameplay/flow/GameplayManager.h"
#include "gameplay/flow/LevelStateController.h"
#include "gameplay/parallax/ParallaxManager.h"
#include "gameplay/platforms/Platform.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/tutorial/TutorialSystem.h"
#include "progress/SaveDataHelper.h"
#include "progress/levelprogress/LevelProgressManager.h"
#include "scenes/GameScenes.h"

namespace tovrin::test {
namespace {

using engine::InputControlPaths;
using engine::InputSystem;
using engine::TemporaryFolder;

/// Where the held glide of the glide lesson is let go: as soon as the bird is over the glide
/// window, where the glide hint stands.
constexpr float kGlideLetGoX = TutorialSystem::GLIDE_TUTORIAL_DROP_RANGE_MIN + 0.25f;
/// After the lessons a held glide is let go this far short of the next slot's centre.
constexpr float kLetGoBeforeSlot = 1.0f;
constexpr float kSlotSpacing = 4.0f;
constexpr int kMaxFrames = 60 * 90;
/// However the glide lesson is played, it is over within this (a restart after a death
/// included).
/// The game screen's top bar (lives, coins, level progress, score) covers this much of the
/// top of the view.
constexpr float kTopBarHeight = 5.7f;
/// Frames the camera may take to come back to the bird after a restart.
constexpr int kRestartCameraFrames = 30;
constexpr int kGlideLessonFrameLimit = 60 * 20;

struct Outcome {
    int FlapHints = 0;
    int GlideHints = 0;
    int Deaths = 0;
    bool FlapLessonPassed = false;
    bool GlideLessonPassed = false;
    bool Won = false;
    /// Frames from the end of the flap lesson to the end of the glide lesson.
    int GlideLessonFrames = 0;
    /// Platforms that went away while the camera showed them (the bird alive).
    std::vector<std::string> PlatformsVanishedInView;
    /// Frames where the living bird was off a side of the view or under the top bar.
    std::vector<std::string> BirdOutOfSight;
    std::string Trace;
};

/// The player: reads what a person sees (the bird, the hints) and presses the flap control.
class HintFollowingPlayer {
  public:
    /// `reactionFrames`: frames between a hint showing (or the bird standing) and the press.
    /// `firstGlideLetGoX`: where the glide lesson's first held glide is let go.
    /// `tapsInGlideLesson`: taps instead of holding in the glide lesson too.
    HintFollowingPlayer(int reactionFrames, float firstGlideLetGoX, bool tapsInGlideLesson)
        : reactionFrames_(reactionFrames),
          firstGlideLetGoX_(firstGlideLetGoX),
          tapsInGlideLesson_(tapsInGlideLesson) {}

    void Act(std::int64_t frame) {
        ReleaseTapOfLastFrame();
        auto* tutorial = engine::FindObjectOfType<TutorialSystem>();
        auto* bird = engine::FindObjectOfType<PlayerController>();
        auto* manager = engine::FindObjectOfType<GameplayManager>();
        if (!tutorial || !bird || !manager)
            return;
        Watch(frame, *tutorial, *bird, *manager);
        if (bird->IsDead() || outcome_.Won)
            return;
        if (tutorial->IsFlapTutorialEnabled())
            FlapLesson(frame, *tutorial, *bird);
        else
            Glide(frame, *tutorial, *bird);
    }

    const Outcome& outcome() const { return outcome_; }

  private:
    static bool Shown(const engine::GameObject* hint) { return hint && hint->activeSelf(); }
    static std::string HintPlace(const engine::GameObject* hint) {
        if (!Shown(hint))
            return "";
        std::ostringstream at;
        at << " at (" << hint->transform().position().x << ", " << hint->transform().position().y
           << ")";
        return at.str();
    }

    void Watch(std::int64_t frame, const TutorialSystem& tutorial, const PlayerController& bird,
               const GameplayManager& manager) {
        const bool flapHint = Shown(tutorial.FlapTutorialText());
        const bool glideHint = Shown(tutorial.GlideTutorialText());
        outcome_.FlapHints += flapHint && !flapHintWas_;
        outcome_.GlideHints += glideHint && !glideHintWas_;
        if (flapHint && !flapHintWas_)
            tapFrame_ = frame + reactionFrames_;
        if (glideHint && !glideHintWas_)
            holdFrame_ = frame + reactionFrames_;
        flapHintWas_ = flapHint;
        glideHintWas_ = glideHint;
        if (bird.IsDead() && !deadWas_)
            ++outcome_.Deaths;
        deadWas_ = bird.IsDead();
        if (tutorial.IsGlideTutorialEnabled())
            outcome_.FlapLessonPassed = true;
        if (outcome_.FlapLessonPassed && !tutorial.IsFlapTutorialEnabled() &&
            !tutorial.IsGlideTutorialEnabled())
            outcome_.GlideLessonPassed = true;
        if (outcome_.FlapLessonPassed && !outcome_.GlideLessonPassed)
            ++outcome_.GlideLessonFrames;
        outcome_.Won = outcome_.Won || manager.GameState() == GameState::GameComplete;
        WatchPlatforms(frame, bird);
        const engine::Vector3 at = bird.transform().position();
        if (frame % 10 == 0 || bird.IsDead() != deadWas_) {
            std::ostringstream line;
            line << "frame " << frame << " bird (" << at.x << ", " << at.y << ") camera x "
                 << lastCameraX_ << (bird.IsGrounded ? " grounded" : "")
                 << (bird.IsDead() ? " dead" : "") << (flapHint ? " tap-hint" : "")
                 << (glideHint ? " glide-hint" : "") << HintPlace(tutorial.FlapTutorialText())
                 << HintPlace(tutorial.GlideTutorialText()) << (held_ ? " held" : "") << "\n";
            outcome_.Trace += line.str();
        }
    }

    /// A platform shown last frame that is gone this frame (not by a death's restart).
    void WatchPlatforms(std::int64_t frame, const PlayerController& bird) {
        const engine::Camera* camera = CameraReference::GetWorldCamera();
        if (!camera)
            return;
        const float halfWidth = camera->orthographicSize() * camera->aspect();
        const float cameraX = camera->transform().position().x;
        const engine::Vector3 cameraAt = camera->transform().position();
        const engine::Vector3 birdAt = bird.transform().position();
        const bool underTopBar = birdAt.y > cameraAt.y + camera->orthographicSize() - kTopBarHeight;
        const bool offASide = std::abs(birdAt.x - cameraAt.x) > halfWidth;
        aliveFrames_ = bird.IsDead() ? 0 : aliveFrames_ + 1;
        // After a lost life the camera glides back from where the bird fell.
        const bool settled = aliveFrames_ > kRestartCameraFrames;
        if (settled && (underTopBar || offASide)) {
            std::ostringstream line;
            line << "bird (" << birdAt.x << ", " << birdAt.y << "), camera (" << cameraAt.x << ", "
                 << cameraAt.y << "), frame " << frame;
            outcome_.BirdOutOfSight.push_back(line.str());
        }
        std::map<std::int32_t, float> shown;
        for (const Platform* platform : engine::FindObjectsOfType<Platform>())
            shown[platform->Index] = platform->transform().position().x;
        if (!bird.IsDead() && !deadWas_) {
            for (const auto& [index, x] : shownPlatforms_) {
                const bool wasInView = std::abs(x - lastCameraX_) < halfWidth + 1.0f;
                if (wasInView && !shown.contains(index)) {
                    std::ostringstream line;
                    line << "platform " << index << " at x " << x << ", frame " << frame;
                    outcome_.PlatformsVanishedInView.push_back(line.str());
                }
            }
        }
        shownPlatforms_ = std::move(shown);
        lastCameraX_ = cameraX;
    }

    /// One tap to start, then one tap each time the tap hint shows.
    void FlapLesson(std::int64_t frame, const TutorialSystem& tutorial,
                    const PlayerController& bird) {
        const bool firstTap = tutorial.FlapTutorialBounceCounter() == 0 && bird.IsGrounded;
        if (firstTap && tapFrame_ < 0)
            tapFrame_ = frame + reactionFrames_;
        if (frame == tapFrame_) {
            Tap();
            tapFrame_ = -1;
        }
    }

    /// Glide lesson and after: a held tap from each platform, let go over the glide window
    /// in the lesson, short of the next slot after it; held again when the glide hint shows.
    void Glide(std::int64_t frame, const TutorialSystem& tutorial, const PlayerController& bird) {
        const float x = bird.transform().position().x;
        if (held_) {
            if (x >= letGoX_) {
                InputSystem::QueueRelease(InputControlPaths::kSpace);
                held_ = false;
            }
            return;
        }
        const bool frozenWithHint = Shown(tutorial.GlideTutorialText());
        if (frozenWithHint && frame == holdFrame_) {
            Hold(tutorial, x);
            return;
        }
        if (bird.IsGrounded && groundedSince_ < 0)
            groundedSince_ = frame;
        if (!bird.IsGrounded)
            groundedSince_ = -1;
        if (bird.IsGrounded && frame == groundedSince_ + reactionFrames_)
            Hold(tutorial, x);
    }

    void Hold(const TutorialSystem& tutorial, float x) {
        if (tutorial.IsGlideTutorialEnabled() && tapsInGlideLesson_) {
            Tap();
            return;
        }
        if (tutorial.IsGlideTutorialEnabled())
            letGoX_ = glideHolds_++ == 0 ? firstGlideLetGoX_ : kGlideLetGoX;
        else
            letGoX_ =
                (static_cast<int>(x / kSlotSpacing + 0.5f) + 1) * kSlotSpacing - kLetGoBeforeSlot;
        InputSystem::QueuePress(InputControlPaths::kSpace);
        held_ = true;
    }

    void Tap() {
        InputSystem::QueuePress(InputControlPaths::kSpace);
        tapReleasePending_ = true;
    }

    void ReleaseTapOfLastFrame() {
        if (tapReleasePending_)
            InputSystem::QueueRelease(InputControlPaths::kSpace);
        tapReleasePending_ = false;
    }

    const int reactionFrames_;
    const float firstGlideLetGoX_;
    const bool tapsInGlideLesson_;
    int glideHolds_ = 0;
    Outcome outcome_;
    std::int64_t tapFrame_ = -1;
    std::int64_t holdFrame_ = -1;
    std::int64_t groundedSince_ = -1;
    float letGoX_ = 0.0f;
    bool held_ = false;
    bool tapReleasePending_ = false;
    bool flapHintWas_ = false;
    bool glideHintWas_ = false;
    bool deadWas_ = false;
    std::map<std::int32_t, float> shownPlatforms_;
    float lastCameraX_ = 0.0f;
    int aliveFrames_ = 0;
};

Outcome PlayFirstLevelFromAFreshInstall(int reactionFrames, float firstGlideLetGoX,
                                        bool tapsInGlideLesson) {
    TemporaryFolder data{"tovrin-lessons"};
    engine::DataPaths::SetPersistentDataPath(data.path());
    HintFollowingPlayer player(reactionFrames, firstGlideLetGoX, tapsInGlideLesson);
    {
        engine::EngineSettings settings;
        engine::Engine engine(settings);
        engine::Screen::SetResolution(engine::RenderTarget::kDefaultWidth,
                                      engine::RenderTarget::kDefaultHeight);
        RegisterGameScenes(engine.sceneRegistry());
        RegisterStartHooks(engine);
        engine.Start();
        for (std::int64_t frame = 0;
             frame < kMaxFrames && !engine.QuitRequested() && !player.outcome().Won; ++frame) {
            player.Act(frame);
            engine.Step();
        }
        engine.Quit();
    }
    return player.outcome();
}

TEST(FirstLevelLessonsTest, APlayerWhoFollowsTheHintsPassesBothLessonsAndWinsWithoutDying) {
    struct Row {
        int reactionFrames;
        float firstGlideLetGoX;
        bool tapsInGlideLesson;
        /// Glide hints the player sees; -1: any number.
        int glideHints;
        /// Lives the player may lose in the glide lesson.
        int deaths;
    };
    // Quick and slow players (the frozen bird waits, but each reaction puts the taps at
    // another phase of the physics steps); one lets the first glide go too early, sees the
    // glide hint and holds again; one only ever taps, also in the glide lesson, where a quick
    // tap from the platform is a launch as in play that lands on the next platform. Then the
    // players who get it wrong: one holds far past the glide window (the bird is let go and
    // falls to the platform below it or past it), one lets go long before it and holds again.
    // Whatever they do, each gets out of the glide lesson in a bounded time.
    const float early = TutorialSystem::GLIDE_TUTORIAL_DROP_RANGE_MIN - 1.0f;
    const float muchTooEarly = TutorialSystem::GLIDE_TUTORIAL_DROP_RANGE_MIN - 3.0f;
    const float late = TutorialSystem::GLIDE_TUTORIAL_DROP_RANGE_MAX + 1.0f;
    const float muchTooLate = TutorialSystem::GLIDE_TUTORIAL_DROP_RANGE_MAX + 4.0f;
    const Row rows[] = {{6, kGlideLetGoX, false, 0, 0},   {18, kGlideLetGoX, false, 0, 0},
                        {31, kGlideLetGoX, false, 0, 0},  {45, kGlideLetGoX, false, 0, 0},
                        {18, early, false, 1, 0},         {18, kGlideLetGoX, true, -1, 0},
                        {18, muchTooEarly, false, -1, 1}, {6, late, false, 0, 1},
                        {18, muchTooLate, false, 0, 1},   {45, muchTooLate, true, -1, 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message()
                     << "reaction " << row.reactionFrames << " frames, "
                     << (row.tapsInGlideLesson ? "taps" : "holds") << " in the glide lesson, "
                     << "first glide let go at x " << row.firstGlideLetGoX);
        const Outcome outcome = PlayFirstLevelFromAFreshInstall(
            row.reactionFrames, row.firstGlideLetGoX, row.tapsInGlideLesson);
        const std::string trace =
            std::getenv("TOVRIN_LESSON_TRACE") ? outcome.Trace : std::string();
        if (std::getenv("TOVRIN_LESSON_TRACE_ALL"))
            std::cout << trace;
        EXPECT_EQ(outcome.FlapHints, TutorialSystem::FLAP_TUTORIAL_BOUNCE_COUNT) << trace;
        EXPECT_TRUE(outcome.FlapLessonPassed) << trace;
        if (row.glideHints >= 0) {
            EXPECT_EQ(outcome.GlideHints, row.glideHints) << trace;
        }
        EXPECT_TRUE(outcome.GlideLessonPassed) << trace;
        EXPECT_LE(outcome.Deaths, row.deaths) << trace;
        EXPECT_LE(outcome.GlideLessonFrames, kGlideLessonFrameLimit) << trace;
        EXPECT_THAT(outcome.PlatformsVanishedInView, ::testing::IsEmpty()) << trace;
        EXPECT_THAT(outcome.BirdOutOfSight, ::testing::IsEmpty()) << trace;
        EXPECT_TRUE(outcome.Won) << trace;
    }
}

TEST(GameSoundsTest, PlayGoesThroughTheAudioSystemSoTheStoredSwitchesMuteIt) {
    struct Row {
        bool music;
        bool sounds;
    };
    for (const Row row : {Row{true, true}, Row{false, true}, Row{true, false}, Row{false, false}}) {
        SCOPED_TRACE(::testing::Message() << "music " << row.music << ", sounds " << row.sounds);
        TemporaryFolder data{"tovrin-lessons"};
        engine::DataPaths::SetPersistentDataPath(data.path());
        SaveDataHelper::ResetInstanceForTests();
        engine::EngineSettings settings;
        engine::Engine engine(settings);
        SettingsManager::SetIsMusicOn(row.music);
        SettingsManager::SetIsSoundOn(row.sounds);
        RegisterGameScenes(engine.sceneRegistry());
        RegisterStartHooks(engine);
        engine.Start();
        PlayerController* bird = nullptr;
        for (int frame = 0; frame < 600 && !(bird && bird->IsGrounded); ++frame) {
            engine.Step();
            bird = engine::FindObjectOfType<PlayerController>();
        }
        ASSERT_TRUE(bird && bird->IsGrounded) << "the first level starts by itself";
        engine.RunFrames(120);  // the touch delay of the game start
        AudioSystem* audio = AudioSystem::Current();
        ASSERT_NE(audio, nullptr);
        const engine::AudioSource& music = *audio->MusicSource_;
        const engine::AudioSource& effects = *audio->EffectSource_;
        EXPECT_EQ(music.clip(), AudioClipIds::kGameplayMusic);
        EXPECT_TRUE(music.isPlaying()) << "the calm loop plays, muted or not";
        EXPECT_EQ(music.mute(), !row.music);
        EXPECT_EQ(effects.mute(), !row.sounds);
        ASSERT_FALSE(effects.isPlaying());

        InputSystem::QueuePress(InputControlPaths::kSpace);
        engine.Step();
        InputSystem::QueueRelease(InputControlPaths::kSpace);
        engine.Step();
        EXPECT_FALSE(bird->IsGrounded) << "the tap launched the bird";
        EXPECT_TRUE(effects.isPlaying()) << "the flap plays on the effect source";
        EXPECT_EQ(effects.mute(), !row.sounds);
        engine.Quit();
        SaveDataHelper::ResetInstanceForTests();
    }
}

/// Starts the game in the data folder already set and steps it until the bird stands on the
/// first platform of its level (or `maxFrames` passed); then `whenStarted`, then it ends.
template <class WhenStarted>
void RunUntilTheBirdStands(int maxFrames, WhenStarted whenStarted) {
    engine::EngineSettings settings;
    engine::Engine engine(settings);
    RegisterGameScenes(engine.sceneRegistry());
    RegisterStartHooks(engine);
    engine.Start();
    PlayerController* bird = nullptr;
    for (int frame = 0; frame < maxFrames && !(bird && bird->IsGrounded); ++frame) {
        engine.Step();
        bird = engine::FindObjectOfType<PlayerController>();
    }
    whenStarted();
    engine.Quit();
}

TEST(StartBackgroundTest, AReturningPlayerSeesTheBackgroundOfTheWorldLastSaved) {
    TemporaryFolder data{"tovrin-lessons"};
    engine::DataPaths::SetPersistentDataPath(data.path());
    SaveDataHelper::ResetInstanceForTests();
    RunUntilTheBirdStands(600, [] {
        EXPECT_EQ(ParallaxManager::LoadedParallaxID(), "001") << "a new player starts in world 1";
        ASSERT_TRUE(LevelProgressManager::TryUnlockingANewWorld(1)) << "the world after world 1";
        ASSERT_TRUE(LevelProgressManager::SaveData());
    });
    // A new process in the same data folder.
    SaveDataHelper::ResetInstanceForTests();
    RunUntilTheBirdStands(600, [] {
        ASSERT_NE(LevelProgressManager::LastSavedWorld(), nullptr);
        EXPECT_EQ(LevelProgressManager::LastSavedWorld()->WorldID, 2);
        EXPECT_EQ(ParallaxManager::LoadedParallaxID(), "002");
    });
    SaveDataHelper::ResetInstanceForTests();
}

}  // namespace
}  // namespace tovrin::test

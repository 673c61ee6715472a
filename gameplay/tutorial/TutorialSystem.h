#pragma once
// TutorialSystem: the first level teaches the two controls in turn.
//
//   flap lesson (level 1): after each tap the bird flies on for 0.5 s, then freezes in the air
//       with the "tap" hint until the next tap, up to FLAP_TUTORIAL_BOUNCE_COUNT times; the
//       first successful landing ends the lesson
//   glide lesson: the next tap glides; letting go short of x in [15, 17] freezes the bird with
//       the glide hint until the next tap; the next successful landing ends the lesson
//
// The glide freeze only holds a bird that can still glide into the window: one let go past
// it, one whose glide path there is blocked by a platform side (or that is pushed against
// one), one still on the platform it takes off from, and one whose tap ended before its glide
// moved it are let go to fall, land or die as in play; a glide-lesson tap on a bird standing
// on a platform launches it as in play. So no series of taps and holds keeps the bird in the
// air, or on a platform, for good.
//
// It lives on the gameplay manager's object; the gameplay manager calls OnLevelLoaded and
// OnPlatformLanded, the player controller calls the handlers it finds in its tutorial hooks.
// The hints are templates the game scene gives; the screens hear of the lesson's first tap
// through GameScreens.
// Any level other than 1 ends the flap lesson for good (the glide lesson only follows it).

#include <functional>
#include <optional>

#include "content/LevelDefinition.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "frame/BehaviorBase.h"
#include "frame/SubscriberList.h"
#include "gameplay/platforms/PlatformLandedState.h"

namespace tovrin {

class PlayerMovement;

class TutorialSystem : public BehaviorBase {
  public:
    static constexpr int FLAP_TUTORIAL_BOUNCE_COUNT = 5;
    static constexpr float TUTORIAL_BOUNCE_INTERVAL = 0.5f;
    static constexpr float FLAP_TUTORIAL_TEXT_POS_X = 4.3f;
    /// The glide hint's x, despite its name.
    static constexpr float GLIDE_TUTORIAL_TEXT_POS_Y = 15.0f;
    static constexpr float TUTORIAL_TEXT_POS_Y = 9.0f;
    static constexpr float GLIDE_TUTORIAL_DROP_RANGE_MIN = 15.0f;
    static constexpr float GLIDE_TUTORIAL_DROP_RANGE_MAX = 17.0f;
    static constexpr int TUTORIAL_LEVEL_ID = 1;
    /// The tap hint shows beside the frozen bird, this far to its right and above it.
    static constexpr float FLAP_HINT_OFFSET_X = 1.2f;
    static constexpr float FLAP_HINT_OFFSET_Y = 0.6f;
    /// The glide hint marks the glide window's start this far above the frozen bird, on the
    /// line it glides along.
    static constexpr float GLIDE_HINT_OFFSET_Y = 1.0f;

    /// Fired when the glide lesson ends (the player controller clears its glide flag).
    const SubscriberList<>& DidGlideTutorialEnd() const { return DidGlideTutorialEnd_; }
    void AddDidGlideTutorialEnd(const Callback<>& callback) {
        DidGlideTutorialEnd_ = DidGlideTutorialEnd_.Added(callback);
    }
    void RemoveDidGlideTutorialEnd(const Callback<>& callback) {
        DidGlideTutorialEnd_ = DidGlideTutorialEnd_.WithoutLast(callback);
    }

    void OnLevelLoaded(const LevelDefinition& levelData);
    void OnPlatformLanded(PlatformLandedState landingState);

    void HandleTapForFlapTutorial(PlayerMovement& movement);
    void HandleTapForGlideTutorial(PlayerMovement& movement);
    void HandleGlideEndForGlideTutorial(PlayerMovement& movement);

    /// Where the hints are made: (4.3, 9) in the flap lesson, (15, 9) in the glide lesson,
    /// (0, 9) otherwise. Each show then places the tap hint beside the frozen bird and the
    /// glide hint at the window's start, just above the bird's height, so both stay in view.
    engine::Vector3 TutorialTextPosition() const;

    bool IsFlapTutorialEnabled() const { return IsFlapTutorialEnabled_; }
    bool IsGlideTutorialEnabled() const { return IsGlideTutorialEnabled_; }
    bool DidFreezeForTutorial() const { return DidFreezeForTutorial_; }
    bool DidShowFlapTutorial() const { return DidShowFlapTutorial_; }
    bool IsFlapHintTimerRunning() const { return DidStartFlapTutorialIntervalTimer_; }
    int FlapTutorialBounceCounter() const { return FlapTutorialBounceCounter_; }
    int SuccessfulLandingCount() const { return SuccessfulLandingCount_; }
    engine::GameObject* FlapTutorialText() const { return FlapTutorialTextInstance_.Get(); }
    engine::GameObject* GlideTutorialText() const { return GlideTutorialTextInstance_.Get(); }

    /// Takes its handlers out of the player controller's hooks.
    void OnDestroy() override;

    engine::Template FlapTutorialTextTemplate;
    engine::Template GlideTutorialTextTemplate;

  private:
    static engine::Routine ShowFlapTutorialAfterInterval(engine::Ref<TutorialSystem> self,
                                                         engine::Ref<PlayerMovement> movement);
    void StartFlapHintTimer(PlayerMovement& movement);
    void EndFlapTutorial();
    void EndGlideTutorial();
    void ShowHint(engine::Ref<engine::GameObject>& instance, const engine::Template& hint);
    /// Whether a glide from where the bird is can still reach the glide window.
    static bool CanGlideIntoWindow(const PlayerMovement& movement, float birdX);
    static void HideHint(const engine::Ref<engine::GameObject>& instance);
    void SetFlapHook(bool on);
    void SetGlideHooks(bool on);

    SubscriberList<> DidGlideTutorialEnd_;
    engine::Ref<engine::GameObject> FlapTutorialTextInstance_;
    engine::Ref<engine::GameObject> GlideTutorialTextInstance_;
    int SuccessfulLandingCount_ = 0;
    int FlapTutorialBounceCounter_ = 0;
    bool IsFlapTutorialEnabled_ = true;
    bool IsGlideTutorialEnabled_ = false;
    bool DidFreezeForTutorial_ = false;
    bool DidStartFlapTutorialIntervalTimer_ = false;
    bool DidShowFlapTutorial_ = false;
    engine::RoutineHandle FlapTutorialCoroutine_;
    /// Where (x) the last glide-lesson tap let the frozen bird go.
    std::optional<float> glideTapX_;
    bool ownsFlapHook_ = false;
    bool ownsGlideHooks_ = false;
};

}  // namespace tovrin

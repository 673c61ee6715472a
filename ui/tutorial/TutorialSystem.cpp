#include "ui/tutorial/TutorialSystem.h"

#include "gameplay/player/PlayerController.h"
#include "gameplay/player/PlayerMovement.h"
#include "gameplay/player/PlayerPositionTracker.h"
#include "ui/screens/GameScreenUIController.h"

namespace tovrin {

engine::Vector3 TutorialSystem::TutorialTextPosition() const {
    if (IsFlapTutorialEnabled_)
        return {FLAP_TUTORIAL_TEXT_POS_X, TUTORIAL_TEXT_POS_Y, 0.0f};
    if (IsGlideTutorialEnabled_)
        return {GLIDE_TUTORIAL_TEXT_POS_Y, TUTORIAL_TEXT_POS_Y, 0.0f};
    return {0.0f, TUTORIAL_TEXT_POS_Y, 0.0f};
}

void TutorialSystem::SetFlapHook(bool on) {
    if (on) {
        if (PlayerController::DidTapForFlapTutorial)
            return;
        engine::Ref<TutorialSystem> self(this);
        PlayerController::DidTapForFlapTutorial = [self](PlayerMovement& movement) {
            if (TutorialSystem* tutorial = self.Get())
                tutorial->HandleTapForFlapTutorial(movement);
        };
        ownsFlapHook_ = true;
    } else if (ownsFlapHook_) {
        PlayerController::DidTapForFlapTutorial = nullptr;
        ownsFlapHook_ = false;
    }
}

void TutorialSystem::SetGlideHooks(bool on) {
    if (on) {
        engine::Ref<TutorialSystem> self(this);
        if (!PlayerController::DidTapForGlideTutorial) {
            PlayerController::DidTapForGlideTutorial = [self](PlayerMovement& movement) {
                if (TutorialSystem* tutorial = self.Get())
                    tutorial->HandleTapForGlideTutorial(movement);
            };
        }
        if (!PlayerController::DidEndGlideForGlideTutorial) {
            PlayerController::DidEndGlideForGlideTutorial = [self](PlayerMovement& movement) {
                if (TutorialSystem* tutorial = self.Get())
                    tutorial->HandleGlideEndForGlideTutorial(movement);
            };
        }
        ownsGlideHooks_ = true;
    } else if (ownsGlideHooks_) {
        PlayerController::DidTapForGlideTutorial = nullptr;
        PlayerController::DidEndGlideForGlideTutorial = nullptr;
        ownsGlideHooks_ = false;
    }
}

void TutorialSystem::OnDestroy() {
    SetFlapHook(false);
    SetGlideHooks(false);
}

void TutorialSystem::OnLevelLoaded(const LevelDefinition& levelData) {
    if (levelData.LevelID == TUTORIAL_LEVEL_ID) {
        if (IsFlapTutorialEnabled_)
            SetFlapHook(true);
        SuccessfulLandingCount_ = 0;
        return;
    }
    IsFlapTutorialEnabled_ = false;
    SetFlapHook(false);
}

void TutorialSystem::OnPlatformLanded(PlatformLandedState landingState) {
    if (landingState == PlatformLandedState::Failed)
        return;
    if (IsFlapTutorialEnabled_)
        EndFlapTutorial();
    else if (IsGlideTutorialEnabled_)
        EndGlideTutorial();
}

void TutorialSystem::EndFlapTutorial() {
    SetFlapHook(false);
    // A hint timer still running would freeze the bird on the platform it just reached.
    FlapTutorialCoroutine_.Stop();
    DidStartFlapTutorialIntervalTimer_ = false;
    SetGlideHooks(true);
    IsFlapTutorialEnabled_ = false;
    IsGlideTutorialEnabled_ = true;
    ++SuccessfulLandingCount_;
}

void TutorialSystem::EndGlideTutorial() {
    SetGlideHooks(false);
    const SubscriberList<> listeners = DidGlideTutorialEnd_;
    listeners.Invoke();
    IsGlideTutorialEnabled_ = false;
}

void TutorialSystem::StartFlapHintTimer(PlayerMovement& movement) {
    FlapTutorialCoroutine_.Stop();
    if (isActiveAndEnabled())
        FlapTutorialCoroutine_ = StartRoutine(ShowFlapTutorialAfterInterval(this, &movement));
}

void TutorialSystem::HandleTapForFlapTutorial(PlayerMovement& movement) {
    if (IsGlideTutorialEnabled_)
        return;
    if (auto* screen = engine::FindObjectOfType<GameScreenUIController>())
        screen->HandleTutorialStarted();
    if (!IsFlapTutorialEnabled_)
        return;
    if (!DidFreezeForTutorial_ && DidStartFlapTutorialIntervalTimer_) {
        StartFlapHintTimer(movement);
        ++FlapTutorialBounceCounter_;
        return;
    }
    HideHint(FlapTutorialTextInstance_);
    DidFreezeForTutorial_ = false;
    if (FlapTutorialBounceCounter_ >= FLAP_TUTORIAL_BOUNCE_COUNT) {
        DidShowFlapTutorial_ = true;
        return;
    }
    ++FlapTutorialBounceCounter_;
    StartFlapHintTimer(movement);
}

engine::Routine TutorialSystem::ShowFlapTutorialAfterInterval(
    engine::Ref<TutorialSystem> self, engine::Ref<PlayerMovement> movement) {
    if (!self)
        co_return;
    self->DidStartFlapTutorialIntervalTimer_ = true;
    co_await engine::WaitForSeconds{TUTORIAL_BOUNCE_INTERVAL};
    TutorialSystem* tutorial = self.Get();
    if (!tutorial)
        co_return;
    if (PlayerMovement* m = movement.Get())
        m->Freeze();
    tutorial->ShowHint(tutorial->FlapTutorialTextInstance_, tutorial->FlapTutorialTextTemplate);
    tutorial->DidFreezeForTutorial_ = true;
    tutorial->DidStartFlapTutorialIntervalTimer_ = false;
}

void TutorialSystem::HandleGlideEndForGlideTutorial(PlayerMovement& movement) {
    if (!IsGlideTutorialEnabled_ || IsFlapTutorialEnabled_)
        return;
    const PlayerPositionTracker* tracker = PlayerPositionTracker::CurrentOrNull();
    const float x = tracker ? tracker->PositionX() : 0.0f;
    if (x >= GLIDE_TUTORIAL_DROP_RANGE_MIN && x <= GLIDE_TUTORIAL_DROP_RANGE_MAX)
        return;
    movement.Freeze();
    ShowHint(GlideTutorialTextInstance_, GlideTutorialTextTemplate);
    DidFreezeForTutorial_ = true;
}

void TutorialSystem::HandleTapForGlideTutorial(PlayerMovement& movement) {
    if (!IsGlideTutorialEnabled_ || IsFlapTutorialEnabled_)
        return;
    HideHint(GlideTutorialTextInstance_);
    movement.Unfreeze();
    movement.DidUnfreezeFromGlideTutorial = true;
    movement.StartGlide();
    DidFreezeForTutorial_ = false;
}

void TutorialSystem::ShowHint(engine::Ref<engine::GameObject>& instance,
                              const engine::Template& hint) {
    if (!instance && hint.valid())
        instance = &engine::Instantiate(hint, TutorialTextPosition(), 0.0f);
    if (engine::GameObject* shown = instance.Get())
        shown->SetActive(true);
}

void TutorialSystem::HideHint(const engine::Ref<engine::GameObject>& instance) {
    if (engine::GameObject* shown = instance.Get())
        shown->SetActive(false);
}

}  // namespace tovrin

#include "gameplay/tutorial/TutorialSystem.h"

#include <array>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/flow/GameScreens.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/player/PlayerMovement.h"
#include "gameplay/player/PlayerPositionTracker.h"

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
        if (PlayerController::DidTapForFlapTutorial())
            return;
        engine::Ref<TutorialSystem> self(this);
        PlayerController::DidTapForFlapTutorial() = [self](PlayerMovement& movement) {
            if (TutorialSystem* tutorial = self.Get())
                tutorial->HandleTapForFlapTutorial(movement);
        };
        ownsFlapHook_ = true;
    } else if (ownsFlapHook_) {
        PlayerController::DidTapForFlapTutorial() = nullptr;
        ownsFlapHook_ = false;
    }
}

void TutorialSystem::SetGlideHooks(bool on) {
    if (on) {
        engine::Ref<TutorialSystem> self(this);
        if (!PlayerController::DidTapForGlideTutorial()) {
            PlayerController::DidTapForGlideTutorial() = [self](PlayerMovement& movement) {
                if (TutorialSystem* tutorial = self.Get())
                    tutorial->HandleTapForGlideTutorial(movement);
            };
        }
        if (!PlayerController::DidEndGlideForGlideTutorial()) {
            PlayerController::DidEndGlideForGlideTutorial() = [self](PlayerMovement& movement) {
                if (TutorialSystem* tutorial = self.Get())
                    tutorial->HandleGlideEndForGlideTutorial(movement);
            };
        }
        ownsGlideHooks_ = true;
    } else if (ownsGlideHooks_) {
        PlayerController::DidTapForGlideTutorial() = nullptr;
        PlayerController::DidEndGlideForGlideTutorial() = nullptr;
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
    if (GameScreens* screens = GameScreens::Installed())
        screens->HandleTutorialStarted();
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
    PlayerMovement* m = movement.Get();
    if (m)
        m->Freeze();
    tutorial->ShowHint(tutorial->FlapTutorialTextInstance_, tutorial->FlapTutorialTextTemplate);
    // Beside the frozen bird, where the player looks (the bird climbs a little with each tap).
    if (engine::GameObject* hint = tutorial->FlapTutorialTextInstance_.Get(); hint && m) {
        const engine::Vector3 at = m->transform().position();
        hint->transform().SetPosition(
            {at.x + FLAP_HINT_OFFSET_X, at.y + FLAP_HINT_OFFSET_Y, hint->transform().position().z});
    }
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
    // A tap let go before its glide carried the bird on (no physics step between the glide's
    // start and the release; gravity may still have pulled it down a little) would freeze the
    // bird where it was, tap after tap.
    const engine::Vector3 at = movement.transform().position();
    constexpr float kMoved = 1e-4f;
    const bool glideMoved = !glideTapX_ || at.x - *glideTapX_ > kMoved;
    glideTapX_.reset();
    if (movement.DidUnfreezeFromGlideTutorial || !glideMoved || !CanGlideIntoWindow(movement, x)) {
        movement.DidUnfreezeFromGlideTutorial = false;
        return;
    }
    movement.Freeze();
    ShowHint(GlideTutorialTextInstance_, GlideTutorialTextTemplate);
    if (engine::GameObject* hint = GlideTutorialTextInstance_.Get())
        hint->transform().SetPosition({GLIDE_TUTORIAL_TEXT_POS_Y, at.y + GLIDE_HINT_OFFSET_Y,
                                       hint->transform().position().z});
    DidFreezeForTutorial_ = true;
}

void TutorialSystem::HandleTapForGlideTutorial(PlayerMovement& movement) {
    if (!IsGlideTutorialEnabled_ || IsFlapTutorialEnabled_)
        return;
    // A bird standing on a platform (placed there again after a lost life) is launched as in
    // play; only a bird the lesson holds in the air glides on from where it is.
    PlayerController* bird = movement.GetComponent<PlayerController>();
    if (!DidFreezeForTutorial_ && bird && bird->IsGrounded) {
        bird->IsGlideTutorialActive = false;
        bird->HandleFlapped();
        return;
    }
    HideHint(GlideTutorialTextInstance_);
    movement.Unfreeze();
    movement.DidUnfreezeFromGlideTutorial = true;
    movement.StartGlide();
    DidFreezeForTutorial_ = false;
    const engine::Vector3 at = movement.transform().position();
    glideTapX_ = at.x;
}

bool TutorialSystem::CanGlideIntoWindow(const PlayerMovement& movement, float birdX) {
    if (birdX > GLIDE_TUTORIAL_DROP_RANGE_MAX)
        return false;  // the glide only goes right
    const engine::Collider* own = movement.BodyCollider.Get();
    if (!own || !own->enabled())
        return true;  // no body in the physics world: nothing can be in its way
    const engine::Bounds box = own->bounds();
    const engine::Vector2 centre{box.center.x, box.center.y};
    // Just inside the bird's outline, so no ray starts on its own edge.
    const float halfHeight = box.extents().y * 0.8f;
    // Still on the platform it takes off from (a tap let go before the launch lifted it):
    // the launch goes on as in play.
    constexpr float kSupportGap = 0.1f;
    const engine::RaycastHit2D below =
        engine::Physics2D::Raycast({centre.x, centre.y - halfHeight}, {0.0f, -1.0f},
                                   box.extents().y - halfHeight + kSupportGap);
    if (below && below.collider != own && !below.collider->isTrigger() && below.normal.y > 0.5f)
        return false;
    const engine::Vector2 glide{movement.MovementConfiguration.GlidingVelocityX,
                                movement.MovementConfiguration.GlidingVelocityY};
    if (glide.x <= 0.0f)
        return false;
    const float distance =
        (GLIDE_TUTORIAL_DROP_RANGE_MIN - birdX) * std::hypot(glide.x, glide.y) / glide.x;
    // The glide path of the bird's top, middle and bottom up to the window. A platform's side
    // in it (also one the bird is pushed against) blocks it; a top it would land on does not.
    const bool hitTriggers = engine::Physics2D::queriesHitTriggers();
    engine::Physics2D::SetQueriesHitTriggers(false);
    bool blocked = false;
    for (const float dy : std::array{halfHeight, 0.0f, -halfHeight}) {
        const engine::RaycastHit2D hit =
            engine::Physics2D::Raycast({centre.x, centre.y + dy}, glide, distance);
        blocked = blocked || (hit && hit.collider != own && hit.normal.x < -0.5f);
    }
    engine::Physics2D::SetQueriesHitTriggers(hitTriggers);
    return !blocked;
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

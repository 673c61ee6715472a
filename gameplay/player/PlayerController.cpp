/*
 * Turns input signals, platform contacts and game-flow calls into the bird's state changes. Start
 * connects the input controller's signals to the Handle methods, which pass flaps and glides to
 * the movement; a flap then goes through BecomeAirborne, and a landing comes back through
 * BecomeGrounded. Die and Revive switch input, physics and the trail as a group, while ResetObject
 * parks the bird and leaves its placement to a delayed routine. InputDisabledForKill outranks
 * EnableInput until Revive or that routine clears it. Companion references are checked before use,
 * so a missing one skips its part of an operation.
 */
#include "gameplay/player/PlayerController.h"

#include "engine/core/Engine.h"
#include "gameplay/environment/GameConfiguration.h"
#include "gameplay/flow/GameSession.h"
#include "gameplay/platforms/Platform.h"
#include "gameplay/player/PlayerGroundedEvent.h"
#include "gameplay/player/PlayerPositionTracker.h"
#include "remote/config/EnableFeatureConfigValue.h"

namespace tovrin {

namespace {

/// The live engine's tutorial hooks: a lesson set by one run never reaches the next.
struct RunTutorialHooks {
    PlayerController::TutorialHook tapForFlap;
    PlayerController::TutorialHook endGlideForGlide;
    PlayerController::TutorialHook tapForGlide;
};

// The accessors below return references into this record, so the same call serves to assign a hook
// and to test it; an unset hook is an empty std::function and tests false.
RunTutorialHooks& TutorialHooks() {
    return engine::CurrentExtension<RunTutorialHooks>();
}

}  // namespace

PlayerController::TutorialHook& PlayerController::DidTapForFlapTutorial() {
    return TutorialHooks().tapForFlap;
}

PlayerController::TutorialHook& PlayerController::DidEndGlideForGlideTutorial() {
    return TutorialHooks().endGlideForGlide;
}

PlayerController::TutorialHook& PlayerController::DidTapForGlideTutorial() {
    return TutorialHooks().tapForGlide;
}

bool PlayerController::IsBouncy() const {
    const PlayerMovement* movement = Movement.Get();
    return movement && movement->PhysicsConfiguration.IsBouncy;
}

// Landing again on the platform already stood on skips Land, so velocity and height are left
// alone, but observers and the animation still run.
void PlayerController::BecomeGrounded(engine::GameObject& source) {
    IsGrounded = true;
    PlayerGroundedEvent::NotifyObservers(true);
    if (CurrentPlatform.Get() != &source) {
        // Stored before Land, so listeners of Landed already see the new platform.
        CurrentPlatform = &source;
        if (PlayerMovement* movement = Movement.Get())
            movement->Land(source);
    }
    Animation.Land(IsBouncy());
}

// CurrentPlatform is kept on take-off, which lets IsRelanded compare a touched platform with the
// one last left.
void PlayerController::BecomeAirborne() {
    IsGrounded = false;
    PlayerGroundedEvent::NotifyObservers(false);
    Animation.Flap();
    TrailEffect.SetActive(true);
    if (PlayerAudio* audio = Audio.Get())
        audio->OnFlap();
}

bool PlayerController::IsRelanded(const engine::Component& platform) const {
    const engine::GameObject* current = CurrentPlatform.Get();
    if (!current)
        return false;
    const Platform* currentPlatform = current->GetComponent<Platform>();
    const Platform* touched = platform.GetComponent<Platform>();
    // With the current index at 3, touching platform 3 or 2 counts as relanding and touching 4
    // does not.
    return currentPlatform && touched && currentPlatform->Index >= touched->Index;
}

bool PlayerController::IsInFirstPlatform() const {
    const engine::GameObject* current = CurrentPlatform.Get();
    if (!current)
        return true;
    const Platform* platform = current->GetComponent<Platform>();
    return !platform || platform->Index == 0;
}

void PlayerController::EnableInput() {
    if (InputDisabledForKill)
        return;
    if (PlayerInputController* input = InputController.Get())
        input->SetEnabled(true);
}

void PlayerController::DisableInput() {
    if (PlayerInputController* input = InputController.Get())
        input->SetEnabled(false);
}

void PlayerController::DisableInputForKill() {
    // Besides blocking EnableInput, the flag tells Die that the death sound has been played.
    InputDisabledForKill = true;
    if (PlayerAudio* audio = Audio.Get())
        audio->OnDeath();
    DisableInput();
}

void PlayerController::EnablePhysicsSimulation() {
    if (PlayerMovement* movement = Movement.Get())
        movement->EnablePhysicsSimulation();
}

void PlayerController::DisablePhysicsSimulation() {
    if (PlayerMovement* movement = Movement.Get())
        movement->DisablePhysicsSimulation();
}

void PlayerController::StopMoving() {
    if (PlayerMovement* movement = Movement.Get())
        movement->StopMoving();
}

void PlayerController::Die(engine::Vector3 deathFxPosition, bool shouldAnimate) {
    if (IsDead_)
        return;
    // DisableInputForKill has already played the sound for a failed landing, so it is played here
    // only for other deaths.
    if (!InputDisabledForKill) {
        if (PlayerAudio* audio = Audio.Get())
            audio->OnDeath();
    }
    IsDead_ = true;
    TrailEffect.SetActive(false);
    DisableInput();
    DisablePhysicsSimulation();
    if (shouldAnimate)
        Animation.Die(deathFxPosition);
    engine::Vector3 position = transform().position();
    position.y = DEATH_HEIGHT;
    transform().SetPosition(position);
}

// The position is not restored here: the bird stays at DEATH_HEIGHT until something else moves it.
void PlayerController::Revive() {
    if (!IsDead_)
        return;
    IsDead_ = false;
    // Must be cleared before EnableInput, which would otherwise return early and leave the revived
    // bird without input.
    InputDisabledForKill = false;
    TrailEffect.SetActive(false);
    EnableInput();
    EnablePhysicsSimulation();
    Animation.Land(false);
}

void PlayerController::ResetObject(bool toPreviewPosition) {
    Animation.Flap();
    DisableInput();
    DisablePhysicsSimulation();
    // A second reset replaces the first, so two routines never compete to place the bird.
    activateRoutine_.Stop();
    // On an inactive or disabled object no routine starts, and the bird stays with input and
    // physics off.
    if (isActiveAndEnabled())
        activateRoutine_ = StartRoutine(ActivateObject(toPreviewPosition));
}

engine::Routine PlayerController::ActivateObject(bool toPreviewPosition) {
    co_await engine::WaitForSeconds(GameConfiguration::Gameplay().PlayerResetDelay);
    // Fetched again after the wait, so the placement uses the tuning in force now and no reference
    // is held across the suspension.
    const GameplayConfigurationData& tuning = GameConfiguration::Gameplay();
    if (PlayerMovement* movement = Movement.Get())
        movement->Reset();
    const engine::Vector3 position =
        toPreviewPosition
            ? engine::Vector3{tuning.LevelPreviewPositionX, tuning.LevelPreviewPositionY, 0.0f}
            : engine::Vector3{tuning.LevelInitialPosition, tuning.PlayerInitialVerticalPosition,
                              0.0f};
    transform().SetLocalPosition(position);
    // Simulation has to be on before the wait below, because a bird with its collider and body
    // switched off could not land.
    EnablePhysicsSimulation();
    while (!IsGrounded) co_await engine::NextFrame();
    // Cleared for the preview position too, so that a later EnableInput call is not refused.
    InputDisabledForKill = false;
    // On the preview platform the bird waits for a run: its input comes with the run's start
    // (after the start delay), so a tap or the flap key on the main screen moves nothing.
    if (!toPreviewPosition)
        EnableInput();
}

void PlayerController::LoadSkin(std::string_view skinID, PlayerSkin::LoadCallback callback) {
    PlayerSkin* skin = Skin.Get();
    if (!skin) {
        if (callback)
            callback(nullptr);
        return;
    }
    skin->LoadSkin(skinID, std::move(callback));
}

void PlayerController::HandleFlapped() {
    PlayerMovement* movement = Movement.Get();
    // During the glide lesson a tap goes to the hook alone: no flap, no airborne change and no
    // bounce is counted.
    if (IsGlideTutorialActive) {
        if (DidTapForGlideTutorial() && movement)
            DidTapForGlideTutorial()(*movement);
        return;
    }
    if (PlayerPositionTracker* tracker = PlayerPositionTracker::CurrentOrNull())
        tracker->SetInitialBouncePositionY();
    // IsGrounded must be read before BecomeAirborne clears it, or a launch from a platform would
    // be treated as a flap in the air.
    if (movement)
        movement->FlapNormal(IsGrounded);
    BecomeAirborne();
    if (DidTapForFlapTutorial() && movement)
        DidTapForFlapTutorial()(*movement);
    GameSessionManager::OnPlayerBounce();
    // While the glide hook is set, the first tap still flaps normally and arms the lesson; the
    // second tap then takes the branch at the top and reaches the hook.
    if (DidTapForGlideTutorial())
        IsGlideTutorialActive = true;
}

void PlayerController::HandleStartGlide() {
    if (!EnableFeatureConfigValue::IsGlideMechanicEnabled())
        return;
    if (PlayerMovement* movement = Movement.Get())
        movement->StartGlide();
}

void PlayerController::HandleEndGlide() {
    PlayerMovement* movement = Movement.Get();
    if (!movement)
        return;
    // A glide that began before the switch went off still ends (else gravity stays off).
    if (!EnableFeatureConfigValue::IsGlideMechanicEnabled() && !movement->IsGliding)
        return;
    // The hook runs before EndGlide, so gravity scale or drag values it sets are overwritten by
    // the configured ones.
    if (DidEndGlideForGlideTutorial())
        DidEndGlideForGlideTutorial()(*movement);
    movement->EndGlide();
}

void PlayerController::Awake() {
    if (!InputController)
        InputController = GetComponent<PlayerInputController>();
    if (!Movement)
        Movement = GetComponent<PlayerMovement>();
    if (!Skin)
        Skin = GetComponent<PlayerSkin>();
    if (!Audio)
        Audio = GetComponent<PlayerAudio>();
    // Copied after Skin has been looked up above; in the other order the animation could receive
    // an empty reference.
    if (!Animation.Skin)
        Animation.Skin = Skin;
}

void PlayerController::Start() {
    PlayerInputController* input = InputController.Get();
    if (!input)
        return;
    // The handlers capture this, so their subscriptions are kept as a member and dropped in
    // OnDestroy.
    inputSubscriptions_.push_back(input->Flapped.Connect([this] { HandleFlapped(); }));
    inputSubscriptions_.push_back(input->StartGlide.Connect([this] { HandleStartGlide(); }));
    inputSubscriptions_.push_back(input->EndGlide.Connect([this] { HandleEndGlide(); }));
}

void PlayerController::OnDestroy() {
    inputSubscriptions_.clear();
}

}  // namespace tovrin

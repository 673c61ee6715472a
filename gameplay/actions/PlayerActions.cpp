/*
 * Turns what the bird touches into a death, a landing, or a change of grounding or input.
 * PlayerHitAction passes a platform that doesn't kill to LandOnPlatform, which judges the landing,
 * grounds the bird and then pays the bonus, in that order, because the payment depends on the
 * grounding. The two smaller actions use the owner's PlayerController when none is set and leave
 * their result untouched.
 */
#include "gameplay/actions/PlayerActions.h"

#include "gameplay/actions/CoinItemCollectedEvent.h"
#include "gameplay/actions/GameplayLinksInternal.h"
#include "gameplay/camera/CameraBoundaryHandler.h"
#include "gameplay/camera/ScreenShakeHelper.h"
#include "gameplay/camera/VibrationSystem.h"
#include "gameplay/environment/SceneObjectTag.h"
#include "gameplay/level/LevelBounds.h"
#include "gameplay/level/LevelTuning.h"
#include "gameplay/platforms/PlatformLandedEvent.h"
#include "gameplay/platforms/PlatformLandingCalculator.h"
#include "gameplay/player/PlayerController.h"
#include "remote/config/RewardConfigValue.h"

namespace tovrin {

engine::Routine PlayerHitAction::ExecuteAction(engine::Ref<engine::GameObject> other) {
    engine::GameObject* touched = other.Get();
    PlayerController* player = OwnerComponent<PlayerController>();
    // A dead bird is ignored, so touches after the death can neither kill it again nor pay coins.
    if (!touched || !player || player->IsDead())
        co_return;
    // The Platform component is tested before the preview tag, so an object with both is handled
    // as a platform.
    if (Platform* platform = touched->GetComponent<Platform>()) {
        if (platform->CanKillPlayer) {
            SetResult(
                GameplayLinks::OnPlayerDeath(player->gameObject(), player->transform().position()));
            co_return;
        }
        if (LandOnPlatform(*player, *platform) != PlatformLandedState::Failed)
            SetResult(true);
        co_return;
    }
    if (SceneObjectTagExtension::IsPreviewPlatform(touched))
        GroundBird(*player, *touched);
}

PlatformLandedState PlayerHitAction::LandOnPlatform(PlayerController& player, Platform& platform) {
    engine::GameObject& touched = platform.gameObject();
    const PlatformLandedState state =
        PlatformLandingCalculator::Calculate(platform, player.gameObject());
    // Raised before the outcome is acted on, so a failed landing is reported as well. The sender
    // here is the platform's object, while PlatformActionBase::Handle sends the bird.
    if (platform.Index > 0 && !platform.IsGoal())
        PlatformLandedEvent::NotifyObservers(&touched, state, platform.SizeMark, platform.Index,
                                             platform.Type);
    if (state == PlatformLandedState::Failed) {
        player.DisableInputForKill();
        player.StopMoving();
        platform.SetColliderEnabled(false);  // the bird falls past it into the death zone
        return state;
    }
    // Asked before GroundBird, which hands this same platform to the controller; asked afterwards,
    // the answer could reflect the landing now in progress.
    const bool relanded = player.IsRelanded(platform);
    GroundBird(player, touched);
    // A repeat landing is paid as Success: a Perfect on the same platform earns no second coin but
    // still triggers the boundary and the shake. The returned state stays Perfect.
    if (player.IsGrounded)
        PayLandingBonus(player, platform, relanded ? PlatformLandedState::Success : state);
    if (!platform.CanKillPlayer && !platform.IsGoal()) {
        if (LevelBounds* bounds = GameplayLinks::FindLevelBounds())
            bounds->MoveToPosition(touched.transform().position().x +
                                   LevelTuning::LevelItemSpacing() * 0.5f);
    }
    return state;
}

void PlayerHitAction::GroundBird(PlayerController& player, engine::GameObject& touched) {
    // The object's tag decides here, not its Platform component. A platform that passes neither
    // test leaves the bird airborne, which is why LandOnPlatform checks IsGrounded before paying.
    if (SceneObjectTagExtension::IsPlatform(&touched)) {
        player.BecomeGrounded(touched);
    } else if (SceneObjectTagExtension::IsPreviewPlatform(&touched)) {
        player.IsGrounded = true;
        player.PlayLandAnimation(false);
    } else {
        player.BecomeAirborne();
    }
}

void PlayerHitAction::PayLandingBonus(PlayerController& player, Platform& platform,
                                      PlatformLandedState state) {
    if (platform.Index <= 0 || state == PlatformLandedState::Failed)
        return;
    if (state == PlatformLandedState::Perfect) {
        // Read at each perfect landing and before Execute, so a changed remote value applies from
        // the next one. The payment and the event carry the same amount.
        IncreaseCoinOnPerfect.Amount = RewardConfigValue::GetPerfectLandingRewardAmount();
        IncreaseCoinOnPerfect.Execute(Owner.Get(), &platform.gameObject());
        CoinItemCollectedEvent::NotifyObservers(&player.gameObject(), IncreaseCoinOnPerfect.Amount);
        GameplayLinks::Vibrate(VibrationSystem::VIBRATION_DURATION_PERFECT_LANDING);
    }
    // Reached for Success and Perfect alike. The handler is optional, and a platform without one
    // still shakes the screen.
    if (auto* boundary = platform.GetComponent<ICameraBoundaryTriggerHandler>())
        boundary->Trigger();
    ScreenShakeHelper::ShakeScreenForInitialBouncePositionY();
}

void SetPlayerGroundedAction::InitImpl() {
    if (!Player)
        Player = OwnerComponent<PlayerController>();
}

engine::Routine SetPlayerGroundedAction::ExecuteAction(engine::Ref<engine::GameObject> other) {
    PlayerController* player = Player.Get();
    if (!player)
        co_return;
    engine::GameObject* touched = other.Get();
    // Unlike PlayerHitAction::GroundBird, this sends the preview platform through BecomeGrounded
    // too.
    if (SceneObjectTagExtension::IsPlatform(touched) ||
        SceneObjectTagExtension::IsPreviewPlatform(touched))
        player->BecomeGrounded(*touched);
    else
        player->BecomeAirborne();
}

void SetInputStateAction::InitImpl() {
    if (!Player)
        Player = OwnerComponent<PlayerController>();
}

engine::Routine SetInputStateAction::ExecuteAction(engine::Ref<engine::GameObject> other) {
    PlayerController* player = Player.Get();
    engine::GameObject* touched = other.Get();
    if (!player || !SceneObjectTagExtension::IsPlatform(touched))
        co_return;
    const Platform* platform = touched->GetComponent<Platform>();
    // Input stays as it is on the goal, so an action set to enable it can't give control back
    // there.
    if (platform && platform->IsGoal())
        co_return;
    if (IsInputEnabled)
        player->EnableInput();
    else
        player->DisableInput();
}

}  // namespace tovrin

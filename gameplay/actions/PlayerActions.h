#pragma once
// Actions on the bird: the landing (PlayerHitAction), grounding, and the input switch.

#include "engine/core/Ref.h"
#include "frame/actions/ActionBase.h"
#include "gameplay/actions/ActionExecutables.h"
#include "gameplay/platforms/Platform.h"
#include "gameplay/platforms/PlatformLandedState.h"

namespace tovrin {

class PlayerController;

/// On the bird, run when it touches something. On a platform: spikes kill; otherwise the
/// landing is judged and reported (PlatformLandedEvent, except on the start platform and on
/// the goal, whose own GoalPlatformAction reports it); a failed landing takes the bird's
/// input and drops it through the platform; any other landing grounds the bird, pays the
/// perfect-landing coin, pushes the camera boundary, shakes the screen and moves the level
/// window. On the preview platform it only stands the bird on it.
/// Result: true after a landing that is not failed; the death's outcome on spikes; unchanged
/// otherwise.
class PlayerHitAction : public ActionBase {
  public:
    /// The perfect-landing coins (its Amount is the remote "PerfectLandingRewardAmount").
    IncreaseUserCoinActionExecutable IncreaseCoinOnPerfect;

    engine::Routine ExecuteAction(engine::Ref<engine::GameObject> other) override;

    /// The landing on `platform` (the steps above); returns the judged state.
    PlatformLandedState LandOnPlatform(PlayerController& player, Platform& platform);

  private:
    void GroundBird(PlayerController& player, engine::GameObject& touched);
    void PayLandingBonus(PlayerController& player, Platform& platform, PlatformLandedState state);
};

/// Grounds the bird on a platform or the preview platform; anything else makes it airborne.
class SetPlayerGroundedAction : public ActionBase {
  public:
    /// The owner's controller when unset.
    engine::Ref<PlayerController> Player;
    engine::Routine ExecuteAction(engine::Ref<engine::GameObject> other) override;

  protected:
    void InitImpl() override;
};

/// On a platform (tag "Platform") that is not the goal: switches the bird's input on or off.
class SetInputStateAction : public ActionBase {
  public:
    engine::Ref<PlayerController> Player;
    bool IsInputEnabled = true;
    engine::Routine ExecuteAction(engine::Ref<engine::GameObject> other) override;

  protected:
    void InitImpl() override;
};

}  // namespace tovrin

#pragma once
// Actions on platforms: slide the level window forward, move the camera window, and win the
// level on the goal.

#include "engine/core/Ref.h"
#include "frame/actions/ActionBase.h"
#include "gameplay/actions/PlatformActionBase.h"

namespace tovrin {

/// Places the next two columns when the owner is far enough into the window. Result true when
/// columns were placed.
class SpawnPlatformAction : public ActionBase {
  public:
    engine::Routine ExecuteAction(engine::Ref<engine::GameObject> other) override;
};

/// When `other` is a platform (tag "Platform") that is neither a spike nor the goal: the level
/// bounds' local x becomes `other`'s x plus one slot. Result unchanged.
class MoveCameraPositionAction : public ActionBase {
  public:
    engine::Routine ExecuteAction(engine::Ref<engine::GameObject> other) override;
};

/// On the goal platform: a landing that is not Failed wins the level: the bird stops, the
/// level is completed, and after 1.1 s the skin progress is updated and the win screen shows.
/// Result: that of OnPlayerWon, then true after the wait; false on index 0 or a failed landing.
class GoalPlatformAction : public PlatformActionBase {
  public:
    static constexpr float WIN_SCREEN_DELAY = 1.1f;
    engine::Routine ExecuteAction(engine::Ref<engine::GameObject> other) override;
};

}  // namespace tovrin

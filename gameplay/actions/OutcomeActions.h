#pragma once
// Actions that end a try: death in the death zone, and the two win actions.

#include "frame/actions/ActionBase.h"

namespace tovrin {

/// On the death bounds: the bird that touched them dies at the point of the owner's death
/// polygon closest to it (at its own position when the owner has none). Result: whether it
/// died.
class SetGameOverStateAction : public ActionBase {
  public:
    engine::Routine ExecuteAction(engine::Ref<engine::GameObject> other) override;
};

/// Switches the bird's input and physics off and shows the win screen. Result false when
/// `other` is not the bird or there is no UI manager.
class SetWinStateAction : public ActionBase {
  public:
    engine::Routine ExecuteAction(engine::Ref<engine::GameObject> other) override;
};

/// Wins at once: OnPlayerWon, the win screen, level completion and the skin progress of the
/// "Completelevel" rule. Result: that of OnPlayerWon.
class SetGameWonStateAction : public ActionBase {
  public:
    engine::Routine ExecuteAction(engine::Ref<engine::GameObject> other) override;
};

}  // namespace tovrin

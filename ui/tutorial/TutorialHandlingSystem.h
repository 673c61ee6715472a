#pragma once
// TutorialHandlingSystem: a gameplay system that, on the player's very first level, starts the
// game straight from the main screen (MainScreenUIController::HandleGameLoaded) and then
// reports itself initialised. When the main screen is still loading it waits for it first, so
// the start does not depend on how fast the screen loads.

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "gameplay/environment/GameplaySystem.h"

namespace tovrin {

class TutorialHandlingSystem : public GameplaySystem {
  public:
    void Init(GameplayEnvironment& environment) override;

  private:
    static engine::Routine StartWhenMainScreenIsIn(engine::Ref<TutorialHandlingSystem> self);
    void StartFromMainScreen();
};

}  // namespace tovrin

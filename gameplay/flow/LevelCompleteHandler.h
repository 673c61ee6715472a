#pragma once
// LevelCompleteHandler: the goal was reached. Before the level-win command saves stars and
// progress, the level's coin reward is parked and the level marked completed in the user
// record (GameplayManager::ParkLevelCompletion), so an app closed between the two writes
// loses neither; then the list holding the level-win command runs (it raises
// LevelCompleteEvent, which the gameplay manager finishes). A component of the game scene,
// registered in the singleton map; LevelComplete() finds it.

#include "frame/BehaviorBase.h"
#include "gameplay/flow/CommandListRunner.h"

namespace tovrin {

class LevelCompleteHandler : public BehaviorBase {
  public:
    static constexpr const char* FullTypeName = "Tovrin.Gameplay.LevelCompleteHandler";

    /// Nothing without a registered handler.
    static void LevelComplete();
    CommandListRunner& Processor() { return runner_; }

  private:
    CommandListRunner runner_;
};

}  // namespace tovrin

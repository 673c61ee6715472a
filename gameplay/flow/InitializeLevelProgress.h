#pragma once
// InitializeLevelProgress: the gameplay initialisation system that loads level and world
// progress (Path_, "PROGRESSDATA"). It runs after InitializeUser: once loaded, progress and
// the user record are brought together (a win whose progress write was cut short by the app
// closing is completed now; see LevelProgressManager::CatchUpWithUserData).

#include <string>

#include "gameplay/environment/GameplaySystem.h"
#include "progress/SaveKeys.h"

namespace tovrin {

class InitializeLevelProgress : public GameplaySystem {
  public:
    static constexpr const char* FullTypeName = "Tovrin.Gameplay.InitializeLevelProgress";

    std::string Path_ = SaveKeys::PROGRESS_DATA_ID;

    void Init(GameplayEnvironment& environment) override;
};

}  // namespace tovrin

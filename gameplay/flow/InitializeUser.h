#pragma once
// InitializeUser: the gameplay initialisation system that loads the player's record. It
// names the record (Path_, "USRDATA"), loads it, credits the coins still parked from an
// earlier run (without a write: the stored record keeps them until the next write, so
// nothing is credited twice) and reports done.

#include <string>

#include "gameplay/environment/GameplaySystem.h"
#include "progress/SaveKeys.h"

namespace tovrin {

class InitializeUser : public GameplaySystem {
  public:
    static constexpr const char* FullTypeName = "Tovrin.Gameplay.InitializeUser";

    std::string Path_ = SaveKeys::USER_DATA_ID;

    void Init(GameplayEnvironment& environment) override;
};

}  // namespace tovrin

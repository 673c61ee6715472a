#pragma once
// GameplayFinalizerSystem: the last gameplay system. It hands the camera to the level bounds
// (follows them and is confined to their window), switches the player's physics on and
// reports done.

#include "gameplay/environment/GameplaySystem.h"

namespace tovrin {

class GameplayFinalizerSystem : public GameplaySystem {
  public:
    void Init(GameplayEnvironment& environment) override;
};

}  // namespace tovrin

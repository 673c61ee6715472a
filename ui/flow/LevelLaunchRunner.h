#pragma once
// LevelLaunchRunner: plays the tap on play for a pending LevelLaunchRequest, once the gameplay
// environment is initialised and the main screen is up (the default start then builds the
// requested level). It does nothing without a request, and nothing more once the request is
// taken (by it, or by the first level's automatic start).

#include "frame/BehaviorBase.h"

namespace tovrin {

class LevelLaunchRunner : public BehaviorBase {
  public:
    static constexpr const char* FullTypeName = "Tovrin.Gameplay.LevelLaunchRunner";

    void Update() override;
};

}  // namespace tovrin

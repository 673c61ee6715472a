#pragma once
// GameplayUIEventHandler: the main screen's buttons, while enabled: tap to start starts the
// current level, endless mode a random-platform level; settings, level select and customize
// open their screens (the last two with the world camera off); events and coins do nothing.

#include "frame/BehaviorBase.h"

namespace tovrin {

class GameplayUIEventHandler : public BehaviorBase {
  public:
    static constexpr const char* FullTypeName = "Tovrin.Gameplay.GameplayUIEventHandler";

    void OnEnable() override;
    void OnDisable() override;

    void HandleTapToStart();
    void HandleSettings();
    void HandleEndlessMode();
    void HandleLevelSelect();
    void HandleCustomize();
};

}  // namespace tovrin

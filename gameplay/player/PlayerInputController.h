#pragma once
// PlayerInputController: turns the Flap action into the bird's three input events. A press
// raises StartGlide then Flapped, the release raises EndGlide. The action set is enabled while
// this component is enabled, so no event arrives while input is disabled (disabling during a
// press still delivers that press's EndGlide).

#include <memory>

#include "engine/core/Signal.h"
#include "engine/input/InputAction.h"
#include "frame/BehaviorBase.h"
#include "gameplay/player/PlayerInputActions.h"

namespace tovrin {

class PlayerInputController : public BehaviorBase {
  public:
    PlayerInputController();
    ~PlayerInputController() override;

    PlayerInputActions& InputActions() { return *InputActions_; }

    engine::Signal<> Flapped;
    engine::Signal<> StartGlide;
    engine::Signal<> EndGlide;

    void OnEnable() override;
    void OnDisable() override;

  private:
    std::unique_ptr<PlayerInputActions> InputActions_;
};

}  // namespace tovrin

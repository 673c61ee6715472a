/*
 * Connects the three phases of the one button to signals in the constructor: started to
 * StartGlide, performed to Flapped, cancelled to EndGlide. Enabling and disabling the component
 * only switches the action set, so the listeners stay connected and are not subscribed twice.
 */
#include "gameplay/player/PlayerInputController.h"

namespace tovrin {

PlayerInputController::PlayerInputController()
    : InputActions_(std::make_unique<PlayerInputActions>()) {
    engine::InputAction& flap = InputActions_->PlayerControls().Flap();
    // The actions are this controller's own, so their listeners go with them.
    flap.started.Subscribe(
        [this](const engine::InputActionCallbackContext&) { StartGlide.Emit(); });
    flap.performed.Subscribe([this](const engine::InputActionCallbackContext&) { Flapped.Emit(); });
    flap.cancelled.Subscribe(
        [this](const engine::InputActionCallbackContext&) { EndGlide.Emit(); });
}

PlayerInputController::~PlayerInputController() = default;

void PlayerInputController::OnEnable() {
    InputActions_->Enable();
}

void PlayerInputController::OnDisable() {
    InputActions_->Disable();
}

}  // namespace tovrin

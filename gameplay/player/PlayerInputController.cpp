#include "gameplay/player/PlayerInputController.h"

namespace tovrin {

PlayerInputController::PlayerInputController()
    : InputActions_(std::make_unique<PlayerInputActions>()) {
    engine::InputAction& flap = InputActions_->PlayerControls().Flap();
    startedToken_ = flap.started.Subscribe(
        [this](const engine::InputActionCallbackContext&) { StartGlide.Emit(); });
    performedToken_ = flap.performed.Subscribe(
        [this](const engine::InputActionCallbackContext&) { Flapped.Emit(); });
    cancelledToken_ = flap.cancelled.Subscribe(
        [this](const engine::InputActionCallbackContext&) { EndGlide.Emit(); });
}

PlayerInputController::~PlayerInputController() {
    engine::InputAction& flap = InputActions_->PlayerControls().Flap();
    flap.started.Unsubscribe(startedToken_);
    flap.performed.Unsubscribe(performedToken_);
    flap.cancelled.Unsubscribe(cancelledToken_);
}

void PlayerInputController::OnEnable() {
    InputActions_->Enable();
}

void PlayerInputController::OnDisable() {
    InputActions_->Disable();
}

}  // namespace tovrin

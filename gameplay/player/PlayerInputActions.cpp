/*
 * Registers the single map and its button action in the owned asset, keeping a pointer for
 * PlayerControls.
 */
#include "gameplay/player/PlayerInputActions.h"

#include <string>

namespace tovrin {

PlayerInputActions::PlayerInputActions() {
    controls_ = &asset_.AddActionMap(std::string(MAP_NAME));
    controls_->AddAction(std::string(FLAP_ACTION_NAME), engine::InputActionType::Button,
                         {std::string(FLAP_BINDING)});
}

}  // namespace tovrin

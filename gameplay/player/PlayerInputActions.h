#pragma once
// PlayerInputActions: the bird's input binding set: one action map "PlayerControls" with one
// button action "Flap", bound to the space key. Touch input reaches it because the engine routes
// pointer presses to the space control (engine::InputSystem::SetPointerPressRoute).

#include <string_view>

#include "engine/input/InputAction.h"
#include "engine/input/InputActionMap.h"

namespace tovrin {

/// The accessor of the "PlayerControls" map and its Flap action.
class PlayerControlsActions {
  public:
    static constexpr std::string_view FLAP = "Flap";

    explicit PlayerControlsActions(engine::InputActionMap& map) : map_(&map) {}

    engine::InputAction& Flap() const { return *map_->FindAction(FLAP); }
    engine::InputActionMap& Get() const { return *map_; }
    void Enable() const { map_->Enable(); }
    void Disable() const { map_->Disable(); }
    bool enabled() const { return map_->enabled(); }

  private:
    engine::InputActionMap* map_;
};

class PlayerInputActions {
  public:
    static constexpr std::string_view MAP_NAME = "PlayerControls";
    static constexpr std::string_view FLAP_ACTION_NAME = "Flap";
    static constexpr std::string_view FLAP_BINDING = "<Keyboard>/space";

    PlayerInputActions();
    PlayerInputActions(const PlayerInputActions&) = delete;
    PlayerInputActions& operator=(const PlayerInputActions&) = delete;

    engine::InputActionAsset& asset() { return asset_; }
    PlayerControlsActions PlayerControls() const { return PlayerControlsActions(*controls_); }

    void Enable() { asset_.Enable(); }
    void Disable() { asset_.Disable(); }
    bool enabled() const { return asset_.enabled(); }

  private:
    engine::InputActionAsset asset_;
    engine::InputActionMap* controls_ = nullptr;
};

}  // namespace tovrin

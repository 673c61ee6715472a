#pragma once
// InputActionMap: a named group of actions enabled and disabled together ("PlayerControls"),
// and InputActionAsset: a set of maps (a game's input binding set).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputAction.h"

namespace engine {

class InputActionMap {
  public:
    explicit InputActionMap(std::string name) : name_(std::move(name)) {}
    InputActionMap(const InputActionMap&) = delete;
    InputActionMap& operator=(const InputActionMap&) = delete;

    const std::string& name() const { return name_; }
    /// Adds an action (enabled at once when the map is enabled). Names should be unique; a
    /// second action with a name FindAction already finds is added but never found by name.
    InputAction& AddAction(std::string name, InputActionType type,
                           std::vector<std::string> bindings);
    /// The action with this name, or nullptr.
    InputAction* FindAction(std::string_view name) const;
    const std::vector<std::unique_ptr<InputAction>>& actions() const { return actions_; }

    void Enable();
    void Disable();
    bool enabled() const { return enabled_; }

  private:
    std::string name_;
    std::vector<std::unique_ptr<InputAction>> actions_;
    bool enabled_ = false;
};

class InputActionAsset {
  public:
    InputActionAsset() = default;
    InputActionAsset(const InputActionAsset&) = delete;
    InputActionAsset& operator=(const InputActionAsset&) = delete;

    InputActionMap& AddActionMap(std::string name);
    /// The map with this name, or nullptr.
    InputActionMap* FindActionMap(std::string_view name) const;
    /// "Map/Action" or the first action of that name in any map; nullptr when none.
    InputAction* FindAction(std::string_view nameOrPath) const;
    const std::vector<std::unique_ptr<InputActionMap>>& actionMaps() const { return maps_; }

    void Enable();
    void Disable();
    /// True when every map is enabled (and there is at least one).
    bool enabled() const;

  private:
    std::vector<std::unique_ptr<InputActionMap>> maps_;
};

}  // namespace engine

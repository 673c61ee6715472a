/*
 * Groups actions into maps and maps into an asset, passing Enable and Disable down to each member.
 * Lookups are linear, match names exactly and return null when nothing fits. Both levels hold
 * their members through unique_ptr, so references handed out by the Add methods stay valid while
 * the vectors grow.
 */
#include "engine/input/InputActionMap.h"

#include <algorithm>

namespace engine {

InputAction& InputActionMap::AddAction(std::string name, InputActionType type,
                                       std::vector<std::string> bindings) {
    actions_.push_back(std::make_unique<InputAction>(std::move(name), type, std::move(bindings)));
    InputAction& added = *actions_.back();
    // An action added to an enabled map starts listening right away.
    if (enabled_)
        added.Enable();
    return added;
}

InputAction* InputActionMap::FindAction(std::string_view name) const {
    for (const auto& action : actions_) {
        // Names are not checked for duplicates; the one added first wins.
        if (action->name() == name)
            return action.get();
    }
    return nullptr;
}

void InputActionMap::Enable() {
    enabled_ = true;
    for (auto& action : actions_) action->Enable();
}

void InputActionMap::Disable() {
    enabled_ = false;
    for (auto& action : actions_) action->Disable();
}

InputActionMap& InputActionAsset::AddActionMap(std::string name) {
    maps_.push_back(std::make_unique<InputActionMap>(std::move(name)));
    // Nothing here enables the new map, even when the others are enabled.
    return *maps_.back();
}

InputActionMap* InputActionAsset::FindActionMap(std::string_view name) const {
    for (const auto& map : maps_) {
        if (map->name() == name)
            return map.get();
    }
    return nullptr;
}

InputAction* InputActionAsset::FindAction(std::string_view nameOrPath) const {
    // Only the first slash splits: "Player/Jump" looks for "Jump" in the map "Player". A bare name
    // is searched through the maps in the order they were added.
    auto slash = nameOrPath.find('/');
    if (slash != std::string_view::npos) {
        InputActionMap* map = FindActionMap(nameOrPath.substr(0, slash));
        return map ? map->FindAction(nameOrPath.substr(slash + 1)) : nullptr;
    }
    for (const auto& map : maps_) {
        if (InputAction* action = map->FindAction(nameOrPath))
            return action;
    }
    return nullptr;
}

void InputActionAsset::Enable() {
    for (auto& map : maps_) map->Enable();
}

void InputActionAsset::Disable() {
    for (auto& map : maps_) map->Disable();
}

bool InputActionAsset::enabled() const {
    // all_of is true for an empty range, so an asset without maps needs the extra test to count as
    // disabled.
    return !maps_.empty() &&
           std::all_of(maps_.begin(), maps_.end(), [](const auto& m) { return m->enabled(); });
}

}  // namespace engine

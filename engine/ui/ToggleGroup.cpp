/*
 * Holds the member toggles and switches the others off when one turns on. Members are kept as
 * Refs, and both registering and unregistering also drop entries whose toggle is gone. Switching
 * goes through Toggle::ForceOff, since the normal setter would refuse while switching off is not
 * allowed.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    // Copy first: a listener may join or leave the group.
    const std::vector<Ref<Toggle>> members = toggles_;
    for (const Ref<Toggle>& member : members) {
        if (Toggle* other = member.Get(); other && other != &toggle)
            other->ForceOff(notify);
    }
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    std::erase_if(toggles_, [](const Ref<Toggle>& t) { return !t; });
    // A toggle can arrive twice, from SetGroup and again from OnEnable; this check keeps a single
    // entry.
    if (std::none_of(toggles_.begin(), toggles_.end(),
                     [&toggle](const Ref<Toggle>& t) { return t.Get() == &toggle; }))
        toggles_.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    std::erase_if(toggles_, [&toggle](const Ref<Toggle>& t) { return !t || t.Get() == &toggle; });
}

bool ToggleGroup::AnyTogglesOn() const {
    return !ActiveToggles().empty();
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (const Ref<Toggle>& member : toggles_) {
        if (Toggle* t = member.Get(); t && t->isOn())
            on.push_back(t);
    }
    return on;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    // Walks a copy, because listeners run by ForceOff may change toggles_ during the loop.
    const std::vector<Ref<Toggle>> members = toggles_;
    for (const Ref<Toggle>& member : members) {
        if (Toggle* t = member.Get())
            t->ForceOff(notify);
    }
}

}  // namespace engine

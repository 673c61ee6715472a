/*
 * Keeps scene entries in a vector ordered by build index and looks them up by index or name with a
 * linear scan. Static SceneRegistration objects feed the shared instance through Register, which
 * does its checks before touching the list, so a rejected call changes nothing.
 */
#include "engine/core/SceneRegistry.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

void SceneRegistry::Register(int buildIndex, std::string name, SceneBuilder builder) {
    if (buildIndex < 0)
        throw std::invalid_argument("scene build index must not be negative");
    if (name.empty())
        throw std::invalid_argument("scene name must not be empty");
    // A name may be reused only by its own index: with "Menu" at 3, registering 3 "Menu" again
    // replaces it, while 4 "Menu" throws.
    for (const auto& e : entries_) {
        if (e.name == name && e.buildIndex != buildIndex) {
            throw std::invalid_argument("scene name '" + name + "' is already registered");
        }
    }
    SceneEntry entry{buildIndex, std::move(name), std::move(builder)};
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [buildIndex](const auto& e) { return e.buildIndex == buildIndex; });
    // Replacing keeps the index, so only an insertion needs the sort. Either path can change what
    // a pointer from an earlier Find refers to.
    if (it != entries_.end()) {
        *it = std::move(entry);
    } else {
        entries_.push_back(std::move(entry));
        std::sort(entries_.begin(), entries_.end(),
                  [](const auto& a, const auto& b) { return a.buildIndex < b.buildIndex; });
    }
}

const SceneEntry* SceneRegistry::Find(int buildIndex) const {
    for (const auto& e : entries_) {
        if (e.buildIndex == buildIndex)
            return &e;
    }
    return nullptr;
}

const SceneEntry* SceneRegistry::Find(std::string_view name) const {
    for (const auto& e : entries_) {
        if (e.name == name)
            return &e;
    }
    return nullptr;
}

// Filled by static SceneRegistration objects before main; each Engine copies it.
SceneRegistry& SceneRegistry::Global() {
    // Built on first call, so static registrations in other source files can use it whatever their
    // initialization order.
    static SceneRegistry registry;
    return registry;
}

SceneRegistration::SceneRegistration(int buildIndex, std::string name, SceneBuilder builder) {
    SceneRegistry::Global().Register(buildIndex, std::move(name), std::move(builder));
}

}  // namespace engine

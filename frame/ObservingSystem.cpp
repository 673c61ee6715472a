/*
 * Ties the observer lists to the live Engine: adding an observer may create them, while notifying,
 * removing and clearing just look them up.
 */
#include "frame/ObservingSystem.h"

#include "engine/core/Engine.h"

namespace tovrin {
namespace {

struct RunObservers {
    TypeKeyedLists lists;
};

}  // namespace

TypeKeyedLists& ObservingSystem::Observers() {
    return engine::CurrentExtension<RunObservers>().lists;
}

TypeKeyedLists* ObservingSystem::ExistingObservers() {
    engine::Engine* engine = engine::Engine::CurrentOrNull();
    RunObservers* run = engine ? engine->FindExtension<RunObservers>() : nullptr;
    return run ? &run->lists : nullptr;
}

void ObservingSystem::Clear() {
    // Lists that were never made are left unmade.
    if (TypeKeyedLists* observers = ExistingObservers())
        observers->Clear();
}

}  // namespace tovrin

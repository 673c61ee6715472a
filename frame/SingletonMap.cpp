/*
 * Keeps the lists of registered components in an extension of the live Engine, so they are shared
 * by all callers within one Engine. Register creates that storage on demand, while Unregister,
 * Find and Clear only look for it and do nothing without it.
 */
#include "frame/SingletonMap.h"

#include <unordered_map>

#include "engine/core/Engine.h"
#include "frame/SingletonInstance.h"

namespace tovrin {
namespace {

/// The singletons registered in the live Engine's run.
struct RunInstances {
    std::unordered_map<std::type_index, std::vector<SingletonMapEntry>> byType;
};

std::unordered_map<std::type_index, std::vector<SingletonMapEntry>>& Instances() {
    return engine::CurrentExtension<RunInstances>().byType;
}

/// Without a live Engine, or before anything registered in it: nullptr.
RunInstances* ExistingInstances() {
    engine::Engine* engine = engine::Engine::CurrentOrNull();
    return engine ? engine->FindExtension<RunInstances>() : nullptr;
}

}  // namespace

bool SingletonMap::Register(const SingletonInstance& instance) {
    engine::Component* target = instance.TargetInstance();
    if (!target)
        return false;
    // The optional holds a value here, since a live target always yields a type.
    std::vector<SingletonMapEntry>& entries = Instances()[*instance.RegistrationType()];
    // Duplicates are not checked: a second unnamed target of the same type goes behind the first,
    // which unnamed lookups keep returning.
    entries.push_back(
        {instance.CustomInstanceName() ? instance.InstanceName() : std::string(), target});
    return true;
}

void SingletonMap::Unregister(const SingletonInstance& instance) {
    RunInstances* run = ExistingInstances();
    if (const std::optional<std::type_index> type = instance.RegistrationType(); run && type) {
        // Erasing an absent type does nothing, so later calls for the same type are harmless.
        run->byType.erase(*type);
    }
}

const std::vector<SingletonMapEntry>* SingletonMap::Find(std::type_index type) {
    RunInstances* run = ExistingInstances();
    if (!run)
        return nullptr;
    auto it = run->byType.find(type);
    return it == run->byType.end() ? nullptr : &it->second;
}

void SingletonMap::Clear() {
    if (RunInstances* run = ExistingInstances())
        run->byType.clear();
}

}  // namespace tovrin

#include "frame/SingletonMap.h"

#include <unordered_map>

#include "frame/SingletonInstance.h"

namespace tovrin {
namespace {

std::unordered_map<std::type_index, std::vector<SingletonMapEntry>>& Instances() {
    static std::unordered_map<std::type_index, std::vector<SingletonMapEntry>> instances;
    return instances;
}

}  // namespace

bool SingletonMap::Register(const SingletonInstance& instance) {
    engine::Component* target = instance.TargetInstance();
    if (!target)
        return false;
    std::vector<SingletonMapEntry>& entries = Instances()[*instance.RegistrationType()];
    entries.push_back(
        {instance.CustomInstanceName() ? instance.InstanceName() : std::string(), target});
    return true;
}

void SingletonMap::Unregister(const SingletonInstance& instance) {
    if (const std::optional<std::type_index> type = instance.RegistrationType()) {
        Instances().erase(*type);
    }
}

const std::vector<SingletonMapEntry>* SingletonMap::Find(std::type_index type) {
    auto it = Instances().find(type);
    return it == Instances().end() ? nullptr : &it->second;
}

void SingletonMap::Clear() {
    Instances().clear();
}

}  // namespace tovrin

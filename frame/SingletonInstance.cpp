/*
 * Carries a registration from its def to the singleton map and back out again. Awake registers the
 * target and remembers its type, and OnDestroy uses that result to decide whether there is
 * anything to remove.
 */
#include "frame/SingletonInstance.h"

#include "engine/core/GameObject.h"
#include "frame/SingletonMap.h"

namespace tovrin {

// A non-empty instanceName counts as custom even when the def's flag is false.
SingletonInstance::SingletonInstance(const SingletonInstanceDef& def)
    : CustomInstanceName_(def.customInstanceName || !def.instanceName.empty()),
      InstanceName_(def.instanceName),
      TargetInstance_(def.target),
      DontDestroyOnLoad_(def.dontDestroyOnLoad) {}

SingletonInstance& SingletonInstance::RegisterOnObject(engine::Component& target,
                                                       bool dontDestroyOnLoad) {
    SingletonInstanceDef def;
    def.target = &target;
    def.dontDestroyOnLoad = dontDestroyOnLoad;
    return target.gameObject().AddComponent<SingletonInstance>(def);
}

SingletonInstance& SingletonInstance::RegisterOnObject(engine::Component& target,
                                                       const std::string& instanceName,
                                                       bool dontDestroyOnLoad) {
    SingletonInstanceDef def;
    def.target = &target;
    def.instanceName = instanceName;
    // Set explicitly so that an empty instanceName is still marked as custom.
    def.customInstanceName = true;
    def.dontDestroyOnLoad = dontDestroyOnLoad;
    return target.gameObject().AddComponent<SingletonInstance>(def);
}

std::optional<std::type_index> SingletonInstance::RegistrationType() const {
    // The remembered type comes first because the target may already be gone when OnDestroy runs.
    if (registeredType_)
        return registeredType_;
    if (engine::Component* target = TargetInstance())
        return std::type_index(typeid(*target));
    return std::nullopt;
}

void SingletonInstance::Awake() {
    IsRegistered_ = SingletonMap::Register(*this);
    if (IsRegistered_)
        registeredType_ = RegistrationType();
    if (!IsRegistered_) {
        // IsRegistered_ is still false here, so the OnDestroy that follows leaves the map alone.
        engine::Destroy(*this);
        return;
    }
    if (DontDestroyOnLoad_)
        engine::DontDestroyOnLoad(gameObject());
}

void SingletonInstance::OnDestroy() {
    if (IsRegistered_)
        SingletonMap::Unregister(*this);
}

}  // namespace tovrin

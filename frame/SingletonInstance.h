#pragma once
// SingletonInstance: the registration component. Placed on the same scene object as (or
// beside) the component to register; at creation it registers its target in the singleton
// map and, unless told otherwise, makes its scene object survive scene loads. A registration
// without a target fails and removes itself (the target stays). When destroyed, it removes the
// whole list of its target's type.
//
// Set the fields before the component wakes: give a SingletonInstanceDef to AddComponent, or
// set them inside a scene or template build (where Awake runs after the build).

#include <optional>
#include <string>
#include <typeindex>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tovrin {

struct SingletonInstanceDef {
    engine::Component* target = nullptr;
    /// Registered under this name when set (custom instance name); else under "".
    std::string instanceName{};
    bool customInstanceName = false;
    bool dontDestroyOnLoad = true;
};

class SingletonInstance : public engine::Component {
  public:
    SingletonInstance() = default;
    explicit SingletonInstance(const SingletonInstanceDef& def);

    /// Adds a registration of `target` on the target's own scene object.
    static SingletonInstance& RegisterOnObject(engine::Component& target,
                                               bool dontDestroyOnLoad = true);
    /// The same, registered under `instanceName`.
    static SingletonInstance& RegisterOnObject(engine::Component& target,
                                               const std::string& instanceName,
                                               bool dontDestroyOnLoad = true);

    bool CustomInstanceName() const { return CustomInstanceName_; }
    const std::string& InstanceName() const { return InstanceName_; }
    engine::Component* TargetInstance() const { return TargetInstance_.Get(); }
    bool DontDestroyOnLoad() const { return DontDestroyOnLoad_; }
    bool IsRegistered() const { return IsRegistered_; }
    /// The map key: the type the target had when registered, else the target's type now
    /// (nullopt without a live target). Kept so the registration can be removed even after
    /// its target has gone.
    std::optional<std::type_index> RegistrationType() const;

    void SetTargetInstance(engine::Component* target) { TargetInstance_ = target; }
    void SetInstanceName(const std::string& name) {
        InstanceName_ = name;
        CustomInstanceName_ = true;
    }
    void SetDontDestroyOnLoad(bool value) { DontDestroyOnLoad_ = value; }

    void Awake() override;
    void OnDestroy() override;

  private:
    bool CustomInstanceName_ = false;
    std::string InstanceName_;
    engine::Ref<engine::Component> TargetInstance_;
    bool DontDestroyOnLoad_ = true;
    bool IsRegistered_ = false;
    std::optional<std::type_index> registeredType_;
};

}  // namespace tovrin

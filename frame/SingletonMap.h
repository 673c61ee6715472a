#pragma once
// SingletonMap: scene components registered by their exact run-time type (and optionally a
// name) through a SingletonInstance placed beside them. Game code reaches them with
// Singleton::GetInstance<T>(name). A type's entries keep registration order; a lookup with a
// base class or interface of a registered component finds nothing. Main thread only.

#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tovrin {

class SingletonInstance;

struct SingletonMapEntry {
    std::string InstanceName;
    engine::Ref<engine::Component> Instance;
};

class SingletonMap {
  public:
    /// Adds an entry for the registration's target under the target's run-time type: named
    /// with its instance name when it uses a custom name, else with the empty name. False
    /// (and nothing added) when the registration has no live target.
    static bool Register(const SingletonInstance& instance);

    /// Removes the whole list of the target's run-time type, including entries made by other
    /// registration components.
    static void Unregister(const SingletonInstance& instance);

    /// The first entry of exactly T (with an empty name) or the first entry named `name`
    /// (ordinal comparison); nullptr when there is none or it was destroyed.
    template <class T>
    static T* GetInstance(std::string_view name = {}) {
        const std::vector<SingletonMapEntry>* entries = Find(typeid(T));
        if (!entries || entries->empty())
            return nullptr;
        if (name.empty())
            return dynamic_cast<T*>(entries->front().Instance.Get());
        for (const SingletonMapEntry& entry : *entries) {
            if (entry.InstanceName == name)
                return dynamic_cast<T*>(entry.Instance.Get());
        }
        return nullptr;
    }

    /// The entries of one exact type (nullptr when the type has no list).
    static const std::vector<SingletonMapEntry>* Find(std::type_index type);
    /// Drops every entry (tests).
    static void Clear();
};

}  // namespace tovrin

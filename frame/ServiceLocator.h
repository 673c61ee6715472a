#pragma once
// ServiceLocator: a process-wide map from a type to an object of that type (not owned).
// A registered object must unregister before it goes (the leaderboard behaviour registers at
// creation and unregisters when destroyed).

#include <typeindex>
#include <unordered_map>

namespace tovrin {

class ServiceLocator {
  public:
    /// The live Engine's registry, created on first use (it goes with the Engine).
    static ServiceLocator& Default();

    /// Stores `value` under T, replacing any earlier value. A null value removes T when it
    /// is registered, and is stored as null when it is not.
    template <class T>
    void RegisterService(T* value) {
        const std::type_index key(typeid(T));
        if (!value && Services_.contains(key)) {
            Services_.erase(key);
            return;
        }
        Services_[key] = value;
    }

    template <class T>
    void UnregisterService() {
        Services_.erase(std::type_index(typeid(T)));
    }

    /// The object stored under T (possibly null); `defaultValue` when T is not registered.
    template <class T>
    T* GetService(T* defaultValue = nullptr) const {
        auto it = Services_.find(std::type_index(typeid(T)));
        if (it == Services_.end())
            return defaultValue;
        return static_cast<T*>(it->second);
    }

    template <class T>
    bool HasService() const {
        return Services_.contains(std::type_index(typeid(T)));
    }

    /// Drops every registration (tests).
    void Clear() { Services_.clear(); }

  private:
    std::unordered_map<std::type_index, void*> Services_;
};

}  // namespace tovrin

#pragma once
// service::Singleton<T>: the service layer's plain-object singletons (AdsHelper,
// SaveDataHelper, the analytics and log bridges, ...). Instance() creates the T with its
// parameterless constructor on first access, stores it, then calls its Initialize(); a T whose
// Initialize() reads Instance() again gets the stored object. They live for the process.
//
//   class AdsHelper : public service::Singleton<AdsHelper> {
//     protected:
//       void Initialize() override;
//   };
//
// Kept in its own namespace: the name Singleton in tovrin is the singleton map's front.
// Creation is not locked: call Instance() first from the main thread.

#include <memory>

namespace tovrin::service {

template <class T>
class Singleton {
  public:
    virtual ~Singleton() = default;

    static T& Instance() {
        if (!instance) {
            instance.reset(new T());
            static_cast<Singleton<T>&>(*instance).Initialize();
        }
        return *instance;
    }
    /// Whether Instance() has created the object.
    static bool HasInstance() { return instance != nullptr; }
    /// Drops the object so the next Instance() makes a fresh one. Tests only: the game never
    /// clears its service singletons.
    static void ResetInstanceForTests() { instance.reset(); }

  protected:
    Singleton() = default;
    /// Called once, right after the object is stored; nothing in the base.
    virtual void Initialize() {}

  private:
    static inline std::unique_ptr<T> instance;
};

}  // namespace tovrin::service

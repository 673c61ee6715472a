#pragma once
// service::Singleton<T>: the service layer's plain-object singletons (AdsHelper,
// SaveDataHelper, the analytics and log bridges, ...). Instance() creates the T with its
// parameterless constructor on first access, stores it, then calls its Initialize(); a T whose
// Initialize() reads Instance() again gets the stored object. Each lives as long as the Engine
// it was made in (an extension of it), so a second Engine makes its own.
//
//   class AdsHelper : public service::Singleton<AdsHelper> {
//     protected:
//       void Initialize() override;
//   };
//
// Kept in its own namespace: the name Singleton in tovrin is the singleton map's front.
// Creation is not locked: call Instance() first from the main thread.

#include <memory>

#include "engine/core/Engine.h"

namespace tovrin::service {

template <class T>
class Singleton {
  public:
    virtual ~Singleton() = default;

    static T& Instance() {
        std::unique_ptr<T>& instance = engine::CurrentExtension<Holder>().instance;
        if (!instance) {
            instance.reset(new T());
            static_cast<Singleton<T>&>(*instance).Initialize();
        }
        return *instance;
    }
    /// Whether Instance() has created the object in the live Engine.
    static bool HasInstance() {
        const Holder* holder = ExistingHolder();
        return holder && holder->instance != nullptr;
    }
    /// Drops the live Engine's object so the next Instance() makes a fresh one. Tests only:
    /// the game never clears its service singletons.
    static void ResetInstanceForTests() {
        if (Holder* holder = ExistingHolder())
            holder->instance.reset();
    }

  protected:
    Singleton() = default;
    /// Called once, right after the object is stored; nothing in the base.
    virtual void Initialize() {}

  private:
    struct Holder {
        std::unique_ptr<T> instance;
    };
    static Holder* ExistingHolder() {
        engine::Engine* engine = engine::Engine::CurrentOrNull();
        return engine ? engine->FindExtension<Holder>() : nullptr;
    }
};

}  // namespace tovrin::service

#pragma once
// GameplaySystem: the base of the systems that the gameplay environment initialises one after
// another. A system is handed the environment by Init and reports DoneInitialization() when it
// is ready (at once or later); the environment then moves on to the next system.

#include "engine/core/Signal.h"
#include "frame/BehaviorBase.h"

namespace tovrin {

class GameplayEnvironment;

class GameplaySystem : public BehaviorBase {
  public:
    /// The environment given to Init, or nullptr before it.
    GameplayEnvironment* Environment() const { return Environment_; }
    bool IsInitialized() const { return IsInitialized_; }

    /// Stores the environment. Systems that override it call this base first.
    virtual void Init(GameplayEnvironment& environment) { Environment_ = &environment; }
    /// The app went to the background / came back (only once the environment is initialised).
    virtual void OnPause() {}
    virtual void OnResume() {}

    /// Sets IsInitialized and raises Initialized, the first time only.
    void DoneInitialization();

    /// Raised once, by the first DoneInitialization().
    engine::Signal<GameplaySystem&> Initialized;

  protected:
    GameplaySystem() = default;

  private:
    GameplayEnvironment* Environment_ = nullptr;
    bool IsInitialized_ = false;
};

}  // namespace tovrin

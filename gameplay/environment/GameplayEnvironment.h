#pragma once
// GameplayEnvironment: brings the gameplay scene up. On its first frame it initialises its
// Systems strictly one after another (each waits for the previous one to report done); when
// the last has reported, the splash picture is taken down and the transition cover fades out.
// It also holds what the systems create and share: the player and the level bounds. It is a
// single-instance component of the game scene, registered in the singleton map by a
// SingletonInstance beside it.
//
// Pause and resume reach the systems (array order, missing entries skipped) only once every
// system has reported done.

#include <deque>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "frame/BehaviorBase.h"
#include "gameplay/environment/GameplaySystem.h"

namespace tovrin {

class PlayerController;
class LevelBounds;

class GameplayEnvironment : public BehaviorBase {
  public:
    static constexpr const char* FullTypeName = "Tovrin.Gameplay.GameplayEnvironment";

    /// The systems in initialisation order (scene data): the initializer first, the
    /// finalizer last.
    std::vector<engine::Ref<GameplaySystem>> Systems;
    /// Set by the initializer when the player has been created.
    engine::Ref<PlayerController> Player;
    /// Set by the initializer when the level bounds have been created.
    engine::Ref<::tovrin::LevelBounds> LevelBounds;

    /// Systems not yet initialised, in order.
    const std::deque<engine::Ref<GameplaySystem>>& SystemInitializationQueue() const {
        return SystemInitializationQueue_;
    }
    /// True once every system has reported done (at once for an empty Systems list).
    bool IsInitialized() const { return IsInitialized_; }

    /// The first system of type T, or nullptr.
    template <class T>
    T* GetGameplaySystem() const {
        for (const engine::Ref<GameplaySystem>& system : Systems) {
            if (T* found = dynamic_cast<T*>(system.Get()))
                return found;
        }
        return nullptr;
    }

    /// Queues the systems and initialises the first.
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

  private:
    /// Initialises the next present system; with none left marks the environment initialised
    /// (and, after a system's report, completes the app launch).
    void InitializeNextSystem(bool afterSystemReport);
    void OnSystemInitialized(GameplaySystem& system);
    void StopWaiting();
    /// The last system has reported: take the splash down and fade the cover out.
    void CompleteInitialization();

    std::deque<engine::Ref<GameplaySystem>> SystemInitializationQueue_;
    bool IsInitialized_ = false;
    engine::Ref<GameplaySystem> waitingFor_;
    engine::Subscription waitingSubscription_;
};

}  // namespace tovrin

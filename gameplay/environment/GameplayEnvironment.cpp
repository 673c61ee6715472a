#include "gameplay/environment/GameplayEnvironment.h"

#include "frame/AppLaunchHandOff.h"

namespace tovrin {

void GameplayEnvironment::Start() {
    SystemInitializationQueue_.assign(Systems.begin(), Systems.end());
    InitializeNextSystem(false);
}

void GameplayEnvironment::InitializeNextSystem(bool afterSystemReport) {
    while (!IsInitialized_) {
        if (SystemInitializationQueue_.empty()) {
            IsInitialized_ = true;
            if (afterSystemReport)
                CompleteInitialization();
            return;
        }
        engine::Ref<GameplaySystem> next = SystemInitializationQueue_.front();
        SystemInitializationQueue_.pop_front();
        GameplaySystem* system = next.Get();
        if (!system)
            continue;  // a missing entry is skipped
        waitingFor_ = next;
        waitingSubscription_ = system->Initialized.Connect(
            [this](GameplaySystem& done) { OnSystemInitialized(done); });
        // Init may report done at once; the handler then continues the chain itself.
        system->Init(*this);
        return;
    }
}

void GameplayEnvironment::OnSystemInitialized(GameplaySystem& system) {
    if (waitingFor_.Get() != &system)
        return;
    StopWaiting();
    InitializeNextSystem(true);
}

void GameplayEnvironment::StopWaiting() {
    waitingSubscription_.Reset();
    waitingFor_.Reset();
}

void GameplayEnvironment::CompleteInitialization() {
    AppLaunchHandOff::Complete();
}

void GameplayEnvironment::OnApplicationPause(bool paused) {
    if (!IsInitialized_)
        return;
    for (const engine::Ref<GameplaySystem>& entry : Systems) {
        GameplaySystem* system = entry.Get();
        if (!system)
            continue;
        if (paused) {
            system->OnPause();
        } else {
            system->OnResume();
        }
    }
}

void GameplayEnvironment::OnDestroy() {
    StopWaiting();
}

}  // namespace tovrin

/*
 * Each Update checks whether a pending launch can be played as a tap on play, and the runner
 * disables itself once the tap is sent or nothing is pending.
 */
#include "ui/flow/LevelLaunchRunner.h"

#include "frame/Singleton.h"
#include "gameplay/environment/GameplayEnvironment.h"
#include "gameplay/flow/LevelLaunchRequest.h"
#include "ui/flow/UIEvents.h"
#include "ui/screens/MainScreenUIController.h"

namespace tovrin {

void LevelLaunchRunner::Update() {
    if (!LevelLaunchRequest::IsPending()) {
        SetEnabled(false);
        return;
    }
    const GameplayEnvironment* environment = Singleton::GetInstance<GameplayEnvironment>();
    if (!environment || !environment->IsInitialized())
        return;
    if (!engine::FindObjectOfType<MainScreenUIController>())
        return;
    // The tap's handlers run inside this call, before the runner is disabled.
    MainScreenUIEvents::TapToStartButtonClicked.Invoke();
    SetEnabled(false);
}

}  // namespace tovrin

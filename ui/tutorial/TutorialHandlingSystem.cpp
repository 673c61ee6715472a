#include "ui/tutorial/TutorialHandlingSystem.h"

#include "engine/core/GameObject.h"
#include "frame/SceneNames.h"
#include "progress/levelprogress/LevelProgressManager.h"
#include "ui/core/UISystem.h"
#include "ui/flow/UIManager.h"
#include "ui/screens/MainScreenUIController.h"

namespace tovrin {
namespace {

bool MainScreenIsLoading() {
    const UISystem* system = UIManager::UISystem();
    return system && system->IsLoading(SceneNames::UI_MAIN);
}

}  // namespace

void TutorialHandlingSystem::Init(GameplayEnvironment& environment) {
    GameplaySystem::Init(environment);
    if (!LevelProgressManager::IsFirstLevel()) {
        DoneInitialization();
        return;
    }
    if (MainScreenIsLoading() && isActiveAndEnabled()) {
        StartRoutine(StartWhenMainScreenIsIn(this));
        return;
    }
    StartFromMainScreen();
}

engine::Routine TutorialHandlingSystem::StartWhenMainScreenIsIn(
    engine::Ref<TutorialHandlingSystem> self) {
    auto loading = [] { return MainScreenIsLoading(); };
    co_await engine::WaitWhile{loading};
    if (TutorialHandlingSystem* system = self.Get())
        system->StartFromMainScreen();
}

void TutorialHandlingSystem::StartFromMainScreen() {
    if (auto* mainScreen = engine::FindObjectOfType<MainScreenUIController>())
        mainScreen->HandleGameLoaded();
    DoneInitialization();
}

}  // namespace tovrin

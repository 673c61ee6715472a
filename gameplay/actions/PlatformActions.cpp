/*
 * Moves the level on from platform contacts: new columns, shifted level bounds, or the win at the
 * goal. The actions share no state and find the level objects at the time they run.
 * GoalPlatformAction builds on the inherited Handle and is the only one that waits.
 */
#include "gameplay/actions/PlatformActions.h"

#include "engine/core/Routine.h"
#include "frame/Singleton.h"
#include "gameplay/actions/GameplayLinksInternal.h"
#include "gameplay/level/LevelBounds.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/LevelTuning.h"

namespace tovrin {

engine::Routine SpawnPlatformAction::ExecuteAction(engine::Ref<engine::GameObject> /*other*/) {
    LevelManager* level = Singleton::GetInstance<LevelManager>();
    // The owner, not `other`, decides whether columns are due.
    const bool spawn = level && level->ShouldSpawnNextPlatformsWithObjectCollision(Owner.Get());
    if (spawn)
        level->SpawnNextItems();
    SetResult(spawn);
    co_return;
}

engine::Routine MoveCameraPositionAction::ExecuteAction(engine::Ref<engine::GameObject> other) {
    engine::GameObject* touched = other.Get();
    if (!touched || !touched->CompareTag("Platform"))
        co_return;
    const Platform* platform = touched->GetComponent<Platform>();
    if (platform && (platform->CanKillPlayer || platform->IsGoal()))
        co_return;
    if (LevelBounds* bounds = GameplayLinks::FindLevelBounds())
        bounds->MoveToPosition(touched->transform().position().x + LevelTuning::LevelItemSpacing());
}

engine::Routine GoalPlatformAction::ExecuteAction(engine::Ref<engine::GameObject> other) {
    const PlatformActionHandleResult handled = Handle(other.Get());
    if (!handled.IsHandled) {
        SetResult(false);
        co_return;
    }
    SetResult(other && GameplayLinks::OnPlayerWon(*other));
    // Completion comes before the wait, so it doesn't depend on this routine living through
    // WIN_SCREEN_DELAY.
    GameplayLinks::LevelComplete();
    co_await engine::WaitForSeconds{WIN_SCREEN_DELAY};
    GameplayLinks::UpdateCompleteLevelSkinProgress();
    GameplayLinks::SwitchToWinScreen();
    SetResult(true);
}

}  // namespace tovrin

/*
 * Ends a try by handing the bird in `other` to GameplayLinks for the death, the win screen or the
 * level completion. None of these actions waits.
 */
#include "gameplay/actions/OutcomeActions.h"

#include "gameplay/actions/GameplayLinksInternal.h"
#include "gameplay/level/DeathBounds.h"

namespace tovrin {

engine::Routine SetGameOverStateAction::ExecuteAction(engine::Ref<engine::GameObject> other) {
    engine::GameObject* player = other.Get();
    if (!GameplayLinks::IsPlayer(player)) {
        SetResult(false);
        co_return;
    }
    engine::Vector3 position = player->transform().position();
    if (const DeathBounds* bounds = OwnerComponent<DeathBounds>())
        position = engine::Vector3(bounds->GetDeathPosition(position));
    SetResult(GameplayLinks::OnPlayerDeath(*player, position));
}

engine::Routine SetWinStateAction::ExecuteAction(engine::Ref<engine::GameObject> other) {
    engine::GameObject* player = other.Get();
    // The bird is stopped before the screen is asked for. Without screens the result is false, yet
    // the bird stays stopped.
    const bool stopped = player && GameplayLinks::DisablePlayerInputAndPhysics(*player);
    SetResult(stopped && GameplayLinks::ShowGameWinScreen());
    co_return;
}

engine::Routine SetGameWonStateAction::ExecuteAction(engine::Ref<engine::GameObject> other) {
    engine::GameObject* player = other.Get();
    SetResult(player && GameplayLinks::OnPlayerWon(*player));
    // The screen and the completion follow even when OnPlayerWon gave false; only the result shows
    // the difference.
    GameplayLinks::ShowGameWinScreen();
    GameplayLinks::LevelComplete();
    GameplayLinks::UpdateCompleteLevelSkinProgress();
    co_return;
}

}  // namespace tovrin

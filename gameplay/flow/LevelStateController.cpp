#include "gameplay/flow/LevelStateController.h"

#include <algorithm>
#include <optional>

#include "engine/core/Engine.h"
#include "gameplay/flow/FlowLinksInternal.h"
#include "progress/levelprogress/LevelProgressListener.h"
#include "remote/config/levels/LevelDataHelper.h"
#include "remote/config/levels/WorldDataHelper.h"

namespace tovrin {
namespace {

/// The world of the attempt, or none (a world the tables cannot give counts as none).
std::optional<WorldDefinition> AttemptWorld() {
    const LevelProgressDataPtr& attempt = LevelProgressListener::Data();
    if (!attempt)
        return std::nullopt;
    return FlowLinks::FindWorld(attempt->WorldID());
}

/// The level of the engine's run and its two signals.
struct RunLevel {
    Level level;
    engine::Signal<Level&, bool> loaded;
    engine::Signal<Level&> completed;
};

RunLevel& Run() {
    return engine::CurrentExtension<RunLevel>();
}

}  // namespace

Level& LevelStateController::CurrentLevel() {
    return Run().level;
}

engine::Signal<Level&, bool>& LevelStateController::LevelLoaded() {
    return Run().loaded;
}

engine::Signal<Level&>& LevelStateController::LevelCompleted() {
    return Run().completed;
}

std::int32_t LevelStateController::CountablePlatformCount(const LevelDefinition& levelData) {
    const LevelItemGroup* platforms = levelData.FindGroup(LevelItemGroupName::PLATFORM);
    if (!platforms)
        return 0;
    return static_cast<std::int32_t>(
        std::count_if(platforms->LevelItems.begin(), platforms->LevelItems.end(),
                      [](const LevelItem& item) { return item.IsCountable; }));
}

Level& LevelStateController::OnLevelLoaded(LevelDefinition& levelData) {
    Level& level = CurrentLevel();
    const std::optional<WorldDefinition> world = AttemptWorld();
    LevelDataHelper::UpdateLevelOrder(&levelData, world ? &*world : nullptr);
    const LevelProgressDataPtr& attempt = LevelProgressListener::Data();
    if (attempt)
        attempt->SetLevelOrder(levelData.LevelOrder);
    if (!levelData.DidRevive)
        level.Reset();
    level.Init(levelData.LevelID, levelData.LevelOrder, CountablePlatformCount(levelData) - 1,
               levelData.IsEndless);
    if (attempt)
        level.UpdateLifeData(attempt->MaxLife(), attempt->RemainingLife());
    level.UpdateLevelColor(world ? world->WorldColor() : engine::Color::white());
    LevelLoaded().Emit(level, levelData.DidRevive);
    return level;
}

void LevelStateController::OnPlatformLanded(PlatformLandedState landingState, bool didRevive) {
    Level& level = CurrentLevel();
    if (landingState == PlatformLandedState::Failed || !level.IsValid() || didRevive)
        return;
    FlowLinks::AddLandingScore(landingState);
    level.UpdateScore();
    level.IncreasePlatformIndex();
}

void LevelStateController::OnPlatformPerfectLanded(PlatformLandedState landingState) {
    Level& level = CurrentLevel();
    if (landingState == PlatformLandedState::Failed || !level.IsValid())
        return;
    level.UpdateStarCount();
}

void LevelStateController::OnCoinCollected() {
    FlowLinks::AddCoinScore();
    CurrentLevel().UpdateScore();
}

void LevelStateController::OnLevelCompleted() {
    LevelCompleted().Emit(CurrentLevel());
}

}  // namespace tovrin

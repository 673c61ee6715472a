/*
 * Holds the one attempt of the current engine run and decides at each level load whether it goes
 * on or is replaced. The state lives in an engine extension, so these static methods share it
 * without a global. Apart from the two SetLevelProgress overloads, the methods only read or change
 * an existing attempt.
 */
#include "progress/levelprogress/LevelProgressListener.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "frame/ExceptionThrower.h"
#include "progress/levelprogress/ProgressContentSource.h"

namespace tovrin {
namespace {

/// The level attempt of the engine's run.
struct RunAttempt {
    LevelProgressDataPtr attempt;
};

LevelProgressDataPtr& Attempt() {
    return engine::CurrentExtension<RunAttempt>().attempt;
}

// An attempt with no lives left does not continue, so loading its level again starts a new one.
bool ContinuesAttempt(std::int32_t levelID) {
    const LevelProgressDataPtr& current = Attempt();
    return current && current->LevelID() == levelID && current->RemainingLife() > 0;
}

}  // namespace

const LevelProgressDataPtr& LevelProgressListener::Data() {
    return Attempt();
}

std::int32_t LevelProgressListener::CollectedStars() {
    return Attempt() ? Attempt()->CoinsCollected() : 0;
}

void LevelProgressListener::SetLevelProgress(std::int32_t levelId, std::int32_t levelOrder,
                                             std::int32_t starCollected, std::int32_t maxLife) {
    if (ContinuesAttempt(levelId))
        return;
    Attempt() = std::make_shared<LevelProgressData>(levelId, levelOrder, starCollected, maxLife);
}

bool LevelProgressListener::SetLevelProgress(const LevelProgressData& progressData,
                                             bool hardStart) {
    if (!hardStart && ContinuesAttempt(progressData.LevelID()))
        return false;
    ProgressContentSource::PrepareCharacters(progressData.MaxLife());
    // The new copy is complete before the assignment releases the old attempt.
    Attempt() =
        std::make_shared<LevelProgressData>(LevelProgressData::AttemptCopy(progressData, true));
    return true;
}

void LevelProgressListener::AddStarCollected(std::int32_t count) {
    if (!Attempt()) {
        ExceptionThrower::Throw(LVL_PROGRESS_LISTENER_DATA_NULL);
        // Needed for when Throw comes back without throwing; the line below would then dereference
        // null.
        return;
    }
    Attempt()->AddStars(count);
}

void LevelProgressListener::DecreaseLife() {
    if (Attempt())
        Attempt()->DecreaseLife();
}

void LevelProgressListener::UpdateLife(std::int32_t newLife) {
    // With max life 3, a newLife of 5 stores 3. Storing 0 makes the next load of this level start
    // afresh.
    if (Attempt())
        Attempt()->UpdateCurrentLifeValue(std::min(Attempt()->MaxLife(), newLife));
}

void LevelProgressListener::SetLevelDescription(std::string_view description) {
    if (Attempt())
        Attempt()->SetDescription(description);
}

}  // namespace tovrin

// LevelManager: loading levels from the tables and the saved progress, and completing them.

#include <algorithm>

#include "content/levels/BuiltInLevelDatabases.h"
#include "frame/ExceptionThrower.h"
#include "gameplay/flow/LevelLoadedEvent.h"
#include "gameplay/level/LevelManager.h"
#include "progress/levelprogress/LevelProgressListener.h"
#include "progress/levelprogress/LevelProgressManager.h"
#include "progress/rewards/RewardSystem.h"
#include "progress/user/UserManager.h"
#include "remote/config/levels/LevelConfigManager.h"

namespace tovrin {
namespace {

constexpr const char* ERROR_NO_DATABASES = "LevelManager: LevelDatabases is not set";
constexpr const char* ERROR_NO_ENDLESS_LEVEL = "LevelManager: no endless level in LevelDatabases";

}  // namespace

LevelProgressDataPtr LevelManager::SavedOrNewProgress(std::int32_t worldId, std::int32_t levelId) {
    if (LevelProgressDataPtr saved = LevelProgressManager::Level(worldId, levelId))
        return saved;
    // A level outside the saved progress (chosen by a tool, or before the progress loaded)
    // still plays; its record is not saved anywhere until it is completed.
    return std::make_shared<LevelProgressData>(worldId, levelId, 0, 0, 0);
}

void LevelManager::LoadCurrentDefaultLevel() {
    LevelData_ = LevelProgressManager::LastUnlockedLevel(/*unlockNextLevelIfAvailable=*/true);
    if (!LevelData_)  // the next level was unlocked just now
        LevelData_ = LevelProgressManager::LastUnlockedLevel(false);
    CurrentLevel_.reset();
    if (LevelData_)
        CurrentLevel_ = LevelConfigManager::GetLevel(LevelData_->LevelID());
    CompleteLevelLoadingWithCurrentLevel(false, false);
}

void LevelManager::LoadDefaultLevelWithId(std::int32_t worldId, std::int32_t levelId,
                                          bool hardStart, bool didRevive) {
    LevelData_ = SavedOrNewProgress(worldId, levelId);
    CurrentLevel_ = LevelConfigManager::GetLevel(levelId);
    CompleteLevelLoadingWithCurrentLevel(hardStart, didRevive);
}

void LevelManager::UpdateToNextLevel() {
    LevelProgressDataPtr next = LevelProgressManager::LastUnlockedLevel(false);
    if (!next)
        return;
    LevelData_ = std::move(next);
    CurrentLevel_ = LevelConfigManager::GetLevel(LevelData_->LevelID());
}

void LevelManager::LoadRandomPlatformLevel() {
    CurrentLevel_.reset();
    if (!LevelDatabases) {
        ExceptionThrower::Throw(ERROR_NO_DATABASES);
        return;
    }
    const LevelDefinition* endless = LevelDatabases->EndlessLevel();
    if (!endless) {
        ExceptionThrower::Throw(ERROR_NO_ENDLESS_LEVEL);
        return;
    }
    CurrentLevel_ = *endless;
    LevelProgressListener::SetLevelProgress(endless->LevelID, endless->LevelOrder, 0, 0);
    LevelData_ = LevelProgressListener::Data();
    SetupLayers();
    LevelLoadedEvent::NotifyObservers(*CurrentLevel_);
}

void LevelManager::CompleteLevelLoadingWithCurrentLevel(bool hardStart, bool didRevive) {
    if (!CurrentLevel_) {
        LoadRandomPlatformLevel();
        return;
    }
    CurrentLevel_->DidRevive = didRevive;
    std::int32_t life = CurrentLevel_->Life;
    if (RewardedLifeManager::HasExtraLife())
        life += RewardedLifeManager::TakeRewardedLife();
    if (!LevelData_)
        LevelData_ = SavedOrNewProgress(0, CurrentLevel_->LevelID);
    LevelData_->UpdateStarRequirements(CurrentLevel_->StarRequirements);
    LevelData_->UpdateMaxLifeValue(std::min(life, LevelProgressData::HIGHEST_MAXLIFE_VALUE));
    LevelData_->IncreaseReplayCount();
    SetupLayers();
    LevelProgressListener::SetLevelProgress(*LevelData_, hardStart);
    LevelLoadedEvent::NotifyObservers(*CurrentLevel_);
}

void LevelManager::CompleteCurrentLevel() {
    const LevelProgressDataPtr& attempt = LevelProgressListener::Data();
    if (attempt)
        attempt->CompleteLevel();
    // The stars are weighed against the saved record: the attempt copy starts with none, and
    // weighing against it would pay the stars of a replayed level again.
    LevelProgressData* saved = LevelData_ ? LevelData_.get() : attempt.get();
    if (!saved)
        return;
    saved->CompleteLevel();
    const std::int32_t added = saved->UpdateStarCollection();
    if (added > 0)
        UserManager::UpdateUserData([added](UserData& user) { user.IncreaseStars(added); });
    LevelProgressManager::UpdateLevelProgress(*saved);
}

}  // namespace tovrin

/*
 * Keeps the scores in memory and passes lasting changes to the user record. The loading methods
 * copy the record in once; after that the members are the working values, and a reset or a new
 * high score is written back. Level points are added per landing or coin, while
 * ScoreForLevelComplete() works out the landing points again from the session's counters.
 */
#include "gameplay/scoring/ScoreManager.h"

#include "gameplay/scoring/ScoreSessionInternal.h"
#include "progress/user/UserManager.h"
#include "remote/config/GameConfigValue.h"

namespace tovrin {

std::int32_t ScoreManager::NormalLandingScore() {
    return GameConfigValue::GetNormalLandingScore();
}

std::int32_t ScoreManager::PerfectLandingScore() {
    return GameConfigValue::GetPerfectLandingScore();
}

std::int32_t ScoreManager::CoinCollectScore() {
    return GameConfigValue::GetCoinCollectScore();
}

void ScoreManager::InitializeScores() {
    InitializeActiveScore();
    InitializeHighscore();
}

void ScoreManager::InitializeActiveScore() {
    // A second load would replace points added since the first with the record's value.
    if (IsActiveScoreInitialized_)
        return;
    const UserData* user = UserManager::Data();
    if (!user)
        return;  // tried again at the next level load
    ActiveScore_ = user->ActiveScore();
    IsActiveScoreInitialized_ = true;
}

void ScoreManager::InitializeHighscore() {
    if (IsHighscoreInitialized_)
        return;
    const UserData* user = UserManager::Data();
    if (!user)
        return;
    Highscore_ = user->Highscore();
    IsHighscoreInitialized_ = true;
}

void ScoreManager::IncreaseCurrentLevelScoreForLandingState(PlatformLandedState landingState) {
    switch (landingState) {
        case PlatformLandedState::Success:
            CurrentLevelScore_ += NormalLandingScore();
            break;
        case PlatformLandedState::Perfect:
            CurrentLevelScore_ += PerfectLandingScore();
            break;
        case PlatformLandedState::Failed:
            break;
    }
}

void ScoreManager::IncreaseCurrentLevelScoreForCoinCollected() {
    CurrentLevelScore_ += CoinCollectScore();
}

void ScoreManager::ResetActiveScore() {
    ActiveScore_ = 0;
    UserManager::UpdateAndSaveUserData([](UserData& user) { user.ResetActiveScore(); });
}

bool ScoreManager::TryHighscoreOverwrite() {
    // A tie is not a new high score: with both at 12, nothing is saved or raised.
    if (ActiveScore_ <= Highscore_)
        return false;
    Highscore_ = ActiveScore_;
    const std::int64_t highscore = Highscore_;
    UserManager::UpdateAndSaveUserData(
        [highscore](UserData& user) { user.SetHighscore(highscore); });
    // Raised after Highscore_ is set, so a listener that reads Highscore() gets the new value.
    HighscoreChanged.Emit(highscore);
    return true;
}

std::int64_t ScoreManager::ScoreForLandings(std::int32_t landingCount,
                                            std::int32_t perfectLandingCount) {
    // landingCount includes the perfect landings, so they are taken out of the normal share: at 1
    // and 2 points, 5 landings with 2 perfect give 1 * 3 + 2 * 2 = 7.
    return static_cast<std::int64_t>(NormalLandingScore()) * (landingCount - perfectLandingCount) +
           static_cast<std::int64_t>(PerfectLandingScore()) * perfectLandingCount;
}

std::int64_t ScoreManager::ScoreForLevelComplete() const {
    const ScoreSession::Counts counts = ScoreSession::Current();
    if (!counts.Running)
        return 0;
    return ScoreForLandings(counts.LandingCount, counts.PerfectLandingCount);
}

}  // namespace tovrin

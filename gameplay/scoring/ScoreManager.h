#pragma once
// ScoreManager: the running scores. Landings and coins add to the score of the level being
// played (CurrentLevelScore); a won level's landing score joins ActiveScore (the run of won
// levels since the last reset), and the high score is taken from ActiveScore when the player
// gives up with no life left. Point values come from the remote "GameConfig" table.
// Registered in the singleton map of the game scene.

#include <cstdint>

#include "engine/core/Signal.h"
#include "frame/BehaviorBase.h"
#include "gameplay/platforms/PlatformLandedState.h"

namespace tovrin {

class ScoreManager : public BehaviorBase {
  public:
    static constexpr const char* FullTypeName = "Tovrin.Gameplay.ScoreManager";

    /// Raised with the new high score when it is overwritten.
    engine::Signal<std::int64_t> HighscoreChanged;

    bool IsActiveScoreInitialized() const { return IsActiveScoreInitialized_; }
    bool IsHighscoreInitialized() const { return IsHighscoreInitialized_; }
    std::int64_t Highscore() const { return Highscore_; }
    std::int64_t ActiveScore() const { return ActiveScore_; }
    std::int64_t CurrentLevelScore() const { return CurrentLevelScore_; }
    std::int64_t TotalScore() const { return ActiveScore_ + CurrentLevelScore_; }

    /// Points per landing and per coin ("NormalLandingScore" 1, "PerfectLandingScore" 2,
    /// "CoinCollectScore" 1).
    static std::int32_t NormalLandingScore();
    static std::int32_t PerfectLandingScore();
    static std::int32_t CoinCollectScore();

    /// Loads the active score and the high score from the user record, each once.
    void InitializeScores();
    void InitializeActiveScore();
    void InitializeHighscore();

    /// Success adds NormalLandingScore, Perfect PerfectLandingScore, Failed nothing.
    void IncreaseCurrentLevelScoreForLandingState(PlatformLandedState landingState);
    void IncreaseCurrentLevelScoreForCoinCollected();
    void IncreaseActiveScore(std::int64_t amount) { ActiveScore_ += amount; }
    void ResetCurrentLevelScore() { CurrentLevelScore_ = 0; }
    /// Also sets the user record's active score to 0 and saves it.
    void ResetActiveScore();
    /// When ActiveScore exceeds Highscore: takes it, saves it in the user record and raises
    /// HighscoreChanged. Returns whether it did.
    bool TryHighscoreOverwrite();

    /// The landing score of the running session: normal points for its landings that were not
    /// perfect plus perfect points for its perfect ones (0 without a session). Coins do not
    /// count.
    std::int64_t ScoreForLevelComplete() const;
    /// The same from counts.
    static std::int64_t ScoreForLandings(std::int32_t landingCount,
                                         std::int32_t perfectLandingCount);

  private:
    bool IsActiveScoreInitialized_ = false;
    bool IsHighscoreInitialized_ = false;
    std::int64_t Highscore_ = 0;
    std::int64_t ActiveScore_ = 0;
    std::int64_t CurrentLevelScore_ = 0;
};

}  // namespace tovrin

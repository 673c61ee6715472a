#pragma once
// AutoplayResults: what the bot's levels came to, one record per level played, and the
// player's record at the end, in the shape of the run summary:
//   {"levels": [{"level": 2, "won": true, "remainingLives": 3, "landings": 9,
//                "perfectLandings": 9, "score": 90, "coinReward": 27, "stars": 3,
//                "frames": 786}, ...],
//    "user": {"coins": 77, "stars": 3, "completedLevels": 2, "highscore": 90}}

#include <cstdint>
#include <string>
#include <vector>

namespace tovrin::autoplay {

struct LevelResult {
    std::int32_t Level = 0;
    /// False for a level that could not be started (nothing else is set then).
    bool Started = true;
    bool Won = false;
    std::int32_t MaxLives = 0;
    std::int32_t RemainingLives = 0;
    std::int32_t Landings = 0;
    std::int32_t PerfectLandings = 0;
    std::int64_t Score = 0;
    std::int32_t CoinReward = 0;
    std::int32_t Stars = 0;
    /// Frames from the level's start to the win or game-over screen.
    std::int64_t Frames = 0;
    /// Lives lost on the way (deaths that cost no life, on the first level, do not count).
    std::int32_t LivesUsed() const { return MaxLives - RemainingLives; }
};

struct UserRecord {
    std::int64_t Coins = 0;
    std::int64_t Stars = 0;
    std::int64_t CompletedLevels = 0;
    std::int64_t Highscore = 0;
};

class AutoplayResults {
  public:
    void Add(const LevelResult& result) { levels_.push_back(result); }
    const std::vector<LevelResult>& levels() const { return levels_; }
    bool AllWon() const;

    /// The "levels" array of the summary.
    std::string LevelsJson() const;
    static std::string LevelJson(const LevelResult& result);
    /// The "user" object of the summary.
    static std::string UserJson(const UserRecord& user);
    /// The player's record as it stands (zeros without one).
    static UserRecord ReadUser();

  private:
    std::vector<LevelResult> levels_;
};

}  // namespace tovrin::autoplay

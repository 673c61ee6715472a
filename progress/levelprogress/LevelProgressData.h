#pragma once
// LevelProgressData: the saved progress of one unlocked level (best stars, completion, replay
// count, lives) and, as the attempt copy of LevelProgressListener, the state of the run in
// progress (lives left, coins collected). Saved levels are shared objects
// (LevelProgressDataPtr): the level being played keeps the saved object it came from, as the
// level manager changes its lives and star thresholds at load.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tovrin {

class LevelProgressData {
  public:
    /// No attempt has more lives than this.
    static constexpr std::int32_t HIGHEST_MAXLIFE_VALUE = 6;

    LevelProgressData() = default;
    /// A level of a world; no lives left yet (the attempt copy gets them).
    LevelProgressData(std::int32_t worldID, std::int32_t levelId, std::int32_t levelOrder,
                      std::int32_t starsCollected, std::int32_t maxLife);
    LevelProgressData(std::int32_t levelId, std::int32_t levelOrder, std::int32_t starsCollected);
    /// With full lives.
    LevelProgressData(std::int32_t levelId, std::int32_t levelOrder, std::int32_t starsCollected,
                      std::int32_t maxLife);
    /// With full lives and a description.
    LevelProgressData(std::int32_t levelId, std::int32_t worldID, std::int32_t life,
                      std::string description);
    /// The copy an attempt plays on: level and world id, max life, replay count, description
    /// and a fresh copy of the star thresholds; lives full when `fullHealth`, else copyFrom's
    /// lives left; stars, completion, order and coins at zero.
    static LevelProgressData AttemptCopy(const LevelProgressData& copyFrom, bool fullHealth);

    std::int32_t LevelID() const { return LevelID_; }
    std::int32_t WorldID() const { return WorldID_; }
    std::int32_t LevelOrder() const { return LevelOrder_; }
    void SetLevelOrder(std::int32_t order) { LevelOrder_ = order; }
    const std::string& LevelDescription() const { return LevelDescription_; }
    std::int32_t StarCollected() const { return StarsCollected_; }
    /// Completed, or earned at least one star (reading it then also sets the flag).
    bool IsCompleted();
    bool IsCompleted() const { return IsCompleted_ || StarsCollected_ > 0; }
    std::int32_t ReplayCount() const { return ReplayCount_; }
    std::int32_t MaxLife() const { return MaxLife_; }
    std::int32_t RemainingLife() const { return RemainingLife_; }
    std::int32_t CoinsCollected() const { return CoinsCollected_; }
    const std::vector<std::int32_t>& StarRequirements() const { return StarRequirements_; }
    /// The stars of the running session: how many thresholds its perfect-landing count
    /// reaches (the stored stars when there are no thresholds).
    std::int32_t UpdatedStarCollected() const;
    std::int32_t UpdatedStarCollected(std::int32_t perfectLandingCount) const;

    void CompleteLevel() { IsCompleted_ = true; }
    /// Stores the run's stars when higher; returns the stars added (0 when not higher).
    std::int32_t UpdateStarCollection();
    /// At most HIGHEST_MAXLIFE_VALUE (and not below 0).
    void UpdateMaxLifeValue(std::int32_t maxLife);
    void IncreaseReplayCount() { ++ReplayCount_; }
    void UpdateStarRequirements(std::vector<std::int32_t> requirements) {
        StarRequirements_ = std::move(requirements);
    }
    void UpdateCurrentLifeValue(std::int32_t life) { RemainingLife_ = life; }
    void SetDescription(std::string_view description) { LevelDescription_ = description; }
    /// Adds collected coin items to the attempt.
    void AddStars(std::int32_t count) { CoinsCollected_ += count; }
    /// One life less (never below 0).
    void DecreaseLife();

    /// Brings a record read from storage within the rules; returns the corrections made.
    std::vector<std::string> Sanitize();

    bool operator==(const LevelProgressData&) const = default;

    // The stored record, in stored order.
    std::int32_t LevelID_ = 0;
    std::int32_t WorldID_ = 0;
    std::int32_t LevelOrder_ = 0;
    std::string LevelDescription_;
    std::int32_t StarsCollected_ = 0;
    bool IsCompleted_ = false;
    std::int32_t ReplayCount_ = 0;
    std::int32_t MaxLife_ = 0;
    std::int32_t RemainingLife_ = 0;
    std::int32_t CoinsCollected_ = 0;
    std::vector<std::int32_t> StarRequirements_;
};

using LevelProgressDataPtr = std::shared_ptr<LevelProgressData>;

}  // namespace tovrin

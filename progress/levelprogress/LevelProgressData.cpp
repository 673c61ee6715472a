/*
 * Applies the rules for one level's progress: lives stay within bounds, stars come from the
 * session's perfect landings, and a stored record can be corrected. AttemptCopy turns a saved
 * level into the object a run plays on, so lives lost there do not touch the saved one. The fields
 * are public, so a value written straight into them meets these bounds only when Sanitize runs.
 */
#include "progress/levelprogress/LevelProgressData.h"

#include <algorithm>
#include <utility>

#include "progress/levelprogress/ProgressContentSource.h"

namespace tovrin {
namespace {

// Holds a max life within 0 to 6: 9 becomes 6 and -2 becomes 0.
std::int32_t BoundedLife(std::int32_t life) {
    return std::clamp(life, 0, LevelProgressData::HIGHEST_MAXLIFE_VALUE);
}

}  // namespace

// The world id comes first here, while the constructor with a description starts with the level
// id.
LevelProgressData::LevelProgressData(std::int32_t worldID, std::int32_t levelId,
                                     std::int32_t levelOrder, std::int32_t starsCollected,
                                     std::int32_t maxLife)
    : LevelID_(levelId),
      WorldID_(worldID),
      LevelOrder_(levelOrder),
      StarsCollected_(starsCollected),
      MaxLife_(BoundedLife(maxLife)) {}

LevelProgressData::LevelProgressData(std::int32_t levelId, std::int32_t levelOrder,
                                     std::int32_t starsCollected)
    : LevelID_(levelId), LevelOrder_(levelOrder), StarsCollected_(starsCollected) {}

// RemainingLife_ takes the already bounded MaxLife_. This relies on the class declaring MaxLife_
// first, since members are initialized in declaration order.
LevelProgressData::LevelProgressData(std::int32_t levelId, std::int32_t levelOrder,
                                     std::int32_t starsCollected, std::int32_t maxLife)
    : LevelID_(levelId),
      LevelOrder_(levelOrder),
      StarsCollected_(starsCollected),
      MaxLife_(BoundedLife(maxLife)),
      RemainingLife_(MaxLife_) {}

LevelProgressData::LevelProgressData(std::int32_t levelId, std::int32_t worldID, std::int32_t life,
                                     std::string description)
    : LevelID_(levelId),
      WorldID_(worldID),
      LevelDescription_(std::move(description)),
      MaxLife_(BoundedLife(life)),
      RemainingLife_(MaxLife_) {}

LevelProgressData LevelProgressData::AttemptCopy(const LevelProgressData& copyFrom,
                                                 bool fullHealth) {
    // Starts from a default object, so a field not copied below begins the attempt at its default.
    LevelProgressData copy;
    copy.LevelID_ = copyFrom.LevelID_;
    copy.WorldID_ = copyFrom.WorldID_;
    copy.MaxLife_ = copyFrom.MaxLife_;
    copy.ReplayCount_ = copyFrom.ReplayCount_;
    copy.LevelDescription_ = copyFrom.LevelDescription_;
    copy.StarRequirements_ = copyFrom.StarRequirements_;
    copy.RemainingLife_ = fullHealth ? copyFrom.MaxLife_ : copyFrom.RemainingLife_;
    return copy;
}

bool LevelProgressData::IsCompleted() {
    // Non-const objects pick this overload, so even a query through a LevelProgressDataPtr can set
    // the flag.
    if (StarsCollected_ > 0)
        IsCompleted_ = true;
    return IsCompleted_;
}

std::int32_t LevelProgressData::UpdatedStarCollected() const {
    return UpdatedStarCollected(ProgressContentSource::CurrentSessionPerfectLandingCount());
}

std::int32_t LevelProgressData::UpdatedStarCollected(std::int32_t perfectLandingCount) const {
    if (StarRequirements_.empty())
        return StarsCollected_;
    // Each threshold is tested by itself, so their order does not matter: with 2, 5 and 8, a count
    // of 6 gives two stars.
    return static_cast<std::int32_t>(std::count_if(
        StarRequirements_.begin(), StarRequirements_.end(),
        [perfectLandingCount](std::int32_t required) { return required <= perfectLandingCount; }));
}

std::int32_t LevelProgressData::UpdateStarCollection() {
    const std::int32_t stars = UpdatedStarCollected();
    // Stars never go down. With 1 stored and 3 reached, the call stores 3 and returns 2; repeating
    // it returns 0.
    if (stars <= StarsCollected_)
        return 0;
    const std::int32_t added = stars - StarsCollected_;
    StarsCollected_ = stars;
    return added;
}

void LevelProgressData::UpdateMaxLifeValue(std::int32_t maxLife) {
    MaxLife_ = BoundedLife(maxLife);
}

void LevelProgressData::DecreaseLife() {
    if (RemainingLife_ > 0)
        --RemainingLife_;
}

std::vector<std::string> LevelProgressData::Sanitize() {
    std::vector<std::string> fixes;
    const std::string name = "level " + std::to_string(LevelID_) + ": ";
    const auto atLeastZero = [&](std::int32_t& field, const char* field_name) {
        if (field < 0) {
            fixes.push_back(name + field_name + " " + std::to_string(field) + " set to 0");
            field = 0;
        }
    };
    atLeastZero(StarsCollected_, "_StarsCollected");
    atLeastZero(ReplayCount_, "_ReplayCount");
    atLeastZero(CoinsCollected_, "_CoinsCollected");
    // Max life is corrected before the lives left, because it is their upper bound below. A record
    // with max life 9 and 8 lives left ends at 6 and 6, with two corrections reported.
    if (MaxLife_ != BoundedLife(MaxLife_)) {
        fixes.push_back(name + "_MaxLife " + std::to_string(MaxLife_) + " set to " +
                        std::to_string(BoundedLife(MaxLife_)));
        MaxLife_ = BoundedLife(MaxLife_);
    }
    if (RemainingLife_ < 0 || RemainingLife_ > MaxLife_) {
        const std::int32_t fixed = std::clamp(RemainingLife_, 0, MaxLife_);
        fixes.push_back(name + "_RemainingLife " + std::to_string(RemainingLife_) + " set to " +
                        std::to_string(fixed));
        RemainingLife_ = fixed;
    }
    return fixes;
}

}  // namespace tovrin

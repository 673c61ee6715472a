#include "gameplay/flow/Level.h"

#include "frame/ExceptionThrower.h"
#include "progress/levelprogress/LevelProgressListener.h"

namespace tovrin {

void Level::Init(std::int32_t levelID, std::int32_t levelOrder, std::int32_t platformCount,
                 bool isEndless) {
    if (platformCount < 1 && !isEndless) {
        ExceptionThrower::Throw(ERROR_PLATFORM_COUNT);
        return;
    }
    LevelID = levelID;
    LevelOrder = levelOrder;
    PlatformCount = platformCount;
}

void Level::IncreasePlatformIndex() {
    ++CurrentPlatformIndex;
    PlatformIndexChanged.Emit(CurrentPlatformIndex);
}

void Level::UpdateLifeData(std::int32_t maxLife, std::int32_t remainingLife) {
    MaxLifeCount = maxLife;
    RemainingLifeCount = remainingLife;
}

void Level::UpdateStarCount() {
    const LevelProgressDataPtr& attempt = LevelProgressListener::Data();
    StarCount = attempt ? attempt->UpdatedStarCollected() : 0;
    StarCountChanged.Emit(StarCount);
}

std::int32_t Level::RequiredCoinForStar(std::int32_t starIndex) const {
    const LevelProgressDataPtr& attempt = LevelProgressListener::Data();
    if (!attempt || starIndex < 0)
        return 0;
    const auto& requirements = attempt->StarRequirements();
    return static_cast<std::size_t>(starIndex) < requirements.size()
               ? requirements[static_cast<std::size_t>(starIndex)]
               : 0;
}

void Level::Reset() {
    LevelID = INVALID_LEVEL_ID;
    LevelOrder = INVALID_LEVEL_ORDER;
    PlatformCount = INVALID_PLATFORM_COUNT;
    CurrentPlatformIndex = INVALID_PLATFORM_INDEX;
    StarCount = INVALID_STAR_COUNT;
    LevelCharacterCount = 3;
    MaxLifeCount = UNSET_MAX_LIFE_COUNT;
    RemainingLifeCount = UNSET_REMAINING_LIFE_COUNT;
    LevelColor = engine::Color::white();
}

}  // namespace tovrin

#include "gameplay/level/LevelItemPoolNames.h"

namespace tovrin {

std::string_view LevelItemPoolNames::StaticPlatform(bool canKillPlayer, std::string_view size) {
    if (canKillPlayer)
        return SPIKE;
    if (size == SMALL)
        return STATIC_SMALL;
    if (size == MEDIUM)
        return STATIC;
    return STATIC_LARGE;
}

std::optional<std::string_view> LevelItemPoolNames::MovingSpikePlatformNameWithDirection(
    MovementDirection direction) {
    switch (direction) {
        case MovementDirection::Horizontal:
            return MOVING_SPIKE_HORIZONTAL;
        case MovementDirection::Vectircal:
            return MOVING_SPIKE_VERTICAL;
        default:
            return std::nullopt;
    }
}

std::optional<std::string_view> LevelItemPoolNames::MovingPlatformPoolNameWithDirection(
    bool canKillPlayer, MovementDirection direction, std::string_view size) {
    if (canKillPlayer)
        return MovingSpikePlatformNameWithDirection(direction);
    switch (direction) {
        case MovementDirection::Horizontal:
            return size == SMALL   ? MOVING_HORIZONTAL_SMALL
                   : size == LARGE ? MOVING_HORIZONTAL_LARGE
                                   : MOVING_HORIZONTAL;
        case MovementDirection::Vectircal:
            return size == SMALL   ? MOVING_VERTICAL_SMALL
                   : size == LARGE ? MOVING_VERTICAL_LARGE
                                   : MOVING_VERTICAL;
        default:
            return std::nullopt;
    }
}

std::string_view LevelItemPoolNames::FallingPlatform(std::string_view size) {
    if (size == SMALL)
        return FALLING_SMALL;
    if (size == LARGE)
        return FALLING_LARGE;
    return FALLING;
}

std::optional<std::string_view> LevelItemPoolNames::PoolNameForLevelItem(const LevelItem& item) {
    switch (item.LevelItemType) {
        case LevelItemType::Platform:
            break;
        case LevelItemType::Space:
            return SPACE;
        case LevelItemType::Coin:
            return COIN;
        case LevelItemType::TutorialHand:
            return TUTORIAL_HAND;
        case LevelItemType::Random:
        default:
            return std::nullopt;
    }
    switch (item.PlatformType) {
        case PlatformType::Static:
            return StaticPlatform(item.CanKillPlayer, item.Size);
        case PlatformType::Moving:
            return MovingPlatformPoolNameWithDirection(item.CanKillPlayer, item.Direction,
                                                       item.Size);
        case PlatformType::Falling:
            return FallingPlatform(item.Size);
        case PlatformType::Goal:
            return GOAL;
        default:
            return std::nullopt;
    }
}

}  // namespace tovrin

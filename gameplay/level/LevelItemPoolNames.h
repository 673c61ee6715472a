#pragma once
// LevelItemPoolNames: the names of the object pools level construction spawns from, and the
// choice of pool for a level item. An item no template can place has no pool name (nullopt).
//
//   static platform: spike when it kills; "s" small, "m" medium, any other mark large
//   moving platform: spikes by direction (0 horizontal, 1 vertical); platforms by direction
//                    and size ("s" small, "l" large, any other mark medium)
//   falling platform: "s" small, "l" large, any other mark medium
//   goal, space, coin and tutorial hand: their own pools; random items and other kinds: none

#include <optional>
#include <string_view>

#include "content/LevelItem.h"
#include "content/MovementDirection.h"

namespace tovrin {

struct LevelItemPoolNames {
    static constexpr std::string_view SPACE = "space";
    static constexpr std::string_view STATIC = "static";
    static constexpr std::string_view STATIC_SMALL = "static_small";
    static constexpr std::string_view STATIC_LARGE = "static_large";
    static constexpr std::string_view GOAL = "goal";
    static constexpr std::string_view FALLING = "falling";
    static constexpr std::string_view FALLING_SMALL = "falling_small";
    static constexpr std::string_view FALLING_LARGE = "falling_large";
    static constexpr std::string_view SPIKE = "spike";
    static constexpr std::string_view MOVING_SPIKE_HORIZONTAL = "moving_spike_horizontal";
    static constexpr std::string_view MOVING_SPIKE_VERTICAL = "moving_spike_vertical";
    static constexpr std::string_view MOVING_HORIZONTAL = "moving_horizontal";
    static constexpr std::string_view MOVING_HORIZONTAL_SMALL = "moving_horizontal_small";
    static constexpr std::string_view MOVING_HORIZONTAL_LARGE = "moving_horizontal_large";
    static constexpr std::string_view MOVING_VERTICAL = "moving_vertical";
    static constexpr std::string_view MOVING_VERTICAL_SMALL = "moving_vertical_small";
    static constexpr std::string_view MOVING_VERTICAL_LARGE = "moving_vertical_large";
    static constexpr std::string_view COIN = "coin";
    static constexpr std::string_view TUTORIAL_HAND = "tutorial_hand";
    static constexpr std::string_view SMALL = "s";
    static constexpr std::string_view MEDIUM = "m";
    static constexpr std::string_view LARGE = "l";

    /// Every pool name above (the size marks excluded), for the scene that builds the pools.
    static constexpr std::string_view ALL[] = {
        SPACE,
        STATIC,
        STATIC_SMALL,
        STATIC_LARGE,
        GOAL,
        FALLING,
        FALLING_SMALL,
        FALLING_LARGE,
        SPIKE,
        MOVING_SPIKE_HORIZONTAL,
        MOVING_SPIKE_VERTICAL,
        MOVING_HORIZONTAL,
        MOVING_HORIZONTAL_SMALL,
        MOVING_HORIZONTAL_LARGE,
        MOVING_VERTICAL,
        MOVING_VERTICAL_SMALL,
        MOVING_VERTICAL_LARGE,
        COIN,
        TUTORIAL_HAND,
    };

    static std::optional<std::string_view> PoolNameForLevelItem(const LevelItem& item);
    static std::string_view StaticPlatform(bool canKillPlayer, std::string_view size);
    static std::optional<std::string_view> MovingPlatformPoolNameWithDirection(
        bool canKillPlayer, MovementDirection direction, std::string_view size);
    static std::string_view FallingPlatform(std::string_view size);
    static std::optional<std::string_view> MovingSpikePlatformNameWithDirection(
        MovementDirection direction);
};

}  // namespace tovrin

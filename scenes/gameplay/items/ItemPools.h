#pragma once
// The level items of the game scene: the pool system with one pool per LevelItemPoolNames
// name (each with its template), and the level manager with its platform, coin and accessory
// managers and the endless layout's pools. Both are registered in the singleton map.
//
// Endless layout: even slots draw a static (any size) or falling platform, odd slots a gap or
// a spike; heights are random in [-0.5, 0.5], so two landings never differ by more than 1 and
// every jump crosses one gap (8 units), as the level tables' layout rules require.

#include <string_view>

#include "frame/PoolSystem.h"
#include "gameplay/level/LevelManager.h"

namespace tovrin {

class ItemPools {
  public:
    static constexpr float ENDLESS_MIN_HEIGHT = -0.5f;
    static constexpr float ENDLESS_MAX_HEIGHT = 0.5f;

    ItemPools() = delete;

    /// Copies made up front for a pool: enough for a window of five slots.
    static int InitialCount(std::string_view poolName);
    /// The "LevelItemPools" object: a PoolSystem with every pool as a child.
    static PoolSystem& BuildPoolSystem();
    /// The "LevelManager" object with its managers set up for the pools above.
    static LevelManager& BuildLevelManager();
    /// Both, as the game scene needs them.
    static LevelManager& BuildLevelItems();
};

}  // namespace tovrin

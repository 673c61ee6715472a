#pragma once
// LevelItemPool: which pool an item manager spawns items of one type from.

#include <string>

#include "content/LevelItemType.h"
#include "engine/core/Ref.h"
#include "frame/Pool.h"

namespace tovrin {

struct LevelItemPool {
    tovrin::LevelItemType LevelItemType = tovrin::LevelItemType::Platform;
    std::string PoolName;
    bool RemoveExcessItems = true;
    /// Resolved by Init.
    engine::Ref<tovrin::Pool> Pool;

    /// Finds the pool by name in the current pool system; true when found.
    bool Init();
};

/// LevelItemSpawnResult: a value record kept for the level editor; the spawning code does not
/// use it.
struct LevelItemSpawnResult {
    bool ShouldSpawn = false;
    bool ShouldActivate = false;
    engine::Vector2 Position{};
    bool RemoveExcessItems = false;
};

}  // namespace tovrin

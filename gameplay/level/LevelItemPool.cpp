#include "gameplay/level/LevelItemPool.h"

#include "frame/PoolSystem.h"

namespace tovrin {

bool LevelItemPool::Init() {
    Pool = EagerPoolSystem::FindPool(PoolName);
    return static_cast<bool>(Pool);
}

}  // namespace tovrin

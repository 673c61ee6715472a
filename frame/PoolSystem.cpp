/*
 * Routes spawn and despawn requests by pool name to the matching pool, found by a linear scan. The
 * system fills its pools at most once, from Start or from an explicit CreatePools call, whichever
 * comes first. The static front looks the system up in the singleton map on each call.
 */
#include "frame/PoolSystem.h"

#include "frame/Singleton.h"

namespace tovrin {

void PoolSystem::Start() {
    if (CreatePoolsOnStart_)
        CreatePools();
}

void PoolSystem::CreatePools() {
    if (PoolsCreated_)
        return;
    for (const engine::Ref<Pool>& pool : Pools_) {
        if (pool)
            pool->CreatePool();
    }
    PoolsCreated_ = true;
}

Pool* PoolSystem::FindPool(std::string_view poolName) const {
    for (const engine::Ref<Pool>& pool : Pools_) {
        // Unset references are skipped; when two pools share a name, the later one is never
        // returned.
        if (pool && pool->Name() == poolName)
            return pool.Get();
    }
    return nullptr;
}

Poolable* PoolSystem::Spawn(std::string_view poolName) {
    Pool* pool = FindPool(poolName);
    return pool ? pool->Spawn() : nullptr;
}

Poolable* PoolSystem::Spawn(std::string_view poolName, engine::Vector2 position) {
    Pool* pool = FindPool(poolName);
    return pool ? pool->Spawn(position) : nullptr;
}

void PoolSystem::Despawn(std::string_view poolName, Poolable* poolable) {
    if (Pool* pool = FindPool(poolName))
        pool->Despawn(poolable);
}

PoolSystem* EagerPoolSystem::Current() {
    return Singleton::GetInstance<PoolSystem>();
}

Pool* EagerPoolSystem::FindPool(std::string_view poolName) {
    PoolSystem* system = Current();
    return system ? system->FindPool(poolName) : nullptr;
}

}  // namespace tovrin

#pragma once
// Poolable: the component on each pooled copy. It knows its pool and tells listeners when the
// copy is taken (spawned) or given back (despawned).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "frame/Callback.h"
#include "frame/SubscriberList.h"

namespace tovrin {

class Pool;
class Poolable;

/// An event list of callbacks that receive the Poolable (listeners are added and removed by
/// callback identity).
class PoolableEventHandler {
  public:
    using Listener = Callback<Poolable&>;
    void AddListener(const Listener& listener) { listeners_ = listeners_.Added(listener); }
    void RemoveListener(const Listener& listener) { listeners_ = listeners_.WithoutLast(listener); }
    void RemoveAllListeners() { listeners_ = {}; }
    void Invoke(Poolable& poolable) const { listeners_.Invoke(poolable); }
    size_t ListenerCount() const { return listeners_.Size(); }

  private:
    SubscriberList<Poolable&> listeners_;
};
using PoolableSpawnedEventHandler = PoolableEventHandler;
using PoolableDespawnedEventHandler = PoolableEventHandler;

class Poolable : public engine::Component {
  public:
    static constexpr const char* FullTypeName = "QuenloGames.PoolSystem.Poolable";

    void SetPool(Pool* pool) { Pool_ = pool; }
    Pool* GetPool() const { return Pool_.Get(); }
    /// Gives the copy back to its pool; a copy of no pool ignores the call.
    void Despawn();
    /// Invokes Spawned / Despawned with this copy.
    void OnSpawn() { Spawned_.Invoke(*this); }
    void OnDespawn() { Despawned_.Invoke(*this); }

    PoolableSpawnedEventHandler& Spawned() { return Spawned_; }
    PoolableDespawnedEventHandler& Despawned() { return Despawned_; }
    bool ActiveOnInitialize() const { return ActiveOnInitialize_; }
    bool ActivateGameObjectOnSpawn() const { return ActivateGameObjectOnSpawn_; }
    bool DeactivateGameObjectOnDespawn() const { return DeactivateGameObjectOnDespawn_; }

    /// Whether the copy waits in `pool`'s queue (kept by the pool).
    bool IsIdleIn(const Pool& pool) const { return idleIn_ == &pool; }

    PoolableSpawnedEventHandler Spawned_;
    PoolableDespawnedEventHandler Despawned_;
    bool ActiveOnInitialize_ = true;
    bool ActivateGameObjectOnSpawn_ = true;
    bool DeactivateGameObjectOnDespawn_ = true;

  private:
    friend class Pool;
    engine::Ref<Pool> Pool_;
    const Pool* idleIn_ = nullptr;
};

}  // namespace tovrin

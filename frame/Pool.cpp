/*
 * Moves copies between a waiting queue and the scene. A spawn takes from the front of the queue
 * and falls back to instantiating the template; a despawn appends to the back. A copy's idleIn_
 * mirrors its place in the queue, so both must change together, or a later despawn would be
 * ignored or would queue the copy twice.
 */
#include "frame/Pool.h"

#include "engine/core/GameObject.h"
#include "frame/QoDebug.h"

namespace tovrin {

void Poolable::Despawn() {
    if (Pool* pool = Pool_.Get())
        pool->Despawn(this);
}

void Pool::CreatePool() {
    // Copies dropped from the queue lose their mark first; a stale one would make Despawn ignore
    // them.
    for (const engine::Ref<Poolable>& idle : Entries_) {
        if (idle)
            idle->idleIn_ = nullptr;
    }
    Entries_.clear();
    if (!Poolable_.valid() || InitialCount_ < 1)
        return;
    for (int i = 0; i < InitialCount_; ++i) {
        Poolable* copy = CreatePoolable();
        if (!copy)
            return;
        copy->gameObject().SetActive(copy->ActiveOnInitialize());
        copy->idleIn_ = this;
        Entries_.emplace_back(copy);
    }
}

Poolable* Pool::CreatePoolable() {
    if (!Poolable_.valid())
        return nullptr;
    engine::GameObject& copy = engine::Instantiate(Poolable_);
    Poolable* poolable = copy.GetComponent<Poolable>();
    if (!poolable) {
        QoDebug::LogWarning("Pool", "template of pool \"" + Name_ + "\" has no Poolable");
        engine::Destroy(copy);
        return nullptr;
    }
    poolable->SetPool(this);
    return poolable;
}

Poolable* Pool::TakeIdle() {
    while (!Entries_.empty()) {
        engine::Ref<Poolable> next = Entries_.front();
        Entries_.pop_front();
        // A copy destroyed by someone else while it waited is skipped.
        if (Poolable* poolable = next.Get(); poolable && !poolable->IsDestroyPending()) {
            poolable->idleIn_ = nullptr;
            return poolable;
        }
    }
    return nullptr;
}

Poolable* Pool::Spawn(engine::Vector2 position) {
    Poolable* copy = TakeIdle();
    if (!copy)
        copy = CreatePoolable();
    if (!copy)
        return nullptr;
    copy->transform().SetPosition(engine::Vector3{position.x, position.y, 0.0f});
    if (copy->ActivateGameObjectOnSpawn())
        copy->gameObject().SetActive(true);
    // Listeners run last, when the copy is already placed and, if its flag asks for it, active.
    copy->OnSpawn();
    return copy;
}

void Pool::Despawn(Poolable* poolable) {
    if (!poolable || poolable->IsIdleIn(*this))
        return;
    if (poolable->DeactivateGameObjectOnDespawn())
        poolable->gameObject().SetActive(false);
    // Marked and queued before the listeners run, so a nested Despawn of the same copy returns
    // early.
    poolable->idleIn_ = this;
    Entries_.emplace_back(poolable);
    poolable->OnDespawn();
}

}  // namespace tovrin

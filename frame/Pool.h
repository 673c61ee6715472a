#pragma once
// Pool: a named pool of copies of one template. Copies made up front wait in a first-in
// first-out queue; Spawn takes the oldest idle copy (or makes a new one when the queue is
// empty: the pool grows without limit) and Despawn gives it back. Copies are never destroyed
// by the pool. Spawning and despawning create no scene objects except when the queue is empty.

#include <deque>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "frame/BehaviorBase.h"
#include "frame/Poolable.h"

namespace tovrin {

class Pool : public BehaviorBase {
  public:
    static constexpr const char* FullTypeName = "QuenloGames.PoolSystem.Pool";

    const std::string& Name() const { return Name_; }

    /// Makes InitialCount_ idle copies, active or not by their ActiveOnInitialize.
    void CreatePool();
    /// The oldest idle copy (or a new one) at the world origin; nullptr without a template.
    Poolable* Spawn() { return Spawn(engine::Vector2{0.0f, 0.0f}); }
    /// The same, placed at (x, y, 0) in world space.
    Poolable* Spawn(engine::Vector2 position);
    /// Gives a copy back: deactivated (when its flag says so), queued, despawn event. A copy
    /// already idle here is left alone.
    void Despawn(Poolable* poolable);
    /// A new copy of the template at the scene root, belonging to this pool; nullptr without
    /// a template (or when the template's root has no Poolable).
    Poolable* CreatePoolable();

    /// Idle copies waiting in the queue.
    size_t IdleCount() const { return Entries_.size(); }

    std::string Name_;
    /// The template; its root object carries the Poolable.
    engine::Template Poolable_;
    int InitialCount_ = 0;

  private:
    Poolable* TakeIdle();

    std::deque<engine::Ref<Poolable>> Entries_;
};

}  // namespace tovrin

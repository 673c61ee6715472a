#pragma once
// PoolSystem: the named pools of the game scene, registered in the singleton map;
// EagerPoolSystem is its static front. Unknown names and a missing system yield nothing.

#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "frame/BehaviorBase.h"
#include "frame/Pool.h"

namespace tovrin {

class PoolSystem : public BehaviorBase {
  public:
    static constexpr const char* FullTypeName = "QuenloGames.PoolSystem.PoolSystem";

    /// Creates the pools on the first frame when CreatePoolsOnStart_ is set.
    void Start() override;
    /// Creates every set pool once, in array order.
    void CreatePools();
    /// The first pool whose name equals `poolName`, or nullptr.
    Pool* FindPool(std::string_view poolName) const;
    Poolable* Spawn(std::string_view poolName);
    Poolable* Spawn(std::string_view poolName, engine::Vector2 position);
    void Despawn(std::string_view poolName, Poolable* poolable);

    bool PoolsCreated() const { return PoolsCreated_; }

    bool CreatePoolsOnStart_ = true;
    std::vector<engine::Ref<Pool>> Pools_;

  private:
    bool PoolsCreated_ = false;
};

class EagerPoolSystem {
  public:
    /// The registered PoolSystem, or nullptr.
    static PoolSystem* Current();
    static Pool* FindPool(std::string_view poolName);
};

}  // namespace tovrin

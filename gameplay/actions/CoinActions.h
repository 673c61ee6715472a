#pragma once
// Actions on coins.

#include "engine/core/Ref.h"
#include "frame/actions/ActionBase.h"
#include "gameplay/actions/ActionExecutables.h"
#include "gameplay/actions/CoinLevelItem.h"

namespace tovrin {

/// Adds the coin's StarReward to the level's collected coins and raises CoinItemCollectedEvent
/// with the coin; a coin the run took before does nothing. Result false without a coin item.
class CoinItemCollectedAction : public ActionBase {
  public:
    engine::Ref<CoinLevelItem> Item;
    engine::Routine ExecuteAction(engine::Ref<engine::GameObject> other) override;

  protected:
    void InitImpl() override;
};

/// The whole pickup of a coin item: optionally its coins ("CoinHitRewardAmount"), then its
/// sound, its return to the pool, the collected-coin count and the event, in this order. A
/// coin the run took before (put back by a restart's rebuilt window) only returns to its pool.
/// Result true.
class CoinItemHitAction : public ActionBase {
  public:
    bool IncreaseUserCoinOnHit = true;
    IncreaseUserCoinActionExecutable IncreaseUserCoin;
    PlayAudioActionExecutable PlayAudio;
    DespawnPoolableActionExecutable DespawnPoolable;
    AddCollectedStarActionExecutable AddCollectedStar;
    NotifyCoinItemCollectedEvent NotifyCoinItemCollected;

    engine::Routine ExecuteAction(engine::Ref<engine::GameObject> other) override;

  protected:
    /// Fills the unset references from the owner (its Poolable and CoinLevelItem).
    void InitImpl() override;
};

}  // namespace tovrin

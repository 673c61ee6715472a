#include "gameplay/actions/CoinActions.h"

#include "gameplay/actions/CoinItemCollectedEvent.h"
#include "gameplay/actions/GameplayLinksInternal.h"
#include "remote/config/RewardConfigValue.h"

namespace tovrin {

void CoinItemCollectedAction::InitImpl() {
    if (!Item)
        Item = OwnerComponent<CoinLevelItem>();
}

engine::Routine CoinItemCollectedAction::ExecuteAction(engine::Ref<engine::GameObject> /*other*/) {
    const CoinLevelItem* item = Item.Get();
    if (!item) {
        SetResult(false);
        co_return;
    }
    if (const engine::GameObject* owner = Owner.Get();
        owner && !GameplayLinks::CollectCoinOnce(*owner))
        co_return;
    GameplayLinks::AddStarCollected(item->StarReward);
    CoinItemCollectedEvent::NotifyObservers(Owner.Get(), item->StarReward);
}

void CoinItemHitAction::InitImpl() {
    if (!DespawnPoolable.Poolable)
        DespawnPoolable.Poolable = OwnerComponent<tovrin::Poolable>();
    CoinLevelItem* item = OwnerComponent<CoinLevelItem>();
    if (!AddCollectedStar.Item)
        AddCollectedStar.Item = item;
    if (!NotifyCoinItemCollected.Item)
        NotifyCoinItemCollected.Item = item;
}

engine::Routine CoinItemHitAction::ExecuteAction(engine::Ref<engine::GameObject> other) {
    engine::GameObject* owner = Owner.Get();
    if (owner && !GameplayLinks::CollectCoinOnce(*owner)) {
        // Taken before in this run: it only leaves, paying nothing again.
        DespawnPoolable.Execute(owner, other.Get());
        SetResult(true);
        co_return;
    }
    if (IncreaseUserCoinOnHit) {
        IncreaseUserCoin.Amount = RewardConfigValue::GetCoinHitRewardAmount();
        IncreaseUserCoin.Execute(owner, other.Get());
    }
    PlayAudio.Execute(owner, other.Get());
    DespawnPoolable.Execute(owner, other.Get());
    AddCollectedStar.Execute(owner, other.Get());
    NotifyCoinItemCollected.Execute(owner, other.Get());
    SetResult(true);
    co_return;
}

}  // namespace tovrin

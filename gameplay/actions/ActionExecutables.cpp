#include "gameplay/actions/ActionExecutables.h"

#include "gameplay/actions/CoinItemCollectedEvent.h"
#include "gameplay/actions/GameplayLinksInternal.h"

namespace tovrin {

bool IncreaseUserCoinActionExecutable::Execute(engine::GameObject* /*owner*/,
                                               engine::GameObject* /*other*/) {
    GameplayLinks::GiveCoins(Amount, RewardSource, WriteToDisk);
    return true;
}

bool AddCollectedStarActionExecutable::Execute(engine::GameObject* /*owner*/,
                                               engine::GameObject* /*other*/) {
    if (const CoinLevelItem* item = Item.Get())
        GameplayLinks::AddStarCollected(item->StarReward);
    return true;
}

bool DespawnPoolableActionExecutable::Execute(engine::GameObject* /*owner*/,
                                              engine::GameObject* /*other*/) {
    tovrin::Poolable* poolable = Poolable.Get();
    if (!poolable)
        return false;
    poolable->Despawn();
    return true;
}

bool PlayAudioActionExecutable::Execute(engine::GameObject* /*owner*/,
                                        engine::GameObject* /*other*/) {
    GameplayLinks::PlayAudio(UseAudioAsset ? AudioAsset : AudioName);
    return true;
}

bool NotifyCoinItemCollectedEvent::Execute(engine::GameObject* owner,
                                           engine::GameObject* /*other*/) {
    const CoinLevelItem* item = Item.Get();
    CoinItemCollectedEvent::NotifyObservers(owner, item ? item->StarReward : 0);
    return true;
}

}  // namespace tovrin

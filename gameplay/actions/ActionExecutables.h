#pragma once
// IActionExecutable: a small reusable step that actions compose (give coins, count a coin,
// give an object back to its pool, play a sound, announce a collected coin). Execute returns
// whether the step succeeded.

#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "frame/Pool.h"
#include "gameplay/actions/CoinLevelItem.h"

namespace tovrin {

class IActionExecutable {
  public:
    virtual ~IActionExecutable() = default;
    virtual bool Execute(engine::GameObject* owner, engine::GameObject* other) = 0;
};

/// Gives Amount coins through the reward manager.
class IncreaseUserCoinActionExecutable : public IActionExecutable {
  public:
    std::int32_t Amount = 1;
    std::string RewardSource = "game";
    bool WriteToDisk = false;
    bool Execute(engine::GameObject* owner, engine::GameObject* other) override;
};

/// Adds the coin's StarReward to the current level's collected coins.
class AddCollectedStarActionExecutable : public IActionExecutable {
  public:
    engine::Ref<CoinLevelItem> Item;
    bool Execute(engine::GameObject* owner, engine::GameObject* other) override;
};

/// Gives Poolable back to its pool; false without one.
class DespawnPoolableActionExecutable : public IActionExecutable {
  public:
    engine::Ref<tovrin::Poolable> Poolable;
    bool Execute(engine::GameObject* owner, engine::GameObject* other) override;
};

/// Plays AudioAsset (UseAudioAsset) or the sound named AudioName.
class PlayAudioActionExecutable : public IActionExecutable {
  public:
    bool UseAudioAsset = false;
    std::string AudioName;
    std::string AudioAsset;
    bool Execute(engine::GameObject* owner, engine::GameObject* other) override;
};

/// Raises CoinItemCollectedEvent with the owner and the coin's StarReward.
class NotifyCoinItemCollectedEvent : public IActionExecutable {
  public:
    engine::Ref<CoinLevelItem> Item;
    bool Execute(engine::GameObject* owner, engine::GameObject* other) override;
};

}  // namespace tovrin

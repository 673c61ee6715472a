#pragma once
// CoinItemCollectedEvent: a coin was collected (a coin item, or the bonus coin of a perfect
// landing). The gameplay manager adds the coin score and plays the coin animation from the
// sender's position.

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "frame/ObservingSystem.h"

namespace tovrin {

class CoinItemCollectedEvent : public ObservableBase<CoinItemCollectedEvent> {
  public:
    engine::Ref<engine::GameObject> Sender;
    std::int32_t StarReward = 0;

    void Dispose() override { Sender.Reset(); }

    using ObservableBase<CoinItemCollectedEvent>::NotifyObservers;
    /// Builds, notifies and disposes the event (also when an observer fails).
    static void NotifyObservers(engine::GameObject* sender, std::int32_t starReward) {
        CoinItemCollectedEvent event;
        event.Sender = sender;
        event.StarReward = starReward;
        NotifyAndDispose(event);
    }
};

}  // namespace tovrin

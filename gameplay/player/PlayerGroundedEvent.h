#pragma once
// PlayerGroundedEvent: raised whenever the bird lands (true) or takes off (false).

#include "frame/ObservingSystem.h"

namespace tovrin {

class PlayerGroundedEvent : public ObservableBase<PlayerGroundedEvent> {
  public:
    bool IsGrounded = false;

    using ObservableBase<PlayerGroundedEvent>::NotifyObservers;
    static void NotifyObservers(bool isGrounded) {
        PlayerGroundedEvent event;
        event.IsGrounded = isGrounded;
        ObservingSystem::NotifyObservers<PlayerGroundedEvent>(event);
    }
};

}  // namespace tovrin

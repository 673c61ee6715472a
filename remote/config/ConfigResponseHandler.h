#pragma once
// ConfigResponseHandler: while enabled, passes the configuration system's Updated on to every
// component of its own scene object that implements IConfigResponseHandler, in component
// order. Subscribes through EagerConfigSystem when enabled (nothing happens without a current
// ConfigSystem at that moment) and unsubscribes when disabled.
//
// It unsubscribes from the system it subscribed to, even when that system is no longer the
// registered one by then, and its callback holds only a weak handle to it: a handler
// destroyed while a notification is going out is skipped, never called.

#include "engine/core/Ref.h"
#include "frame/BehaviorBase.h"
#include "remote/config/ConfigSystem.h"

namespace tovrin {

class ConfigResponseHandler : public BehaviorBase {
  public:
    void OnEnable() override;
    void OnDisable() override;

    /// Calls OnConfigUpdated() on the handlers of this object (what Updated triggers).
    void NotifyHandlers();

    /// The system this handler is subscribed to, or nullptr.
    ConfigSystem* SubscribedSystem() const { return subscribedTo_.Get(); }

  private:
    ConfigSystem::UpdatedCallback Handler();

    engine::Ref<ConfigSystem> subscribedTo_;
};

}  // namespace tovrin

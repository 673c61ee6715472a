#include "remote/config/ConfigResponseHandler.h"

#include <vector>

#include "remote/config/EagerConfigSystem.h"
#include "remote/config/IConfigResponseHandler.h"

namespace tovrin {
namespace {

/// The operation half of the handler callback's identity.
constexpr int kNotifyHandlers = 1;

}  // namespace

ConfigSystem::UpdatedCallback ConfigResponseHandler::Handler() {
    return ConfigSystem::UpdatedCallback(this, kNotifyHandlers,
                                         [self = engine::Ref<ConfigResponseHandler>(this)] {
                                             if (ConfigResponseHandler* handler = self.Get())
                                                 handler->NotifyHandlers();
                                         });
}

void ConfigResponseHandler::OnEnable() {
    ConfigSystem* current = EagerConfigSystem::Current();
    if (!current)
        return;
    current->AddUpdatedListener(Handler());
    subscribedTo_ = current;
}

void ConfigResponseHandler::OnDisable() {
    if (ConfigSystem* system = subscribedTo_.Get())
        system->RemoveUpdatedListener(Handler());
    subscribedTo_.Reset();
}

void ConfigResponseHandler::NotifyHandlers() {
    // The components as they are now (one added by a handler waits for the next update),
    // held weakly: a handler may destroy another one of this object.
    std::vector<engine::Ref<engine::Component>> components;
    for (engine::Component* component : GetComponents<engine::Component>())
        components.emplace_back(component);
    for (const engine::Ref<engine::Component>& component : components) {
        if (auto* handler = dynamic_cast<IConfigResponseHandler*>(component.Get()))
            handler->OnConfigUpdated();
    }
}

}  // namespace tovrin

/*
 * Passes a touched pickup to the current PickupSystem, which books coin values on the user data
 * through a handler.
 */
#include "gameplay/actions/Pickup.h"

#include "frame/Singleton.h"
#include "progress/user/UserManager.h"

namespace tovrin {

void Pickup::OnTriggerEnter(engine::Collider& /*other*/) {
    if (!isActiveAndEnabled())
        return;
    // Looked up before the signal is raised, so without a system the PickedUp listeners hear
    // nothing either.
    PickupSystem* system = EagerPickupSystem::Current();
    if (!system)
        return;
    PickedUp.Emit(*this);
    system->PickUp(*this);
}

void CoinPickupHandlerInternal::Handle(const Pickup& pickup) {
    UserData_.IncreaseCoins(REWARD_SOURCE, pickup.PickupValue);
}

void PickupSystem::PickUp(const Pickup& pickup) {
    if (pickup.PickupType != PickupType::Coin)
        return;
    UserManager::UpdateUserData([&pickup](UserData& user) {
        // The handler keeps a reference to `user`, so it is made and dropped inside this callback.
        std::unique_ptr<PickupHandlerInternal> handler =
            std::make_unique<CoinPickupHandlerInternal>(user);
        handler->Handle(pickup);
    });
}

PickupSystem* EagerPickupSystem::Current() {
    return Singleton::GetInstance<PickupSystem>();
}

}  // namespace tovrin

#pragma once
// Pickup: a collectible with a trigger. On contact it is handed to the current PickupSystem,
// which acts on coin pickups only: their value goes to the player's coins (source
// "coin_pickup"). Other pickup types change nothing.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/physics/Collider.h"
#include "frame/BehaviorBase.h"

namespace tovrin {

class UserData;

enum class PickupType : std::int32_t { Custom = 0, Coin = 1 };

class Pickup : public engine::Component {
  public:
    std::string PickupName;
    tovrin::PickupType PickupType = tovrin::PickupType::Custom;
    std::int32_t PickupValue = 0;
    /// Scene-data hook, raised with the pickup when it is handed over.
    engine::Signal<Pickup&> PickedUp;

    void OnTriggerEnter(engine::Collider& other) override;
};

/// Disposable base of the per-type pickup handlers.
class PickupHandlerInternal {
  public:
    virtual ~PickupHandlerInternal() = default;
    virtual void Handle(const Pickup& pickup) = 0;
};

/// Adds a coin pickup's value to the player's coins.
class CoinPickupHandlerInternal : public PickupHandlerInternal {
  public:
    static constexpr const char* REWARD_SOURCE = "coin_pickup";
    explicit CoinPickupHandlerInternal(UserData& userData) : UserData_(userData) {}
    void Handle(const Pickup& pickup) override;

  private:
    UserData& UserData_;
};

class PickupSystem : public BehaviorBase {
  public:
    /// Acts on coin pickups only: their value goes to the loaded player record (nothing
    /// before it is loaded).
    void PickUp(const Pickup& pickup);
};

/// Static access to the current PickupSystem (the one in the singleton map).
class EagerPickupSystem {
  public:
    static PickupSystem* Current();
};

}  // namespace tovrin

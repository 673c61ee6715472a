#pragma once
// PlayerPositionTracker: where the bird is, for the systems that do not hold it (the goal's
// landing event, the landing shake). Found or created on first access (Current()); callers
// that only read use CurrentOrNull() and skip their step without one.

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "frame/SingletonBehaviorBase.h"

namespace tovrin {

class PlayerPositionTracker : public SingletonBehaviorBase<PlayerPositionTracker> {
  public:
    static constexpr const char* FullTypeName = "Tovrin.Gameplay.PlayerPositionTracker";

    /// The tracked bird's object, or nullptr.
    engine::GameObject* Player() const { return Player_.Get(); }
    void SetPlayer(engine::GameObject* player) { Player_ = player; }

    /// World position of the bird (zero without one).
    engine::Vector3 Position() const;
    float PositionX() const { return Position().x; }
    float PositionY() const { return Position().y; }

    /// Copies the bird's current height into ScreenShakeHelper::InitialBouncePositionY()
    /// (nothing without a bird).
    void SetInitialBouncePositionY();

  private:
    engine::Ref<engine::GameObject> Player_;
};

}  // namespace tovrin

#pragma once
// PlatformMovement: the back-and-forth sweep of a moving platform. Move() centres a sweep of
// MovementValue() on the platform's current position along its axis and plays it endlessly
// (there and back, linear, MovementSpeed() seconds per leg); StopMoving() ends it. Moving
// templates start and stop it through their pool object's spawned and despawned hooks
// (BindToPoolable).

#include "content/MovementDirection.h"
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace tovrin {

class Poolable;

class PlatformMovement : public engine::Component {
  public:
    static constexpr const char* FullTypeName = "Tovrin.Gameplay.PlatformMovement";

    MovementDirection Direction = MovementDirection::Horizontal;

    bool IsMoving() const { return IsMoving_; }
    /// Seconds per leg of the sweep (remote "MovingPlatformSpeed", default 1).
    float MovementSpeed() const;
    /// Length of the sweep along the axis; 0 for directions without an axis.
    float MovementValue() const;

    /// Starts the sweep; ignored while moving.
    void Move();
    /// Ends the sweep (kills every tween on the platform's transform); ignored when still.
    void StopMoving();

    /// Moves when `poolable` is spawned and stops when it is despawned.
    void BindToPoolable(Poolable& poolable);

    void OnDestroy() override { StopMoving(); }

  private:
    bool IsMoving_ = false;
};

}  // namespace tovrin

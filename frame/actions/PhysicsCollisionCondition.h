#pragma once
// PhysicsCollisionCondition: runs its actions when a solid collider of its object meets
// another body (enter, exit or stay, as EvenType_ says), with the other body's object.

#include "engine/physics/Collision.h"
#include "frame/actions/ConditionBase.h"

namespace tovrin {

class PhysicsCollisionCondition : public ConditionBase {
  public:
    static constexpr const char* FullTypeName = "QuenloGames.Conditions.PhysicsCollisionCondition";

    CollisionEventType EvenType_ = CollisionEventType::Enter;

    void OnCollisionEnter(engine::Collision& collision) override {
        OnContact(CollisionEventType::Enter, collision);
    }
    void OnCollisionExit(engine::Collision& collision) override {
        OnContact(CollisionEventType::Exit, collision);
    }
    void OnCollisionStay(engine::Collision& collision) override {
        OnContact(CollisionEventType::StayInside, collision);
    }

  private:
    void OnContact(CollisionEventType kind, engine::Collision& collision);
};

}  // namespace tovrin

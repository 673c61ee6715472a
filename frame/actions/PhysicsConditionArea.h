#pragma once
// PhysicsConditionArea: runs its actions when a collider enters, leaves or stays in its
// trigger area. Stay contacts are throttled to one chain per StayFrequency_ seconds of game
// time for the whole area (shared by all colliders inside it); the first one fires at once.

#include "engine/physics/Collider.h"
#include "frame/actions/ConditionBase.h"

namespace tovrin {

class PhysicsConditionArea : public ConditionBase {
  public:
    static constexpr const char* FullTypeName = "QuenloGames.Conditions.PhysicsConditionArea";

    ColliderEventType EventType_ = ColliderEventType::Enter;
    /// Seconds between two chains fired by stay contacts.
    float StayFrequency_ = 1.0f;

    float LastTimeTriggerStayCalled() const { return LastTimeTriggerStayCalled_; }

    void Start() override { LastTimeTriggerStayCalled_ = -StayFrequency_; }
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;

  private:
    float LastTimeTriggerStayCalled_ = 0.0f;
};

}  // namespace tovrin

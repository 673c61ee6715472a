#include "frame/actions/PhysicsConditionArea.h"

#include "engine/core/Time.h"

namespace tovrin {

void PhysicsConditionArea::OnTriggerEnter(engine::Collider& other) {
    if (EventType_ == ColliderEventType::Enter)
        ExecuteAllActions(&other.gameObject());
}

void PhysicsConditionArea::OnTriggerExit(engine::Collider& other) {
    if (EventType_ == ColliderEventType::Exit)
        ExecuteAllActions(&other.gameObject());
}

void PhysicsConditionArea::OnTriggerStay(engine::Collider& other) {
    if (EventType_ != ColliderEventType::StayInside)
        return;
    const float now = engine::Time::time();
    if (now < LastTimeTriggerStayCalled_ + StayFrequency_)
        return;
    LastTimeTriggerStayCalled_ = now;
    ExecuteAllActions(&other.gameObject());
}

}  // namespace tovrin

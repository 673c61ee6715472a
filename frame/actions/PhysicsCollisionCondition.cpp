#include "frame/actions/PhysicsCollisionCondition.h"

#include "engine/physics/Collider.h"

namespace tovrin {

void PhysicsCollisionCondition::OnContact(CollisionEventType kind, engine::Collision& collision) {
    if (kind == EvenType_)
        ExecuteAllActions(&collision.gameObject());
}

}  // namespace tovrin

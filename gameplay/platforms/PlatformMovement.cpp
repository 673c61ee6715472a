#include "gameplay/platforms/PlatformMovement.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "frame/Pool.h"
#include "gameplay/platforms/PlatformMovementHelperInternal.h"

namespace tovrin {

float PlatformMovement::MovementSpeed() const {
    return PlatformMovementHelper::Speed();
}

float PlatformMovement::MovementValue() const {
    switch (Direction) {
        case MovementDirection::Horizontal:
            return PlatformMovementHelper::HorizontalRange();
        case MovementDirection::Vectircal:
            return PlatformMovementHelper::VerticalRange();
        default:
            return 0.0f;
    }
}

void PlatformMovement::Move() {
    if (IsMoving_)
        return;
    const float range = MovementValue();
    const engine::Vector3 here = transform().position();
    engine::Vector3 start{0.0f, 0.0f, 0.0f};
    engine::Vector3 sweep{0.0f, 0.0f, 0.0f};
    if (Direction == MovementDirection::Horizontal) {
        start = {here.x - range * 0.5f, here.y, here.z};
        sweep = {range, 0.0f, 0.0f};
    } else if (Direction == MovementDirection::Vectircal) {
        start = {here.x, here.y - range * 0.5f, here.z};
        sweep = {0.0f, range, 0.0f};
    }
    transform().SetPosition(start);
    engine::Tweens::Move(transform(), start + sweep, MovementSpeed())
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Yoyo);
    IsMoving_ = true;
}

void PlatformMovement::StopMoving() {
    if (!IsMoving_)
        return;
    engine::Tweens::Kill(transform());
    IsMoving_ = false;
}

void PlatformMovement::BindToPoolable(Poolable& poolable) {
    poolable.Spawned().AddListener(
        Callback<Poolable&>(this, &PlatformMovement::Move, [this](Poolable&) { Move(); }));
    poolable.Despawned().AddListener(Callback<Poolable&>(this, &PlatformMovement::StopMoving,
                                                         [this](Poolable&) { StopMoving(); }));
}

}  // namespace tovrin

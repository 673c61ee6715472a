#pragma once
// DeathBounds: the zone around the level window where the bird dies (a trigger polygon, child
// of the level bounds). The game-over action on the same object kills a bird that touches it,
// at the point of the polygon closest to the bird.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/PolygonCollider2D.h"

namespace tovrin {

class DeathBounds : public engine::Component {
  public:
    engine::Ref<engine::PolygonCollider2D> BodyCollider;

    /// Becomes a child of `parent`, keeping its local placement.
    void Init(engine::Transform& parent);
    /// The polygon's offset becomes (0, offset).
    void SetVerticalOffset(float offset);
    /// The point of the polygon closest to `origin` (`origin` itself inside it, or without a
    /// polygon).
    engine::Vector2 GetDeathPosition(engine::Vector2 origin) const;

    void Awake() override;
};

}  // namespace tovrin

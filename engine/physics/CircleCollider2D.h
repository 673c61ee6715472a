#pragma once
// CircleCollider2D: a circle of `radius` around `offset`, in the object's local space. A scaled
// Transform scales the radius by the larger of |scale.x| and |scale.y| (it stays a circle).

#include "engine/physics/Collider.h"

namespace engine {

struct CircleCollider2DDef {
    float radius = 0.5f;
    Vector2 offset{};
    bool isTrigger = false;
    PhysicsMaterial2D material{};
};

class CircleCollider2D final : public Collider {
  public:
    explicit CircleCollider2D(const CircleCollider2DDef& def = {})
        : Collider({def.offset, def.isTrigger, def.material}), radius_(def.radius) {}

    float radius() const { return radius_; }
    /// Negative values count as 0 (no shape).
    void SetRadius(float radius);

  protected:
    std::vector<ColliderShape> LocalShapes() const override;

  private:
    float radius_;
};

}  // namespace engine

#pragma once
// BoxCollider2D: a rectangle of `size` centred on `offset`, in the object's local space.

#include "engine/physics/Collider.h"

namespace engine {

struct BoxCollider2DDef {
    /// Width and height in world units before the Transform's scale. A side near 0 gives no
    /// shape (nothing collides with it), but still gives bounds.
    Vector2 size{1.0f, 1.0f};
    Vector2 offset{};
    bool isTrigger = false;
    PhysicsMaterial2D material{};
};

class BoxCollider2D final : public Collider {
  public:
    explicit BoxCollider2D(const BoxCollider2DDef& def = {})
        : Collider({def.offset, def.isTrigger, def.material}), size_(def.size) {}

    Vector2 size() const { return size_; }
    void SetSize(Vector2 size);

  protected:
    std::vector<ColliderShape> LocalShapes() const override;

  private:
    Vector2 size_;
};

}  // namespace engine

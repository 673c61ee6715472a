#pragma once
// BoxCollider2D: a rectangle of `size` centred on `offset`, in the object's local space.

#include "engine/physics/Collider.h"

namespace engine {

struct BoxCollider2DDef : ColliderDef {
    /// Width and height in world units before the Transform's scale. Sides under 0.01 give no
    /// shape (nothing to collide with), but still give bounds.
    Vector2 size{1.0f, 1.0f};
};

class BoxCollider2D final : public Collider {
  public:
    explicit BoxCollider2D(const BoxCollider2DDef& def = {}) : Collider(def), size_(def.size) {}

    Vector2 size() const { return size_; }
    void SetSize(Vector2 size);

  protected:
    std::vector<ColliderShape> LocalShapes() const override;

  private:
    Vector2 size_;
};

}  // namespace engine

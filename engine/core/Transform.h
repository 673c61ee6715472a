#pragma once
// The position, rotation and scale of a GameObject and its place in the hierarchy.
// Units: world units; rotation is about z in degrees, counter-clockwise. A child's world
// values combine its local values with its parent's (scale, then rotate, then translate).
// Every GameObject has exactly one Transform (gameObject.transform()); it is not a Component.

#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

class Transform {
  public:
    explicit Transform(GameObject& owner) : gameObject_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *gameObject_; }

    // Local values (relative to the parent; world values for a root).
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 position) { localPosition_ = position; }
    /// Rotation about z in degrees.
    float localRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) { localRotation_ = degrees; }
    /// (0, 0, localRotation()).
    Vector3 localEulerAngles() const { return {0.0f, 0.0f, localRotation_}; }
    /// Only z is used; the engine is 2D.
    void SetLocalEulerAngles(Vector3 euler) { localRotation_ = euler.z; }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale) { localScale_ = scale; }

    // World values.
    Vector3 position() const;
    void SetPosition(Vector3 position);
    /// World rotation about z in degrees (sum of the chain's rotations).
    float rotation() const;
    void SetRotation(float degrees);
    Vector3 eulerAngles() const { return {0.0f, 0.0f, rotation()}; }
    void SetEulerAngles(Vector3 euler) { SetRotation(euler.z); }
    /// World scale as the product of the chain's local scales (exact without rotations
    /// between non-uniform scales, which the game does not use).
    Vector3 lossyScale() const;

    /// Moves by `delta`, in world space (default) or in local axes of this transform.
    void Translate(Vector3 delta, bool worldSpace = true);
    /// Adds `degrees` to the local rotation.
    void Rotate(float degrees) { localRotation_ += degrees; }
    /// This transform's x and y axes in world space (unit vectors).
    Vector3 right() const;
    Vector3 up() const;

    /// Local point of this transform → world point, and back.
    Vector3 TransformPoint(Vector3 localPoint) const;
    Vector3 InverseTransformPoint(Vector3 worldPoint) const;
    /// Local direction → world direction (rotation only), and back.
    Vector3 TransformDirection(Vector3 localDirection) const;
    Vector3 InverseTransformDirection(Vector3 worldDirection) const;

    // Hierarchy.
    /// The parent's transform, nullptr for a root object.
    Transform* parent() const;
    /// Re-parents (nullptr: becomes a root of its current scene). With worldPositionStays the
    /// world position, rotation and scale are kept; otherwise the local values are kept.
    /// The child moves into the parent's scene. Refused (logged, nothing changes) when the new
    /// parent is this object or one of its descendants, or either object is destroyed.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    void SetParent(Transform& parent, bool worldPositionStays = true) {
        SetParent(&parent, worldPositionStays);
    }
    int childCount() const;
    /// The child at `index` (0-based, sibling order); throws std::out_of_range.
    Transform& GetChild(int index) const;
    std::vector<Transform*> children() const;
    /// A descendant by name or by path "Child/Grandchild" (direct children first); nullptr.
    Transform* Find(std::string_view nameOrPath) const;
    Transform& root() const;
    /// True for this transform itself and for its descendants of `ancestor`.
    bool IsChildOf(const Transform& ancestor) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

  private:
    GameObject* gameObject_;
    Vector3 localPosition_{};
    float localRotation_ = 0.0f;
    Vector3 localScale_{1.0f, 1.0f, 1.0f};
};

}  // namespace engine

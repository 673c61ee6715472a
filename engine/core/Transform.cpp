/*
 * Computes world values on demand by walking up the parent chain, and edits the object tree. Only
 * local values are stored, so moving a parent moves its descendants without any update to them.
 * Setters for world values convert through the parent's inverse. Hierarchy calls work on the
 * owning lists of children or scene roots, where an object's place is its sibling index.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/EngineInternal.h"

namespace engine {
namespace {

// Counter-clockwise for positive degrees: (1, 0) turned by 90 becomes (0, 1). The zero case
// returns the input exactly and skips the trigonometry.
Vector3 RotateZ(Vector3 v, float degrees) {
    if (degrees == 0.0f)
        return v;
    const float r = degrees * Mathf::Deg2Rad;
    const float c = std::cos(r);
    const float s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// The fallback stands in when the divisor is zero or nearly so, which keeps infinities and NaN
// from a collapsed scale out of the transforms.
float SafeDivide(float value, float by, float fallback) {
    return std::fabs(by) > 1e-12f ? value / by : fallback;
}

}  // namespace

Transform* Transform::parent() const {
    GameObject* p = GameObjectAccess::parent(*gameObject_);
    return p ? &p->transform() : nullptr;
}

Vector3 Transform::TransformPoint(Vector3 localPoint) const {
    // Scale, rotation and offset must be applied in this order. With scale 2, rotation 90 and
    // position (5, 0), the point (1, 0) becomes (2, 0), then (0, 2), then (5, 2), which the parent
    // then maps in the same way.
    Vector3 scaled = Vector3::Scale(localPoint, localScale_);
    Vector3 inParent = RotateZ(scaled, localRotation_) + localPosition_;
    const Transform* p = parent();
    return p ? p->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const {
    const Transform* p = parent();
    // Undoes TransformPoint from the outermost ancestor inwards, so the parent's inverse comes
    // first. With the same numbers, (5, 2) becomes (0, 2), then (2, 0), then (1, 0). An axis with
    // zero scale cannot be inverted and gives 0.
    Vector3 inParent = p ? p->InverseTransformPoint(worldPoint) : worldPoint;
    Vector3 unrotated = RotateZ(inParent - localPosition_, -localRotation_);
    return {SafeDivide(unrotated.x, localScale_.x, 0.0f),
            SafeDivide(unrotated.y, localScale_.y, 0.0f),
            SafeDivide(unrotated.z, localScale_.z, 0.0f)};
}

Vector3 Transform::TransformDirection(Vector3 localDirection) const {
    return RotateZ(localDirection, rotation());
}

Vector3 Transform::InverseTransformDirection(Vector3 worldDirection) const {
    return RotateZ(worldDirection, -rotation());
}

Vector3 Transform::position() const {
    const Transform* p = parent();
    // The local position is already in the parent's space, so this object's own rotation and scale
    // play no part.
    return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 position) {
    const Transform* p = parent();
    localPosition_ = p ? p->InverseTransformPoint(position) : position;
}

float Transform::rotation() const {
    const Transform* p = parent();
    return localRotation_ + (p ? p->rotation() : 0.0f);
}

void Transform::SetRotation(float degrees) {
    const Transform* p = parent();
    // Under a parent rotated by 30, asking for 90 stores 60. Angles are not wrapped to a single
    // turn.
    localRotation_ = degrees - (p ? p->rotation() : 0.0f);
}

Vector3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p ? Vector3::Scale(p->lossyScale(), localScale_) : localScale_;
}

void Transform::Translate(Vector3 delta, bool worldSpace) {
    // A local delta is rotated into world space but not scaled, so its length is in world units
    // even under a scaled parent.
    SetPosition(position() + (worldSpace ? delta : TransformDirection(delta)));
}

Vector3 Transform::right() const {
    return TransformDirection(Vector3::right());
}
Vector3 Transform::up() const {
    return TransformDirection(Vector3::up());
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject& self = *gameObject_;
    if (!self.IsAlive() || GameObjectAccess::destroyed(self) ||
        (newParent && (!newParent->gameObject_->IsAlive() ||
                       GameObjectAccess::destroyed(*newParent->gameObject_)))) {
        Log::Error("SetParent: '" + self.name() + "' or its new parent is destroyed");
        return;
    }
    // IsChildOf also returns true for the object itself, so this one test covers both
    // self-parenting and cycles.
    if (newParent && newParent->IsChildOf(*this)) {
        Log::Error("SetParent: '" + self.name() + "' cannot be a child of itself or of '" +
                   newParent->gameObject_->name() + "', its descendant");
        return;
    }
    // Setting the same parent again leaves the sibling order as it is.
    if (newParent == parent())
        return;
    // Read before detaching, because these values depend on the old parent chain.
    const Vector3 worldPosition = position();
    const float worldRotation = rotation();
    const Vector3 worldScale = lossyScale();

    // Ownership passes to this local pointer until one of the branches below hands it to the new
    // list.
    std::unique_ptr<GameObject> owned = detail::DetachFromOwner(self);
    if (!owned)
        return;
    if (newParent) {
        GameObject& p = *newParent->gameObject_;
        // The back pointer and the owning list must change together, since parent() reads one and
        // child lookups read the other.
        GameObjectAccess::parent(self) = &p;
        GameObjectAccess::children(p).push_back(std::move(owned));
        detail::SetSceneOfTree(self, GameObjectAccess::scene(p));
    } else {
        SceneAccess::roots(*GameObjectAccess::scene(self)).push_back(std::move(owned));
    }
    if (worldPositionStays) {
        // The parent chain is now the new one, so the saved world values are converted against it.
        const Transform* p = parent();
        localPosition_ = p ? p->InverseTransformPoint(worldPosition) : worldPosition;
        localRotation_ = worldRotation - (p ? p->rotation() : 0.0f);
        const Vector3 parentScale = p ? p->lossyScale() : Vector3::one();
        // A world scale of 2 under a parent scale of 4 gives a local 0.5. Where the parent's scale
        // is about zero, the old local value stays.
        localScale_ = {SafeDivide(worldScale.x, parentScale.x, localScale_.x),
                       SafeDivide(worldScale.y, parentScale.y, localScale_.y),
                       SafeDivide(worldScale.z, parentScale.z, localScale_.z)};
    }
    // Runs last, when owner, scene and local values are settled.
    detail::RefreshHierarchy(self);
}

int Transform::childCount() const {
    return static_cast<int>(GameObjectAccess::children(*gameObject_).size());
}

Transform& Transform::GetChild(int index) const {
    auto& kids = GameObjectAccess::children(*gameObject_);
    if (index < 0 || index >= static_cast<int>(kids.size())) {
        throw std::out_of_range("Transform::GetChild: index " + std::to_string(index) +
                                " out of range on '" + gameObject_->name() + "'");
    }
    return kids[static_cast<std::size_t>(index)]->transform();
}

std::vector<Transform*> Transform::children() const {
    std::vector<Transform*> out;
    // The result is a separate list, so a caller can re-parent children while looping over it.
    for (auto& k : GameObjectAccess::children(*gameObject_)) out.push_back(&k->transform());
    return out;
}

Transform* Transform::Find(std::string_view nameOrPath) const {
    const auto slash = nameOrPath.find('/');
    // Without a slash, substr takes the whole string, and the name is compared with direct
    // children only.
    const std::string_view first = nameOrPath.substr(0, slash);
    for (auto& k : GameObjectAccess::children(*gameObject_)) {
        if (k->name() != first)
            continue;
        if (slash == std::string_view::npos)
            return &k->transform();
        // Siblings may share a name: for "A/B", if the first A has no B, the search goes on to the
        // next A.
        if (Transform* t = k->transform().Find(nameOrPath.substr(slash + 1)))
            return t;
    }
    return nullptr;
}

Transform& Transform::root() const {
    const Transform* t = this;
    while (const Transform* p = t->parent()) t = p;
    return const_cast<Transform&>(*t);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent()) {
        if (t == &ancestor)
            return true;
    }
    return false;
}

namespace {
// Gives the list that owns the object: its parent's children, or the scene's roots when it has no
// parent.
std::vector<std::unique_ptr<GameObject>>& SiblingList(GameObject& o) {
    GameObject* p = GameObjectAccess::parent(o);
    return p ? GameObjectAccess::children(*p) : SceneAccess::roots(*GameObjectAccess::scene(o));
}
}  // namespace

int Transform::GetSiblingIndex() const {
    auto& list = SiblingList(*gameObject_);
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == gameObject_)
            return static_cast<int>(i);
    }
    return -1;
}

void Transform::SetSiblingIndex(int index) {
    auto& list = SiblingList(*gameObject_);
    const int current = GetSiblingIndex();
    if (current < 0)
        return;
    auto owned = std::move(list[static_cast<std::size_t>(current)]);
    // The move left a null slot, which is erased before the clamp, so the index refers to the list
    // without this object. In [A, B, C], moving A to 1 inserts it into [B, C] and gives [B, A, C].
    list.erase(list.begin() + current);
    const int at = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + at, std::move(owned));
}

void Transform::SetAsLastSibling() {
    // The full size is one too many once the object is taken out, and the clamp reduces it to the
    // end.
    SetSiblingIndex(static_cast<int>(SiblingList(*gameObject_).size()));
}

}  // namespace engine

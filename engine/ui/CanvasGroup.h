#pragma once
// CanvasGroup: shared switches of an element and everything below it. The group's alpha
// multiplies the drawn alpha; a group that is not interactable makes every selectable below it
// refuse input; a group that does not block raycasts lets pointer input pass through its
// graphics (to what lies behind). Groups nest: the effects of all enclosing groups combine,
// up to and including the first group that ignores its parent groups.

#include <algorithm>

#include "engine/core/Component.h"

namespace engine {

struct CanvasGroupDef {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

class CanvasGroup : public Component {
  public:
    CanvasGroup() = default;
    explicit CanvasGroup(const CanvasGroupDef& def);

    float alpha() const { return alpha_; }
    /// Clamped to 0..1.
    void SetAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.0f, 1.0f); }
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool value) { ignoreParentGroups_ = value; }

    /// The product of the alphas of the enabled groups at and above `object`.
    static float EffectiveAlpha(const GameObject& object);
    /// False when an enabled group at or above `object` is not interactable.
    static bool AllowsInteraction(const GameObject& object);
    /// False when an enabled group at or above `object` does not block raycasts.
    static bool AllowsRaycasts(const GameObject& object);

  private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine

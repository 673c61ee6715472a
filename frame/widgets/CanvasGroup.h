#pragma once
// CanvasGroup: the shared alpha and input switches of a group of widgets (drawing belongs to
// the renderer). Alpha stays within [0, 1].

#include <algorithm>

#include "engine/core/Component.h"

namespace tovrin {

class CanvasGroup : public engine::Component {
  public:
    float alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.0f, 1.0f); }
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }

  private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

}  // namespace tovrin

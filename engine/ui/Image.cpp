#include "engine/ui/Image.h"

#include <algorithm>

namespace engine {

Image::Image(const ImageDef& def)
    : sprite_(def.sprite),
      type_(def.type),
      fillMethod_(def.fillMethod),
      fillOrigin_(def.fillOrigin),
      fillClockwise_(def.fillClockwise),
      preserveAspect_(def.preserveAspect) {
    SetColor(def.color);
    SetRaycastTarget(def.raycastTarget);
    SetFillAmount(def.fillAmount);
}

void Image::SetFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

}  // namespace engine

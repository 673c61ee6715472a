#pragma once
// PreviewPlatform: the platform shown under the bird on the main screen.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace tovrin {

class PreviewPlatform : public engine::Component {
  public:
    void SetActive(bool isActive) { gameObject().SetActive(isActive); }
};

}  // namespace tovrin

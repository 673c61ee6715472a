#pragma once
// SetPlatformIndex: stores its Index as the custom data "IDX" of the object's EntityIdentity
// on its first frame (for tools that read an entity's slot from its identity).

#include <cstdint>

#include "engine/core/Component.h"

namespace tovrin {

class SetPlatformIndex : public engine::Component {
  public:
    std::int32_t Index = 0;

    void Start() override;
};

}  // namespace tovrin

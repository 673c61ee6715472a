#pragma once
// PlatformRandomValueManager: the random heights, x scales and pools of the endless layout,
// drawn from the engine's seeded random stream.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "frame/Pool.h"

namespace tovrin {

class PlatformRandomValueManager : public engine::Component {
  public:
    float MaxRandomYPosition = 0.0f;
    float MinRandomYPosition = 0.0f;
    bool ShouldUseRandomScale = false;
    float MaxRandomXScale = 1.0f;
    float MinRandomXScale = 1.0f;

    /// Uniform in [min, max] when max > min, else 0.
    float RandomYPosition() const;
    /// Uniform in [min, max] when max > min, else 1.
    float RandomXScale() const;
    /// A uniformly chosen pool of the list; nullptr for an empty list.
    static Pool* GetRandomPoolFromList(const std::vector<engine::Ref<Pool>>& list);
};

}  // namespace tovrin

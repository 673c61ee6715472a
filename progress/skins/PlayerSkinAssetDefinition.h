#pragma once
// PlayerSkinAssetDefinition: one skin of the "SKIN_ASSETS" asset manager. Its content is the
// skin's template (an engine::Template, direct or from the asset catalogue); the fields below
// describe how it is shown and unlocked in the customize screen.

#include <cstdint>
#include <string>

#include "frame/AssetDefinition.h"

namespace tovrin {

class PlayerSkinAssetDefinition : public AssetDefinition {
  public:
    /// Catalogue key of the skin's preview picture.
    std::string PreviewSpriteAssetReference_;
    std::int32_t Cost = 0;
    std::string UnlockCondition;
    std::int32_t UnlockProgress = 0;
    std::int32_t UnlockRequiredProgress = 1;

    bool IsUnlocked() const { return UnlockProgress >= UnlockRequiredProgress; }
};

}  // namespace tovrin

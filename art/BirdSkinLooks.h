#pragma once
// The looks of the bird's skins: the painted palette (SpriteIds::kBirdSkins) each shipped skin
// wears and the tint drawn over it. Skins "1" robin (the default), "2" canary, "3" parrot and
// "4" owl wear the palettes of the same ids; "5" phoenix wears the canary's palette tinted red.

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace tovrin {

struct BirdSkinInfo {
    std::string SkinID;
    std::string Name;
    /// The painted palette the skin's sprites come from.
    std::string Palette;
    engine::Color Tint = engine::Color::white();
};

/// Every skin the game ships, in customize-screen order.
const std::vector<BirdSkinInfo>& ShippedBirdSkins();

}  // namespace tovrin

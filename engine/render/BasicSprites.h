#pragma once
// The engine's own sprites: plain shapes a game tints and stretches (a backdrop, a dot, a
// dimmer), painted in code, and the UI materials UiRenderer knows by id. A game registers the
// sprites into its library along with its own art.

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/SpriteLibrary.h"

namespace engine::BasicSprites {

/// 8×8 opaque white square (tint it; stretch it with the Sliced draw mode).
inline constexpr std::string_view kWhite = "engine/white";
/// 64×64 white disc with a soft edge.
inline constexpr std::string_view kCircle = "engine/circle";

// Materials the UI renderer knows (Image::SetMaterial); other ids draw as the default.
/// The sprite in grey tones (a locked or waiting item).
inline constexpr std::string_view kMaterialGrayscale = "material/grayscale";

/// Registers (or replaces) kWhite and kCircle; returns the ids registered, in order.
std::vector<std::string> Register(SpriteLibrary& library);

}  // namespace engine::BasicSprites

#pragma once
// Internal to engine/render. Texture marks: what the renderer's caches note on the SDL
// textures they make, kept in the texture's user data (no allocation, freed with the texture).
// A serial tells a texture apart from a later one made at the same address (caches keyed by
// texture stay correct when a sprite is uploaded again), and the opaque flag says every pixel
// has full alpha, so a copy at full tint alpha may skip blending.

#include <cstdint>

struct SDL_Texture;

namespace engine {

/// Gives `texture` a fresh serial and records whether all its pixels are opaque.
void MarkTexture(SDL_Texture* texture, bool opaque);
/// The texture's serial; 0 for a texture nobody marked.
std::uint64_t TextureSerial(SDL_Texture* texture);
/// Whether the texture was marked as opaque in every pixel.
bool IsOpaqueTexture(SDL_Texture* texture);

}  // namespace engine

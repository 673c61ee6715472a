#pragma once
// SpriteMesh: splits a sprite drawn into a rectangle into axis-aligned pieces with their
// texture coordinates: one piece (simple), up to nine (sliced: the border keeps its size, the
// middle stretches) or a grid of whole and cut tiles (tiled: a border stays along the edges,
// the middle repeats). Shared by the world's sprite
// renderers and the UI's images. Coordinates: any 2D space with y up.

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/SpriteLibrary.h"

namespace engine {

enum class MeshMode { Simple = 0, Sliced = 1, Tiled = 2 };

/// One piece: its rectangle and the part of the sprite it shows (fractions of the sprite,
/// x from the left, y from the bottom).
struct MeshPiece {
    Vector2 min;
    Vector2 max;
    Vector2 spriteMin;
    Vector2 spriteMax;
};

struct MeshRequest {
    MeshMode mode = MeshMode::Simple;
    Vector2 min;  ///< the rectangle's lower-left corner
    Vector2 max;  ///< and its upper-right corner
    /// Sprite pixels to rectangle units (for borders and tiles).
    float unitsPerPixel = 0.01f;
    bool flipX = false;
    bool flipY = false;
};

/// Appends the pieces of `sprite` in `request` to `out`.
void BuildSpriteMesh(const SpriteInfo& sprite, const MeshRequest& request,
                     std::vector<MeshPiece>& out);

/// Texture coordinate (v = 0 at the top row) of a sprite fraction.
inline Vector2 SpriteFractionToUv(Vector2 fraction) {
    return {fraction.x, 1.0f - fraction.y};
}

}  // namespace engine

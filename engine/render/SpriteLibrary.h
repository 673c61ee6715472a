#pragma once
// SpriteLibrary: the sprites of a game, registered by id. A sprite is a rectangle of pixels
// with a pivot, pixels per unit (its world size is pixels / pixelsPerUnit) and a nine-slice
// border; its pixels come either from a painter function run in code or from a PNG file
// (SDL2_image, no video device needed). The library holds state only: pixels are made on
// first request and kept; the renderer turns them into textures of its own.
//
//   SpriteLibrary::Global().Register({.id = "ui/panel", .width = 96, .height = 96,
//                                     .border = {32, 32, 32, 32}, .paint = PaintPanel});
//   const SpriteInfo* info = SpriteLibrary::Global().Find("ui/panel");

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/PixelBuffer.h"

namespace engine {

/// Edge widths in pixels that a sliced draw keeps unscaled (left, bottom, right, top).
struct SpriteBorder {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    constexpr bool operator==(const SpriteBorder&) const = default;
};

/// Paints a sprite into `target`, already sized width × height and transparent.
using SpritePainter = std::function<void(PixelBuffer& target)>;

struct SpriteDef {
    std::string id{};
    /// Pixel size of the painted image; ignored for a file (the file's size is used).
    int width = 0;
    int height = 0;
    float pixelsPerUnit = 100.0f;
    /// Pivot in pixels from the bottom-left corner; negative values: the centre.
    Vector2 pivot{-1.0f, -1.0f};
    SpriteBorder border{};
    /// Exactly one of these: a painter, or a PNG path (relative paths are read under the
    /// assets folder).
    SpritePainter paint{};
    std::string path{};
};

/// A registered sprite as callers see it.
struct SpriteInfo {
    std::string id;
    int width = 0;
    int height = 0;
    float pixelsPerUnit = 100.0f;
    /// Pixels from the bottom-left corner.
    Vector2 pivot{};
    SpriteBorder border{};
    /// Bumped whenever the sprite is registered again under the same id (textures refresh).
    std::uint64_t version = 0;

    /// World size at scale 1: pixels / pixelsPerUnit.
    Vector2 worldSize() const;
    /// Pivot as a 0..1 fraction of the rectangle.
    Vector2 normalizedPivot() const;
};

class SpriteLibrary {
  public:
    SpriteLibrary();
    ~SpriteLibrary();
    SpriteLibrary(const SpriteLibrary&) = delete;
    SpriteLibrary& operator=(const SpriteLibrary&) = delete;

    /// The live Engine's library, which the renderer and SpriteRenderer::bounds() read; it
    /// goes with the Engine. It starts empty: the game registers its sprites into it while it
    /// sets up its engine; registering costs nothing until a sprite's pixels are asked for.
    static SpriteLibrary& Global();

    /// Adds or replaces a sprite. False (and an error line) for an empty id, a painter sprite
    /// without a positive size, or neither / both of painter and path. A file sprite reads its
    /// file here to learn its size; an unreadable file is refused.
    bool Register(const SpriteDef& def);
    bool Contains(std::string_view id) const;
    /// nullptr for an unknown id. Valid until the sprite is registered again or removed.
    const SpriteInfo* Find(std::string_view id) const;
    /// The sprite's pixels, painted or loaded on first use; nullptr for an unknown id.
    const PixelBuffer* Pixels(std::string_view id);
    void Remove(std::string_view id);
    void Clear();
    /// Registered ids, sorted.
    std::vector<std::string> ids() const;

  private:
    struct Entry;
    std::map<std::string, std::unique_ptr<Entry>, std::less<>> entries_;
    std::uint64_t nextVersion_ = 1;
};

}  // namespace engine

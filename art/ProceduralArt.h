#pragma once
// ProceduralArt: every picture of the game, painted in code (nothing is downloaded or shipped
// as a binary). RegisterAll puts the sprites named in SpriteIds.h into a SpriteLibrary; each
// painter is deterministic, so the same build paints the same pixels every time. Pixels are
// painted lazily, on the first draw of each sprite.

#include <string>
#include <vector>

#include "engine/render/PixelBuffer.h"
#include "engine/render/SpriteLibrary.h"

namespace tovrin {

class ProceduralArt {
  public:
    /// Registers (or replaces) every sprite of SpriteIds.h, with the engine's basic sprites the
    /// game draws; returns how many.
    static int RegisterAll(engine::SpriteLibrary& library);
    /// Every id RegisterAll registers, in registration order.
    static std::vector<std::string> AllIds();

    /// A contact sheet of the given sprites (each scaled down to fit a `cell`-pixel square) on
    /// a checkerboard, `columns` per row; for looking the art over.
    static engine::PixelBuffer PaintSheet(engine::SpriteLibrary& library,
                                          const std::vector<std::string>& ids, int cell = 160,
                                          int columns = 8);
};

}  // namespace tovrin

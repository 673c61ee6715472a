#pragma once
// PNG files of pixel buffers (SDL2_image; no video device needed). Writes go to a temporary
// file that is renamed over the target, so a crash leaves the old file or the new one.

#include <string>

#include "engine/render/PixelBuffer.h"

namespace engine {

class ImageFile {
  public:
    /// Writes `pixels` as an RGBA PNG; false (and an error line) on failure or an empty buffer.
    static bool SavePNG(const PixelBuffer& pixels, const std::string& path);
    /// The image at `path` as RGBA; an empty buffer when it cannot be read.
    static PixelBuffer Load(const std::string& path);
};

}  // namespace engine

#pragma once
// Internal to engine/render: copies between SDL surfaces and PixelBuffers.

#include <SDL.h>

#include "engine/render/PixelBuffer.h"

namespace engine {

/// Any surface format to straight-alpha RGBA.
PixelBuffer SurfaceToPixels(SDL_Surface& surface);
/// A new RGBA32 surface with the buffer's pixels (caller frees); nullptr on failure.
SDL_Surface* PixelsToSurface(const PixelBuffer& pixels);

}  // namespace engine

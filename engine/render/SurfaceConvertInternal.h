#pragma once
// Internal to engine/render: copies between SDL surfaces and PixelBuffers.

#include <SDL.h>

#include "engine/render/PixelBuffer.h"

namespace engine {

/// The pixel format of every render target and sprite or text texture: SDL's software
/// renderer blends and copies between equal formats on its fast paths, and SDL_ttf renders
/// in this format. (Copies between two formats take SDL's slow per-pixel converter.)
inline constexpr Uint32 kRenderPixelFormat = SDL_PIXELFORMAT_ARGB8888;

/// Any surface format to straight-alpha RGBA.
PixelBuffer SurfaceToPixels(SDL_Surface& surface);
/// A new RGBA32 surface with the buffer's pixels (caller frees); nullptr on failure.
SDL_Surface* PixelsToSurface(const PixelBuffer& pixels);

}  // namespace engine

/*
 * Copies pixels between SDL surfaces and PixelBuffers one row at a time, because a surface row may
 * end in padding (its pitch can exceed width × 4) while the buffer's rows follow each other
 * without gaps.
 */
#include "engine/render/SurfaceConvertInternal.h"

#include <cstring>

namespace engine {

PixelBuffer SurfaceToPixels(SDL_Surface& surface) {
    // Converting first lets the loop count on four bytes a pixel in R, G, B, A order, whatever
    // came in. The converted copy belongs to this function and is freed below; if it cannot be
    // made, the result is a default-constructed buffer.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba)
        return {};
    PixelBuffer pixels(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        std::memcpy(
            &pixels.pixels()[static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->w)], row,
            static_cast<std::size_t>(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return pixels;
}

SDL_Surface* PixelsToSurface(const PixelBuffer& pixels) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, pixels.width(), pixels.height(), 32,
                                                          SDL_PIXELFORMAT_RGBA32);
    if (!surface)
        return nullptr;
    SDL_LockSurface(surface);
    for (int y = 0; y < pixels.height(); ++y) {
        auto* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
        std::memcpy(
            row,
            &pixels
                 .pixels()[static_cast<std::size_t>(y) * static_cast<std::size_t>(pixels.width())],
            static_cast<std::size_t>(pixels.width()) * 4);
    }
    SDL_UnlockSurface(surface);
    return surface;
}

}  // namespace engine

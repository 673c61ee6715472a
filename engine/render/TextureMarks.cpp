#include "engine/render/TextureMarksInternal.h"

#include <SDL.h>

namespace engine {

namespace {
std::uint64_t g_lastSerial = 0;  // the main thread makes every texture

/// The user data value: serial in the upper bits, the opaque flag in the lowest.
std::uintptr_t Mark(SDL_Texture* texture) {
    return texture ? reinterpret_cast<std::uintptr_t>(SDL_GetTextureUserData(texture)) : 0;
}
}  // namespace

void MarkTexture(SDL_Texture* texture, bool opaque) {
    if (!texture)
        return;
    const std::uintptr_t value =
        (static_cast<std::uintptr_t>(++g_lastSerial) << 1) | (opaque ? 1u : 0u);
    SDL_SetTextureUserData(texture, reinterpret_cast<void*>(value));
}

std::uint64_t TextureSerial(SDL_Texture* texture) {
    return static_cast<std::uint64_t>(Mark(texture) >> 1);
}

bool IsOpaqueTexture(SDL_Texture* texture) {
    return (Mark(texture) & 1u) != 0;
}

}  // namespace engine

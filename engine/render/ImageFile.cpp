#include "engine/render/ImageFile.h"

#include <SDL_image.h>

#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/render/SurfaceConvertInternal.h"

namespace engine {

bool ImageFile::SavePNG(const PixelBuffer& pixels, const std::string& path) {
    if (pixels.empty()) {
        Log::Error("Render> nothing to save to '" + path + "'");
        return false;
    }
    SDL_Surface* surface = PixelsToSurface(pixels);
    if (!surface) {
        Log::Error(std::string("Render> cannot make a surface: ") + SDL_GetError());
        return false;
    }
    const std::string temporary = path + ".tmp";
    const bool written = IMG_SavePNG(surface, temporary.c_str()) == 0;
    SDL_FreeSurface(surface);
    std::error_code error;
    if (written)
        std::filesystem::rename(temporary, path, error);
    if (!written || error) {
        Log::Error("Render> cannot write the image '" + path +
                   "': " + (written ? error.message() : std::string(IMG_GetError())));
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

PixelBuffer ImageFile::Load(const std::string& path) {
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (!surface)
        return {};
    PixelBuffer pixels = SurfaceToPixels(*surface);
    SDL_FreeSurface(surface);
    return pixels;
}

}  // namespace engine

#include "engine/render/RenderTarget.h"

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "engine/render/ImageFile.h"
#include "engine/render/SurfaceConvertInternal.h"

namespace engine {

RenderTarget::RenderTarget(SDL_Renderer* renderer, int width, int height)
    : renderer_(renderer), width_(width), height_(height) {
    // The screen is the engine's; a target made before its engine tells it when attached.
    if (Engine::CurrentOrNull())
        Screen::SetResolution(width, height);
}

RenderTarget::~RenderTarget() {
    DestroyRenderer();
}

void RenderTarget::DestroyRenderer() {
    if (renderer_)
        SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
}

PixelBuffer RenderTarget::ReadPixels() const {
    PixelBuffer pixels(width_, height_);
    SDL_Rect area{0, 0, width_, height_};
    if (SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_RGBA32, pixels.pixels().data(),
                             width_ * 4) != 0) {
        Log::Error(std::string("Render> cannot read the frame: ") + SDL_GetError());
        return {};
    }
    return pixels;
}

bool RenderTarget::SaveScreenshotPNG(const std::string& path) const {
    PixelBuffer pixels = ReadPixels();
    // A frame is opaque; the clear colour's alpha must not leak into the file.
    for (Rgba8& p : pixels.pixels()) p.a = 255;
    return !pixels.empty() && ImageFile::SavePNG(pixels, path);
}

// --- OffscreenTarget ---

std::unique_ptr<OffscreenTarget> OffscreenTarget::Create(int width, int height) {
    if (width < 1 || height < 1) {
        Log::Error("Render> an offscreen target needs a positive size");
        return nullptr;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kRenderPixelFormat);
    if (!surface) {
        Log::Error(std::string("Render> cannot make the offscreen surface: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        Log::Error(std::string("Render> cannot make the software renderer: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    return std::unique_ptr<OffscreenTarget>(new OffscreenTarget(surface, renderer, width, height));
}

OffscreenTarget::OffscreenTarget(SDL_Surface* surface, SDL_Renderer* renderer, int width,
                                 int height)
    : RenderTarget(renderer, width, height), surface_(surface) {}

OffscreenTarget::~OffscreenTarget() {
    DestroyRenderer();
    SDL_FreeSurface(surface_);
}

// --- Window ---

std::unique_ptr<Window> Window::Open(const WindowDef& def, std::string& error) {
    const bool ownsVideo = SDL_WasInit(SDL_INIT_VIDEO) == 0;
    if (ownsVideo && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    auto fail = [&](std::string reason) -> std::unique_ptr<Window> {
        error = std::move(reason);
        if (ownsVideo)
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    };
    const int width = def.width > 0 ? def.width : kDefaultWidth;
    const int height = def.height > 0 ? def.height : kDefaultHeight;
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | (def.resizable ? Uint32{SDL_WINDOW_RESIZABLE} : 0u);
    SDL_Window* window =
        SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         def.windowWidth > 0 ? def.windowWidth : width,
                         def.windowHeight > 0 ? def.windowHeight : height, flags);
    if (!window)
        return fail(SDL_GetError());
    Uint32 rendererFlags = def.software ? Uint32{SDL_RENDERER_SOFTWARE} : 0u;
    if (def.vsync)
        rendererFlags |= SDL_RENDERER_PRESENTVSYNC;
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, rendererFlags | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer)
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        SDL_DestroyWindow(window);
        return fail(SDL_GetError());
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Texture* frame =
        SDL_CreateTexture(renderer, kRenderPixelFormat, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!frame) {
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        return fail(SDL_GetError());
    }
    // The frame replaces what is in the window: a plain copy, no blending over the bars' black.
    SDL_SetTextureBlendMode(frame, SDL_BLENDMODE_NONE);
    SDL_RenderSetLogicalSize(renderer, width, height);
    SDL_SetRenderTarget(renderer, frame);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    return std::unique_ptr<Window>(new Window(window, renderer, frame, width, height, ownsVideo));
}

Window::Window(SDL_Window* window, SDL_Renderer* renderer, SDL_Texture* frame, int width,
               int height, bool ownsVideo)
    : RenderTarget(renderer, width, height),
      window_(window),
      frame_(frame),
      ownsVideo_(ownsVideo) {}

bool Window::IsShowing() const {
    if (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN))
        return false;
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return w > 0 && h > 0;
}

Window::~Window() {
    SDL_DestroyTexture(frame_);
    DestroyRenderer();
    SDL_DestroyWindow(window_);
    if (ownsVideo_)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Present() {
    if (!IsShowing())
        return;
    SDL_Renderer* r = renderer();
    SDL_SetRenderTarget(r, nullptr);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    SDL_RenderCopy(r, frame_, nullptr, nullptr);
    SDL_RenderPresent(r);
    SDL_SetRenderTarget(r, frame_);
}

}  // namespace engine

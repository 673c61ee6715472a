#pragma once
// RenderTarget: where the Renderer draws, an SDL renderer with a fixed logical size (the
// game's portrait 540 × 960 by default). Two kinds:
//   OffscreenTarget  an RGBA surface with SDL's software renderer: needs no display and no
//                    video subsystem; headless screenshots and pixel tests use it.
//   Window           a resizable desktop window. Frames are drawn into a texture of the
//                    logical size and scaled to fit the window with bars (letterboxed) when
//                    shown, so screenshots have the logical size whatever the window's size.
//                    Mouse positions in SDL events come in logical pixels. Resizing or
//                    minimising the window changes only how the frame is shown.
// Creating a target reports its logical size to engine::Screen, which cameras and canvases read.

#include <memory>
#include <string>

#include "engine/render/PixelBuffer.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class RenderTarget {
  public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;

    virtual ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    /// Logical size in pixels.
    int width() const { return width_; }
    int height() const { return height_; }

    /// The last drawn frame at the logical size (call after drawing, before Present).
    PixelBuffer ReadPixels() const;
    /// Writes the last drawn frame as a PNG (temporary file renamed over `path`); false, with
    /// an error line, when it cannot.
    bool SaveScreenshotPNG(const std::string& path) const;
    /// Shows the frame (a window) or does nothing (offscreen).
    virtual void Present() {}

  protected:
    RenderTarget(SDL_Renderer* renderer, int width, int height);
    /// Destroys the SDL renderer now (derived targets free what it draws into afterwards).
    void DestroyRenderer();

  private:
    SDL_Renderer* renderer_;
    int width_;
    int height_;
};

class OffscreenTarget final : public RenderTarget {
  public:
    /// nullptr (and an error line) when SDL cannot make the surface or renderer.
    static std::unique_ptr<OffscreenTarget> Create(int width = kDefaultWidth,
                                                   int height = kDefaultHeight);
    ~OffscreenTarget() override;

  private:
    OffscreenTarget(SDL_Surface* surface, SDL_Renderer* renderer, int width, int height);
    SDL_Surface* surface_;
};

struct WindowDef {
    std::string title = "Tovrin";
    /// Logical size the game draws at.
    int width = RenderTarget::kDefaultWidth;
    int height = RenderTarget::kDefaultHeight;
    /// Initial window size (0: the logical size).
    int windowWidth = 0;
    int windowHeight = 0;
    bool resizable = true;
    /// Wait for the display's refresh when presenting.
    bool vsync = true;
    /// Use SDL's software renderer even when a GPU one exists.
    bool software = false;
};

class Window final : public RenderTarget {
  public:
    /// Opens the window (initialising SDL video if needed); nullptr, with the reason in
    /// `error`, when there is no display or no renderer.
    static std::unique_ptr<Window> Open(const WindowDef& def, std::string& error);
    ~Window() override;

    SDL_Window* sdlWindow() const { return window_; }
    /// Whether the window can show a frame now (not minimised or hidden, not zero-sized).
    bool IsShowing() const;
    /// Scales the frame into the window (letterboxed) and shows it; does nothing while the
    /// window is not showing (the frame is still drawn, for screenshots).
    void Present() override;

  private:
    Window(SDL_Window* window, SDL_Renderer* renderer, SDL_Texture* frame, int width, int height,
           bool ownsVideo);
    SDL_Window* window_;
    SDL_Texture* frame_;
    bool ownsVideo_;
};

}  // namespace engine

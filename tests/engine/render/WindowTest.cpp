#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/render/RenderTarget.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine::test {
namespace {

/// A window on SDL's dummy video driver (the test environment's): a real SDL window and
/// renderer without a display.
class WindowTest : public RenderTest {
  protected:
    std::unique_ptr<Window> OpenWindow(WindowDef def = {}) {
        std::string error;
        def.vsync = false;
        auto window = Window::Open(def, error);
        if (!window)
            ADD_FAILURE() << "no window: " << error;
        return window;
    }
};

TEST_F(WindowTest, DrawsAtTheLogicalSizeWhateverTheWindowSize) {
    auto window = OpenWindow({.windowWidth = 300, .windowHeight = 300});
    ASSERT_TRUE(window);
    EXPECT_EQ(window->width(), 540);
    EXPECT_EQ(window->height(), 960);
    EXPECT_EQ(Screen::width(), 540) << "cameras and canvases see the logical size";
    Renderer windowRenderer(*window);
    MakeCamera("World", {.orthographicSize = 5, .backgroundColor = Color::blue()});
    MakeSquare("Red", Color::red(), {0, 0, 0});
    windowRenderer.Render();
    const PixelBuffer frame = window->ReadPixels();
    ASSERT_EQ(frame.width(), 540);
    ASSERT_EQ(frame.height(), 960);
    EXPECT_EQ(frame.At(270, 480), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(frame.At(3, 3), (Rgba8{0, 0, 255, 255}));
    window->Present();
    SDL_SetWindowSize(window->sdlWindow(), 800, 400);
    windowRenderer.Render();
    window->Present();
    windowRenderer.Render();
    EXPECT_EQ(window->ReadPixels().At(270, 480), (Rgba8{255, 0, 0, 255}))
        << "the frame keeps its size after the window is resized and shown";
}

}  // namespace
}  // namespace engine::test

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

TEST_F(WindowTest, TheFrameDrawnRightAfterAResizeStillGoesIntoTheFrame) {
    auto window = OpenWindow();
    ASSERT_TRUE(window);
    Renderer windowRenderer(*window);
    MakeCamera("World", {.orthographicSize = 5, .backgroundColor = Color::blue()});
    MakeSquare("Red", Color::red(), {0, 0, 0});
    windowRenderer.Render();
    window->Present();
    SDL_SetWindowSize(window->sdlWindow(), 800, 400);  // the frame after, before any present
    windowRenderer.Render();
    const PixelBuffer frame = window->ReadPixels();
    ASSERT_EQ(frame.height(), 960);
    EXPECT_EQ(frame.At(270, 480), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(frame.At(3, 900), (Rgba8{0, 0, 255, 255}));
    EXPECT_FALSE(log.Contains("Render>"));
}

TEST_F(WindowTest, AHiddenWindowIsNotShownToAndDrawsAgainOnceShown) {
    auto window = OpenWindow();
    ASSERT_TRUE(window);
    Renderer windowRenderer(*window);
    MakeCamera("World", {.orthographicSize = 5, .backgroundColor = Color::blue()});
    SpriteRenderer& square = MakeSquare("Square", Color::red(), {0, 0, 0});
    windowRenderer.Render();
    window->Present();
    EXPECT_TRUE(window->IsShowing());
    SDL_HideWindow(window->sdlWindow());  // as minimising does to the renderer
    EXPECT_FALSE(window->IsShowing());
    for (int i = 0; i < 3; ++i) {
        windowRenderer.Render();
        window->Present();
    }
    SDL_ShowWindow(window->sdlWindow());
    EXPECT_TRUE(window->IsShowing());
    square.SetColor(Color::green());
    windowRenderer.Render();
    EXPECT_EQ(window->ReadPixels().At(270, 480), (Rgba8{0, 255, 0, 255}))
        << "the first frame after showing again is drawn in full";
    window->Present();
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

}  // namespace
}  // namespace engine::test

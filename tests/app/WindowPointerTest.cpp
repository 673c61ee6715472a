// A click in a window of another size than the game's picture reaches the input system in the
// picture's logical pixels, so the replay file a windowed run records (pointer x y, top-left)
// is the same whatever the window's size and bars, and replays in a headless run.

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/game/ReplayFile.h"
#include "engine/core/Engine.h"
#include "engine/device/Screen.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderTarget.h"

namespace tovrin::test {
using namespace tovrin::app;
namespace {

struct WindowCase {
    int windowWidth;
    int windowHeight;
    /// Where the click lands in the window, and where it is in the picture (top-left pixels).
    int clickX, clickY;
    float pictureX, pictureY;
};

class WindowPointerTest : public testing::Test {
  protected:
    void SetUp() override {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        engine::EngineSettings settings;
        settings.useRegisteredScenes = false;
        settings.runRegisteredStartHooks = false;
        engine_ = std::make_unique<engine::Engine>(settings);
        engine::Screen::SetResolution(540, 960);
        engine::InputSystem::StartRecording();
    }
    void TearDown() override { engine_.reset(); }

    /// Opens a window, clicks it as SDL would report the click, and returns what was recorded.
    std::vector<engine::InputEventRecord> ClickIn(const WindowCase& c) {
        engine::WindowDef def;
        def.windowWidth = c.windowWidth;
        def.windowHeight = c.windowHeight;
        def.software = true;
        def.vsync = false;
        std::string error;
        std::unique_ptr<engine::Window> window = engine::Window::Open(def, error);
        if (!window) {
            ADD_FAILURE() << "no window: " << error;
            return {};
        }
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event click{};
            click.type = type;
            click.button.type = type;
            click.button.button = SDL_BUTTON_LEFT;
            click.button.x = c.clickX;
            click.button.y = c.clickY;
            // The window's own id, so the renderer maps the position into the picture.
            click.button.windowID = WindowID();
            SDL_PushEvent(&click);
        }
        SDL_Event event;
        while (SDL_PollEvent(&event)) engine::InputSystem::FeedSdlEvent(event);
        engine_->Step();
        return engine::InputSystem::recording();
    }

    static Uint32 WindowID() {
        SDL_Window* window = SDL_GetMouseFocus();
        if (window)
            return SDL_GetWindowID(window);
        // The dummy driver gives no focus: the only window has the lowest id still in use.
        for (Uint32 id = 1; id < 64; ++id)
            if (SDL_GetWindowFromID(id))
                return id;
        return 0;
    }

    std::unique_ptr<engine::Engine> engine_;
};

TEST_F(WindowPointerTest, AClickInAScaledWindowIsRecordedAtItsPlaceInThePicture) {
    const WindowCase cases[] = {
        {540, 960, 270, 480, 270, 480},  // the picture's own size
        {270, 480, 135, 240, 270, 480},  // half size: positions double
        {270, 480, 10, 20, 20, 40},
        {640, 960, 100, 480, 50, 480},  // bars of 50 pixels left and right
    };
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.windowWidth << "x" << c.windowHeight << " click at "
                                        << c.clickX << "," << c.clickY);
        const std::vector<engine::InputEventRecord> recorded = ClickIn(c);
        ASSERT_EQ(recorded.size(), 2u);
        const std::string text = ReplayFile::ToText(recorded);
        const std::string press = " press pointer " + std::to_string(int(c.pictureX)) + " " +
                                  std::to_string(int(c.pictureY)) + "\n";
        EXPECT_NE(text.find(press), std::string::npos) << text;
        engine::InputSystem::StartRecording();
    }
}

}  // namespace
}  // namespace tovrin::test

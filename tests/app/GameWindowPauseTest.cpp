// A minimised or hidden window holds the game paused, as a phone holds a game in the
// background: no frame runs while it is away, the components hear the pause and the resume
// once each, and the game goes on where it was when the window shows again.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/game/GameWindow.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/RenderTarget.h"

namespace tovrin::test {
using namespace tovrin::app;
namespace {

class PauseListener : public engine::Component {
  public:
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
    std::vector<bool> pauses;
};

class GameWindowPauseTest : public testing::Test {
  protected:
    void SetUp() override {
        // The dummy driver counts as a display only when asked for by name.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        engine::EngineSettings settings;
        settings.useRegisteredScenes = false;
        settings.runRegisteredStartHooks = false;
        engine_ = std::make_unique<engine::Engine>(settings);
        engine_->Start();
    }
    void TearDown() override { engine_.reset(); }

    std::unique_ptr<engine::Engine> engine_;
};

TEST_F(GameWindowPauseTest, NoFrameRunsWhileTheWindowIsHiddenAndThePauseIsHeardOnce) {
    std::string error;
    std::unique_ptr<GameWindow> window =
        GameWindow::Open(error, {.software = true, .vsync = false, .fitToDisplay = false});
    ASSERT_NE(window, nullptr) << error;
    auto& listener = engine::GameObject::Create("Listener").AddComponent<PauseListener>();
    SDL_Window* sdl = window->window().sdlWindow();

    ASSERT_TRUE(window->RunFrame(*engine_));
    const auto framesBefore = engine::Time::frameCount();
    EXPECT_FALSE(window->paused());

    SDL_HideWindow(sdl);
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(window->RunFrame(*engine_));
    EXPECT_TRUE(window->paused());
    EXPECT_EQ(engine::Time::frameCount(), framesBefore) << "no step while hidden";
    EXPECT_EQ(listener.pauses, std::vector<bool>{true});

    SDL_ShowWindow(sdl);
    ASSERT_TRUE(window->RunFrame(*engine_));
    EXPECT_FALSE(window->paused());
    EXPECT_EQ(engine::Time::frameCount(), framesBefore + 1) << "the game goes on";
    EXPECT_EQ(listener.pauses, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace tovrin::test

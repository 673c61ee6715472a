#include "app/game/GameWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"

namespace tovrin::app {

namespace {

/// SDL falls back to its offscreen or dummy driver when there is no display; such a window is
/// invisible, so it counts as no display unless the driver was asked for by name.
bool IsInvisibleFallback(const char* driver) {
    const char* requested = std::getenv("SDL_VIDEODRIVER");
    if (requested && *requested)
        return false;
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

/// The window starts at the game's size, scaled down to fit a smaller display.
void FitToDisplay(engine::WindowDef& def) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0 || usable.w <= 0)
        return;
    const float scale = std::min({1.0f, 0.9f * static_cast<float>(usable.h) / def.height,
                                  0.9f * static_cast<float>(usable.w) / def.width});
    def.windowWidth = static_cast<int>(static_cast<float>(def.width) * scale);
    def.windowHeight = static_cast<int>(static_cast<float>(def.height) * scale);
}

}  // namespace

GameWindow::GameWindow(std::unique_ptr<engine::Window> window)
    : window_(std::move(window)), frameStartTicks_(SDL_GetTicks64()) {}

std::unique_ptr<GameWindow> GameWindow::Open(std::string& error, const GameWindowOptions& options) {
    // This reference on the video subsystem lives as long as the GameWindow (the window
    // itself takes none when video is already up).
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (IsInvisibleFallback(SDL_GetCurrentVideoDriver())) {
        error = std::string("no display found; SDL fell back to its ") +
                SDL_GetCurrentVideoDriver() + " video driver";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    engine::WindowDef def;
    def.resizable = true;
    def.software = options.software;
    def.vsync = options.vsync;
    if (options.fitToDisplay)
        FitToDisplay(def);
    std::unique_ptr<engine::Window> window = engine::Window::Open(def, error);
    if (!window) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    return std::unique_ptr<GameWindow>(new GameWindow(std::move(window)));
}

GameWindow::~GameWindow() {
    window_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool GameWindow::PollEvents() {
    bool open = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT)
            open = false;
        else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE)
            open = false;
        else
            engine::InputSystem::FeedSdlEvent(event);
    }
    return open;
}

bool GameWindow::RunFrame(engine::Engine& engine) {
    if (!PollEvents())
        return false;
    FollowVisibility(engine);
    if (!paused_)
        engine.Step();
    return true;
}

void GameWindow::FollowVisibility(engine::Engine& engine) {
    const Uint32 flags = SDL_GetWindowFlags(window_->sdlWindow());
    const bool away = (flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
    if (away == paused_)
        return;
    paused_ = away;
    engine.SimulatePause(away);
}

void GameWindow::WaitForNextFrame(int targetFrameRate) {
    const unsigned long long frameMs =
        1000ull / static_cast<unsigned>(targetFrameRate > 0 ? targetFrameRate : 60);
    const unsigned long long now = SDL_GetTicks64();
    const unsigned long long elapsed = now - frameStartTicks_;
    if (elapsed < frameMs)
        SDL_Delay(static_cast<Uint32>(frameMs - elapsed));
    frameStartTicks_ = SDL_GetTicks64();
}

}  // namespace tovrin::app

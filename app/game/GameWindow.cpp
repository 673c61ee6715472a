#include "app/game/GameWindow.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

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

}  // namespace

std::unique_ptr<GameWindow> GameWindow::Open(std::string& error) {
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
    SDL_Window* window = SDL_CreateWindow("Tovrin", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          960, 540, SDL_WINDOW_RESIZABLE);
    if (!window) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    auto opened = std::unique_ptr<GameWindow>(new GameWindow(window));
    opened->frameStartTicks_ = SDL_GetTicks64();
    return opened;
}

GameWindow::~GameWindow() {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool GameWindow::PollEvents() {
    bool open = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT)
            open = false;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE) {
            open = false;
        }
    }
    return open;
}

void GameWindow::Present() {
    if (SDL_Surface* surface = SDL_GetWindowSurface(window_)) {
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0x8e, 0xc9, 0xe8));
        SDL_UpdateWindowSurface(window_);
    }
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

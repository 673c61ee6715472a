#pragma once
// GameWindow: the desktop window of a windowed run. For now it shows a plain background and
// turns the window's close button into a quit request; drawing the scenes comes with the
// renderer.

#include <memory>
#include <string>

struct SDL_Window;

namespace tovrin::app {

class GameWindow {
  public:
    /// Opens the window; nullptr, with the reason in `error`, when there is no display.
    static std::unique_ptr<GameWindow> Open(std::string& error);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    /// Handles pending window events; false once the window was asked to close.
    bool PollEvents();
    /// Shows the frame.
    void Present();
    /// Sleeps the rest of the frame for the given frames per second (-1: a 60 Hz default).
    void WaitForNextFrame(int targetFrameRate);

  private:
    explicit GameWindow(SDL_Window* window) : window_(window) {}

    SDL_Window* window_;
    unsigned long long frameStartTicks_ = 0;
};

}  // namespace tovrin::app

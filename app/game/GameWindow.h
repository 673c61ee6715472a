#pragma once
// GameWindow: the desktop window of a windowed run. The game draws at its portrait 540 × 960
// into an engine::Window (resizable, scaled to fit with bars), and every SDL input event goes
// to engine::InputSystem, so mouse clicks, touches and the space key reach the game and the UI
// through the one pointer path, and Escape is the back key. Resizing or minimising only
// changes how the frame is shown: the game's logical size, and so its state, stay the same.

#include <memory>
#include <string>

#include "engine/render/RenderTarget.h"

namespace tovrin::app {

class GameWindow {
  public:
    /// Opens the window; nullptr, with the reason in `error`, when there is no display.
    static std::unique_ptr<GameWindow> Open(std::string& error);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    /// Feeds pending input events to the engine's input; false once the window was asked to
    /// close.
    bool PollEvents();
    /// Sleeps the rest of the frame for the given frames per second (-1: a 60 Hz default).
    void WaitForNextFrame(int targetFrameRate);

    /// Where the renderer draws; presenting shows it in the window.
    engine::RenderTarget& target() { return *window_; }

  private:
    explicit GameWindow(std::unique_ptr<engine::Window> window);

    std::unique_ptr<engine::Window> window_;
    unsigned long long frameStartTicks_ = 0;
};

}  // namespace tovrin::app

#pragma once
// GameWindow: the desktop window of a windowed run. The game draws at its portrait 540 × 960
// into an engine::Window (resizable, scaled to fit with bars), and every SDL input event goes
// to engine::InputSystem, so mouse clicks, touches and the space key reach the game and the UI
// through the one pointer path, and Escape is the back key. Resizing or minimising only
// changes how the frame is shown: the game's logical size, and so its state, stay the same.

#include <memory>
#include <string>

#include "engine/render/RenderTarget.h"

namespace engine {
class Engine;
}

namespace tovrin::app {

/// How the window draws; a player's run takes the defaults.
struct GameWindowOptions {
    /// SDL's software renderer even where a GPU one exists (benchmarks, weak machines).
    bool software = false;
    /// Wait for the display's refresh when presenting.
    bool vsync = true;
    /// Start smaller than 540 × 960 when the display is smaller (else exactly that size).
    bool fitToDisplay = true;
};

class GameWindow {
  public:
    /// Opens the window; nullptr, with the reason in `error`, when there is no display.
    /// SDL's invisible offscreen and dummy drivers count as no display unless SDL_VIDEODRIVER
    /// names them.
    static std::unique_ptr<GameWindow> Open(std::string& error,
                                            const GameWindowOptions& options = {});
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    /// Feeds pending input events to the engine's input; false once the window was asked to
    /// close.
    bool PollEvents();
    /// One frame of a windowed run: the pending input, then the engine's step (which draws
    /// and presents through a Renderer attached to the engine). False once the window was
    /// asked to close (the step is not run then). While the window is minimised or hidden the
    /// game is paused, as a phone pauses a game in the background: the engine hears
    /// OnApplicationPause and no step runs until the window shows again.
    bool RunFrame(engine::Engine& engine);
    /// True while RunFrame holds the game paused (the window is minimised or hidden).
    bool paused() const { return paused_; }
    /// Sleeps the rest of the frame for the given frames per second (-1: a 60 Hz default).
    void WaitForNextFrame(int targetFrameRate);

    /// Where the renderer draws; presenting shows it in the window.
    engine::RenderTarget& target() { return *window_; }
    /// The window itself (to move, hide or resize it).
    engine::Window& window() { return *window_; }

  private:
    explicit GameWindow(std::unique_ptr<engine::Window> window);
    /// Pauses or resumes the engine when the window went away or came back.
    void FollowVisibility(engine::Engine& engine);

    std::unique_ptr<engine::Window> window_;
    unsigned long long frameStartTicks_ = 0;
    bool paused_ = false;
};

}  // namespace tovrin::app

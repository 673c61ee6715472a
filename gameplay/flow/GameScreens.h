#pragma once
// GameScreens: what the game flow asks of the screens, without naming one. The flow asks for
// a screen state and tells the screens what happened; ui/flow implements the interface (and
// turns each request into its screen changes) and the game scene installs it in the running
// engine. Every request is carried out before it returns, so the flow's order of effects is
// the one it wrote. Without installed screens (a scene with no UI) every request does nothing.

#include "gameplay/flow/UIState.h"

namespace tovrin {

class GameScreens {
  public:
    virtual ~GameScreens() = default;

    /// Brings up the screens of `state`.
    virtual void ShowState(UIState state) = 0;
    /// Takes down the screen of `state`.
    virtual void UnloadState(UIState state) = 0;
    /// Brings up the coin counter that stays over every screen.
    virtual void ShowCoinCounter() = 0;
    /// The first tap of the flap lesson: the screens show what they hid for the lesson.
    virtual void HandleTutorialStarted() = 0;

    /// The screens installed in the running engine, or nullptr.
    static GameScreens* Installed();
    /// Makes `screens` the running engine's screens (until it is uninstalled or replaced).
    static void Install(GameScreens& screens);
    /// Removes `screens` if they are the installed ones.
    static void Uninstall(const GameScreens& screens);

    /// ShowState on the installed screens; false (and nothing done) without any.
    static bool Show(UIState state);
    /// UnloadState(from), then ShowState(to), on the installed screens.
    static void Swap(UIState from, UIState to);
};

}  // namespace tovrin

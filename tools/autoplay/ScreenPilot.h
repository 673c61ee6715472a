#pragma once
// ScreenPilot: the bot's finger on the screens. It sees which screens the UI system shows and
// presses a screen's button, found by its element tag, by tapping the middle of the button
// through the pointer path a finger takes (engine::PointerInput): the press reaches the button
// only when the button is really the topmost thing there and ready for a click.

#include <cstdint>
#include <string_view>

namespace tovrin {
class UIButton;
}

namespace tovrin::autoplay {

enum class ScreenKind { None, Main, Game, Win, GameOver, Other };

class ScreenPilot {
  public:
    /// Frames before a button that is still there is pressed again (a press the screen did
    /// not take, or took without leaving).
    static constexpr int kRepressFrames = 120;

    /// The screen in front: the win or game-over screen over anything, then the game screen,
    /// then the main screen.
    static ScreenKind Current();
    /// Whether a screen (a UI unit name) is loaded and shown.
    static bool IsShown(std::string_view uiName);
    /// The button tagged `tag` on the controller of `uiName`, or nullptr.
    static UIButton* FindButton(std::string_view uiName, std::string_view tag);
    /// Whether a tap on the button now would reach it (shown, interactable, past its click
    /// wait, topmost under its centre).
    static bool CanPress(const UIButton& button);

    /// Taps the button when it can take the tap: once, and again only when the same button is
    /// still up kRepressFrames later. Returns whether it tapped. `frame`: the frame number.
    bool Press(std::string_view uiName, std::string_view tag, std::int64_t frame);

  private:
    const UIButton* lastButton_ = nullptr;
    std::int64_t lastPress_ = -1000;
};

}  // namespace tovrin::autoplay

#pragma once
// UIAutomation: how the autoplay bot and tests press the UI by element tag. A press is a tap at
// the element's on-screen centre fed through the pointer path (PointerInput), so it meets the
// same hit-testing, touch blocker, interactable states and click waits as a player's finger;
// it is processed in the next frame.
//
//   if (UIAutomation::CanPress("BUTTON_TAP_TO_START"))
//       UIAutomation::Press("BUTTON_TAP_TO_START");

#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace tovrin {

class UIElementBase;

class UIAutomation {
  public:
    UIAutomation() = delete;

    /// The first active element with this tag (creation order), or nullptr.
    static UIElementBase* FindElement(std::string_view tag);
    /// The element's on-screen centre, or nullopt when it is absent or has no area.
    static std::optional<engine::Vector2> ScreenPointOf(std::string_view tag);
    /// Whether a tap would reach the element now: it is there, nothing covers its centre, and
    /// a button is interactable and past its click wait.
    static bool CanPress(std::string_view tag);
    /// Feeds a tap at the element's centre; false (nothing fed) when it has no place on screen.
    static bool Press(std::string_view tag);
};

}  // namespace tovrin

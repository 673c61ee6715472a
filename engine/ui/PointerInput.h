#pragma once
// PointerInput: presses the screen from code through the same path a finger or the mouse
// takes (SDL mouse events handed to InputSystem::FeedSdlEvent), so tests and the autoplay bot
// reach the UI and the gameplay exactly as a player does. Like real input, what is fed is
// processed in the next frame. It presses like a finger: after a release the pointer is off
// the screen, so nothing stays hovered.

#include <optional>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

class PointerInput {
  public:
    /// Puts the finger down at `screenPoint` (pixels, origin bottom-left; rounded to whole
    /// pixels as real input is).
    static void Press(Vector2 screenPoint);
    static void Release(Vector2 screenPoint);
    /// Press and release at the same place (processed together in the next frame).
    static void Tap(Vector2 screenPoint);
    /// The centre of an object's on-screen rectangle, or nullopt when it has no area or lies
    /// under no canvas.
    static std::optional<Vector2> ScreenCenterOf(const GameObject& object);
};

}  // namespace engine

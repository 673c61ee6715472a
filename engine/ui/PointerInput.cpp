#include "engine/ui/PointerInput.h"

#include <SDL.h>

#include <cmath>

#include "engine/device/Screen.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

void FeedButton(Vector2 screenPoint, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.type = event.type;
    event.button.which = 0;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    // SDL counts rows from the top; the input system turns them back.
    event.button.x = static_cast<Sint32>(std::lround(screenPoint.x));
    event.button.y = static_cast<Sint32>(Screen::height() - std::lround(screenPoint.y));
    InputSystem::FeedSdlEvent(event);
}

}  // namespace

void PointerInput::Press(Vector2 screenPoint) {
    FeedButton(screenPoint, true);
}

void PointerInput::Release(Vector2 screenPoint) {
    FeedButton(screenPoint, false);
    InputSystem::QueuePointerMove(std::nullopt);
}

void PointerInput::Tap(Vector2 screenPoint) {
    Press(screenPoint);
    Release(screenPoint);
}

std::optional<Vector2> PointerInput::ScreenCenterOf(const GameObject& object) {
    const Rect area = RectTransform::ScreenRectOf(object);
    if (area.width <= 0.0f || area.height <= 0.0f)
        return std::nullopt;
    return area.center();
}

}  // namespace engine

#include "engine/input/InputSystem.h"

#include <SDL.h>

#include <string>

#include "engine/device/Screen.h"
#include "engine/input/InputReplay.h"
#include "engine/input/InputSystemState.h"

namespace engine {
namespace {

using detail::InputSystemState;

std::string KeyboardControl(std::string_view key) {
    std::string control = "<Keyboard>/";
    control.append(key);
    return control;
}

Vector2 FromTopLeftPixels(float x, float y) {
    return {x, static_cast<float>(Screen::height()) - y};
}

void PointerDown(InputSystemState& state, Vector2 position) {
    state.pointer = position;
    state.Queue(InputControlPaths::kPointerPress, true);
    if (state.pointerRoute.empty())
        return;
    if (state.pointerFilter && !state.pointerFilter(position))
        return;
    ++state.routedPointerPresses;
    state.Queue(state.pointerRoute, true);
}

void PointerUp(InputSystemState& state, Vector2 position) {
    state.pointer = position;
    state.Queue(InputControlPaths::kPointerPress, false);
    if (state.routedPointerPresses == 0)
        return;
    --state.routedPointerPresses;
    if (!state.pointerRoute.empty())
        state.Queue(state.pointerRoute, false);
}

bool FeedKey(InputSystemState& state, const SDL_KeyboardEvent& key) {
    if (key.repeat != 0)
        return true;
    std::string control = InputSystem::ControlForSdlKey(key.keysym.sym);
    if (control.empty())
        return false;
    state.Queue(control, key.type == SDL_KEYDOWN);
    return true;
}

}  // namespace

void InputSystem::QueuePress(std::string_view control) {
    InputSystemState::Current().Queue(control, true);
}

void InputSystem::QueueRelease(std::string_view control) {
    InputSystemState::Current().Queue(control, false);
}

std::string InputSystem::ControlForSdlKey(std::int32_t keyCode) {
    if (keyCode >= SDLK_a && keyCode <= SDLK_z)
        return KeyboardControl(std::string(1, static_cast<char>(keyCode)));
    if (keyCode >= SDLK_0 && keyCode <= SDLK_9)
        return KeyboardControl(std::string(1, static_cast<char>(keyCode)));
    if (keyCode >= SDLK_F1 && keyCode <= SDLK_F12)
        return KeyboardControl(std::string(1, 'f').append(std::to_string(keyCode - SDLK_F1 + 1)));
    switch (keyCode) {
        case SDLK_SPACE:
            return std::string(InputControlPaths::kSpace);
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return std::string(InputControlPaths::kEscape);
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return std::string(InputControlPaths::kEnter);
        case SDLK_BACKSPACE:
            return KeyboardControl("backspace");
        case SDLK_TAB:
            return KeyboardControl("tab");
        case SDLK_LEFT:
            return KeyboardControl("leftArrow");
        case SDLK_RIGHT:
            return KeyboardControl("rightArrow");
        case SDLK_UP:
            return KeyboardControl("upArrow");
        case SDLK_DOWN:
            return KeyboardControl("downArrow");
        default:
            return {};
    }
}

bool InputSystem::FeedSdlEvent(const SDL_Event& event) {
    InputSystemState& state = InputSystemState::Current();
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return FeedKey(state, event.key);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Touches also arrive as finger events; skip SDL's mouse copies of them.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                return false;
            Vector2 at = FromTopLeftPixels(static_cast<float>(event.button.x),
                                           static_cast<float>(event.button.y));
            if (event.type == SDL_MOUSEBUTTONDOWN)
                PointerDown(state, at);
            else
                PointerUp(state, at);
            return true;
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID)
                return false;
            state.pointer = FromTopLeftPixels(static_cast<float>(event.motion.x),
                                              static_cast<float>(event.motion.y));
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP: {
            Vector2 at = FromTopLeftPixels(event.tfinger.x * static_cast<float>(Screen::width()),
                                           event.tfinger.y * static_cast<float>(Screen::height()));
            if (event.type == SDL_FINGERDOWN)
                PointerDown(state, at);
            else
                PointerUp(state, at);
            return true;
        }
        default:
            return false;
    }
}

void InputSystem::SetPointerPressRoute(std::string_view control,
                                       std::function<bool(Vector2 position)> accept) {
    InputSystemState& state = InputSystemState::Current();
    // Presses routed so far keep their release on the old route.
    if (state.routedPointerPresses > 0 && !state.pointerRoute.empty()) {
        for (int i = 0; i < state.routedPointerPresses; ++i) state.Queue(state.pointerRoute, false);
        state.routedPointerPresses = 0;
    }
    state.pointerRoute = std::string(control);
    state.pointerFilter = std::move(accept);
}

Vector2 InputSystem::pointerPosition() {
    return InputSystemState::Current().pointer;
}

bool InputSystem::IsPressed(std::string_view control) {
    const auto* c = InputSystemState::Current().Find(control);
    return c && c->holders > 0;
}

bool InputSystem::WasPressedThisFrame(std::string_view control) {
    auto& state = InputSystemState::Current();
    const auto* c = state.Find(control);
    return c && c->pressFrame == state.registry()->processedFrame;
}

bool InputSystem::WasReleasedThisFrame(std::string_view control) {
    auto& state = InputSystemState::Current();
    const auto* c = state.Find(control);
    return c && c->releaseFrame == state.registry()->processedFrame;
}

void InputSystem::StartRecording() {
    auto& state = InputSystemState::Current();
    state.recorded.clear();
    state.recording = true;
}

void InputSystem::StopRecording() {
    InputSystemState::Current().recording = false;
}

const std::vector<InputEventRecord>& InputSystem::recording() {
    return InputSystemState::Current().recorded;
}

void InputSystem::PlayReplay(const InputReplay& replay) {
    auto& state = InputSystemState::Current();
    state.replay = replay.events;
    state.replayNext = 0;
}

bool InputSystem::IsReplaying() {
    const auto& state = InputSystemState::Current();
    return state.replayNext < state.replay.size();
}

}  // namespace engine

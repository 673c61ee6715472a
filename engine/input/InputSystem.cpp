#include "engine/input/InputSystem.h"

#include <SDL.h>

#include <string>

#include "engine/device/Screen.h"
#include "engine/input/InputReplay.h"
#include "engine/input/InputSystemStateInternal.h"

namespace engine {
namespace {

using detail::InputSystemState;
using detail::QueuedInput;

std::string KeyboardControl(std::string_view key) {
    std::string control = "<Keyboard>/";
    control.append(key);
    return control;
}

Vector2 FromTopLeftPixels(float x, float y) {
    return {x, static_cast<float>(Screen::height()) - y};
}

void QueuePointer(InputSystemState& state, bool press, Vector2 position) {
    QueuedInput input;
    input.event =
        InputEventRecord{0, press, std::string(InputControlPaths::kPointerPress), position};
    state.Queue(std::move(input));
}

void QueueMotion(InputSystemState& state, std::optional<Vector2> position) {
    QueuedInput input;
    input.kind = QueuedInput::Kind::Motion;
    input.event.control = std::string(InputControlPaths::kPointerPosition);
    input.event.position = position;
    state.Queue(std::move(input));
}

/// Printable keys: what they type goes to the focused field instead while text is captured.
bool TypesText(SDL_Keycode key) {
    return key >= SDLK_SPACE && key < SDLK_DELETE;
}

bool FeedKey(InputSystemState& state, const SDL_KeyboardEvent& key) {
    if (key.repeat != 0) {
        // Holding backspace in a field goes on deleting: each repeat presses it again.
        if (state.textCapture && key.keysym.sym == SDLK_BACKSPACE) {
            const std::string control = InputSystem::ControlForSdlKey(SDLK_BACKSPACE);
            state.Queue(control, false);
            state.Queue(control, true);
        }
        return true;
    }
    std::string control = InputSystem::ControlForSdlKey(key.keysym.sym);
    if (control.empty())
        return false;
    // A key held since before the capture still lets go; one whose press typed text lets go
    // unseen as well.
    if (key.type == SDL_KEYDOWN && state.textCapture && TypesText(key.keysym.sym)) {
        state.typingKeys.insert(key.keysym.sym);
        return true;
    }
    if (key.type == SDL_KEYUP && state.typingKeys.erase(key.keysym.sym) > 0)
        return true;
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

void InputSystem::QueuePointerPress(Vector2 position) {
    QueuePointer(InputSystemState::Current(), true, position);
}

void InputSystem::QueuePointerRelease(Vector2 position) {
    QueuePointer(InputSystemState::Current(), false, position);
}

void InputSystem::QueuePointerMove(std::optional<Vector2> position) {
    QueueMotion(InputSystemState::Current(), position);
}

void InputSystem::QueueText(std::string_view text) {
    if (text.empty())
        return;
    QueuedInput input;
    input.kind = QueuedInput::Kind::Text;
    input.text = std::string(text);
    InputSystemState::Current().Queue(std::move(input));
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
        case SDL_MOUSEBUTTONUP:
            // Touches also arrive as finger events; skip SDL's mouse copies of them.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                return false;
            QueuePointer(state, event.type == SDL_MOUSEBUTTONDOWN,
                         FromTopLeftPixels(static_cast<float>(event.button.x),
                                           static_cast<float>(event.button.y)));
            return true;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID)
                return false;
            QueueMotion(state, FromTopLeftPixels(static_cast<float>(event.motion.x),
                                                 static_cast<float>(event.motion.y)));
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP: {
            const bool down = event.type == SDL_FINGERDOWN;
            QueuePointer(state, down,
                         FromTopLeftPixels(event.tfinger.x * static_cast<float>(Screen::width()),
                                           event.tfinger.y * static_cast<float>(Screen::height())));
            if (!down)
                QueueMotion(state, std::nullopt);  // a lifted finger hovers over nothing
            return true;
        }
        case SDL_WINDOWEVENT:
            if (event.window.event != SDL_WINDOWEVENT_LEAVE)
                return false;
            QueueMotion(state, std::nullopt);
            return true;
        case SDL_TEXTINPUT:
            InputSystem::QueueText(event.text.text);
            return true;
        default:
            return false;
    }
}

void InputSystem::SetPointerPressRoute(std::string_view control,
                                       std::function<bool(Vector2 position)> accept) {
    InputSystemState& state = InputSystemState::Current();
    // Presses routed so far keep their release on the old route.
    if (state.routedPointerPresses > 0 && !state.pointerRoute.empty()) {
        for (int i = 0; i < state.routedPointerPresses; ++i) {
            QueuedInput release;
            release.event = InputEventRecord{0, false, state.pointerRoute, std::nullopt};
            release.derived = true;
            state.Queue(std::move(release));
        }
        state.routedPointerPresses = 0;
    }
    state.pointerRoute = std::string(control);
    state.pointerFilter = std::move(accept);
}

Vector2 InputSystem::pointerPosition() {
    return InputSystemState::Current().pointer;
}

bool InputSystem::IsPointerOnScreen() {
    return InputSystemState::Current().pointerOnScreen;
}

Subscription InputSystem::ConnectText(std::function<void(std::string_view text)> listener) {
    return InputSystemState::Current().textTyped.Connect(std::move(listener));
}

void InputSystem::SetTextCapture(bool capture) {
    InputSystemState::Current().textCapture = capture;
}

bool InputSystem::IsTextCaptured() {
    return InputSystemState::Current().textCapture;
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

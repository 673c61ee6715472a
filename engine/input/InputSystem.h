#pragma once
// InputSystem: the one entry point of player input, and the state of its controls.
//
// Input arrives as presses and releases of named controls (paths such as "<Keyboard>/space").
// The app feeds them from SDL events (FeedSdlEvent) or a replay; other code may queue them
// (an on-screen touch surface pressing the space control). Queued events are processed in
// order in the EarlyUpdate stage of the next frame: control state changes, then the bound
// actions' callbacks run. So what happens in a frame depends only on the events queued
// before it, which makes replays exact.
//
// A control is held while any source holds it: presses and releases are counted, and only
// the first press and the last release are edges. A release of a control that is not held
// is ignored.
//
// Pointer events carry their position: a pointer press or release is processed with the
// position it was fed with, and pointerPosition() is that position while its edge is delivered,
// so a press and a release fed in one frame at different places each keep their own. Pointer
// motion is queued in order with them and moves pointerPosition() when processed.
//
// Pointer presses (left mouse button, a finger) press kPointerPress and, by default, the space
// control too, so a tap anywhere acts like the space key. The UI may change that route or
// filter it (a tap on a button should not reach the game): SetPointerPressRoute. The route is
// taken when the press is processed, right before its edge is delivered; the routed press and
// release are derived events: they are not recorded, since replaying the pointer event derives
// them again.
//
// Typed text (SDL_TEXTINPUT) is queued in order with the other events and handed to the text
// listeners when processed (the UI types it into the focused input field). While text capture
// is on (SetTextCapture, the UI turns it on while a field has focus), key presses that type
// text do not press their controls, so typing a name with a space presses no game control.
//
// Static front over the current Engine (throws std::logic_error without one).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"

union SDL_Event;

namespace engine {

struct InputReplay;

/// Control paths the engine produces.
struct InputControlPaths {
    static constexpr std::string_view kSpace = "<Keyboard>/space";
    /// The back key: Escape on a desktop keyboard, the back button on a phone.
    static constexpr std::string_view kEscape = "<Keyboard>/escape";
    static constexpr std::string_view kEnter = "<Keyboard>/enter";
    /// Left mouse button or a finger on the screen.
    static constexpr std::string_view kPointerPress = "<Pointer>/press";
    /// Pointer motion: moves the pointer position, never held; recorded while the pointer is
    /// held (a drag), as a press of this control at the new position.
    static constexpr std::string_view kPointerPosition = "<Pointer>/position";
};

/// One processed input event, as recorded and replayed.
struct InputEventRecord {
    InputEventRecord() = default;
    InputEventRecord(std::int64_t frameNumber, bool isPress, std::string controlPath,
                     std::optional<Vector2> pointerPosition = std::nullopt)
        : frame(frameNumber),
          press(isPress),
          control(std::move(controlPath)),
          position(pointerPosition) {}

    std::int64_t frame = 0;
    bool press = true;
    std::string control;
    /// Where the pointer was (pixels, origin bottom-left) for a pointer event; without one a
    /// pointer event keeps the current pointer position.
    std::optional<Vector2> position;
    bool operator==(const InputEventRecord&) const = default;
};

class InputSystem {
  public:
    /// Queues a press / release of a control, processed at the next EarlyUpdate stage.
    static void QueuePress(std::string_view control);
    static void QueueRelease(std::string_view control);
    /// Queues a pointer press / release at `position` (pixels, origin bottom-left).
    static void QueuePointerPress(Vector2 position);
    static void QueuePointerRelease(Vector2 position);
    /// Queues a pointer move to `position`; nullopt: the pointer left the screen.
    static void QueuePointerMove(std::optional<Vector2> position);
    /// Queues typed text (UTF-8) for the text listeners.
    static void QueueText(std::string_view text);

    /// Turns an SDL event into queued control events: key down/up (not key repeats), left
    /// mouse button, finger down/up, pointer motion (position only), the mouse leaving the
    /// window, and typed text. Returns whether the event was input it understood.
    static bool FeedSdlEvent(const SDL_Event& event);
    /// The control path of an SDL key code ("<Keyboard>/a"), or empty for unmapped keys.
    static std::string ControlForSdlKey(std::int32_t keyCode);

    /// Where pointer presses are also sent (default kSpace; empty: nowhere). The filter, when
    /// set, decides per press from the pointer position (pixels, origin bottom-left); the
    /// release of a routed press is always routed.
    static void SetPointerPressRoute(std::string_view control,
                                     std::function<bool(Vector2 position)> accept = {});
    /// Last known pointer position in pixels, origin at the bottom-left of the screen: while a
    /// pointer edge is delivered, that event's position.
    static Vector2 pointerPosition();
    /// Whether the pointer is over the screen: false before any pointer input, after the mouse
    /// left the window and after a finger was lifted (a finger does not hover).
    static bool IsPointerOnScreen();

    /// Called with each processed piece of typed text, in subscription order, for as long as
    /// the subscription holds it.
    [[nodiscard]] static Subscription ConnectText(
        std::function<void(std::string_view text)> listener);
    /// While on, key presses that type text (letters, digits, space) press no control.
    static void SetTextCapture(bool capture);
    static bool IsTextCaptured();

    /// Held now (after this frame's events).
    static bool IsPressed(std::string_view control);
    /// Went down / up in the latest input pass, i.e. this frame (a tap within one frame gives
    /// both). Read between two frames, they still describe the frame that just ran.
    static bool WasPressedThisFrame(std::string_view control);
    static bool WasReleasedThisFrame(std::string_view control);

    /// Starts recording every processed press and release (clears an earlier recording):
    /// pointer events with their positions, and pointer moves while it is held (drags); not
    /// derived route events, other moves or text.
    static void StartRecording();
    static void StopRecording();
    static const std::vector<InputEventRecord>& recording();

    /// Plays a replay: each event is queued at the start of the EarlyUpdate stage of its frame
    /// (Time::frameCount()), before the events queued live. Events for frames already past
    /// are dropped with a warning. Replaces a replay that is still running.
    static void PlayReplay(const InputReplay& replay);
    /// True while events of the replay are still to come.
    static bool IsReplaying();
};

}  // namespace engine

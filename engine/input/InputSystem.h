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
// Pointer presses (left mouse button, a finger) press kPointerPress and, by default, the space
// control too, so a tap anywhere flaps like the space key. The UI may change that route or
// filter it (a tap on a button should not flap): SetPointerPressRoute.
//
// Static front over the current Engine (throws std::logic_error without one).

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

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
};

/// One processed input event, as recorded and replayed.
struct InputEventRecord {
    std::int64_t frame = 0;
    bool press = true;
    std::string control;
    bool operator==(const InputEventRecord&) const = default;
};

class InputSystem {
  public:
    /// Queues a press / release of a control, processed at the next EarlyUpdate stage.
    static void QueuePress(std::string_view control);
    static void QueueRelease(std::string_view control);

    /// Turns an SDL event into queued control events: key down/up (not key repeats), left
    /// mouse button, finger down/up, and pointer motion (position only). Returns whether the
    /// event was input it understood.
    static bool FeedSdlEvent(const SDL_Event& event);
    /// The control path of an SDL key code ("<Keyboard>/a"), or empty for unmapped keys.
    static std::string ControlForSdlKey(std::int32_t keyCode);

    /// Where pointer presses are also sent (default kSpace; empty: nowhere). The filter, when
    /// set, decides per press from the pointer position (pixels, origin bottom-left); the
    /// release of a routed press is always routed.
    static void SetPointerPressRoute(std::string_view control,
                                     std::function<bool(Vector2 position)> accept = {});
    /// Last known pointer position in pixels, origin at the bottom-left of the screen.
    static Vector2 pointerPosition();

    /// Held now (after this frame's events).
    static bool IsPressed(std::string_view control);
    /// Went down / up in the latest input pass, i.e. this frame (a tap within one frame gives
    /// both). Read between two frames, they still describe the frame that just ran.
    static bool WasPressedThisFrame(std::string_view control);
    static bool WasReleasedThisFrame(std::string_view control);

    /// Starts recording every processed event (clears an earlier recording).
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

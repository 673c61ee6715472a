#pragma once
// The game's input replay files (--record, --replay): text, one input event a line,
//
//   # a comment; blank lines are ignored
//   120 press flap
//   127 release flap
//   300 press back
//   420 press pointer 270 480
//   423 move pointer 300 480
//   425 release pointer 320 480
//
// the frame number (the engine frame that processes the event, counted from 0 at start-up),
// "press" or "release", and the control: "flap" (the Flap key), "back" (the back key) or
// "pointer" (a click or a tap) followed by its position x y in the game's logical pixels: the
// 540 x 960 picture, origin at the top-left, as read off a screenshot, whatever the window's
// size and bars (decimals allowed). A pointer press goes where a tap there goes: a button, or
// the play field (a flap); "move pointer x y" moves a held pointer (a drag). Frames never go
// down. Replaying a recorded file through the same
// build, options and data gives the same run.
//
// Recording writes flap and back key events, pointer presses and releases with their positions
// and the pointer's moves while it is held; the flap a tap on the play field makes is not
// written, the pointer event makes it again when replayed. Moves of a pointer that is not held
// (hovering) and typed text are not recorded.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputReplay.h"

namespace tovrin::app {

/// A replay text that does not read; the message names the line ("line 3: ...").
class ReplayFileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class ReplayFile {
  public:
    static constexpr std::string_view FLAP = "flap";
    static constexpr std::string_view BACK = "back";
    static constexpr std::string_view POINTER = "pointer";
    static constexpr std::string_view MOVE = "move";
    /// The height of the picture pointer positions are read in (y grows downwards in the file,
    /// upwards in the engine).
    static constexpr float kLogicalHeight = 960.0f;

    /// The events of a replay text as engine input events. Throws ReplayFileError.
    static engine::InputReplay Parse(std::string_view text);
    /// Reads and parses a file. Throws ReplayFileError (also when it cannot be read).
    static engine::InputReplay Load(const std::string& path);
    /// The text of recorded events; events of other controls than flap, back and the pointer
    /// (and pointer events without a position) are left out.
    static std::string ToText(const std::vector<engine::InputEventRecord>& events);
    /// Writes ToText(events) to `path` (replacing it whole); false with `error` set on failure.
    static bool Save(const std::string& path, const std::vector<engine::InputEventRecord>& events,
                     std::string& error);

    /// A pointer position between the file's top-left pixels and the engine's bottom-left ones
    /// (the same formula both ways).
    static engine::Vector2 FlipY(engine::Vector2 position) {
        return {position.x, kLogicalHeight - position.y};
    }

    /// The engine control of a replay control name, or empty for an unknown name.
    static std::string_view ControlFor(std::string_view name);
    /// The replay name of an engine control, or empty when it has none.
    static std::string_view NameFor(std::string_view control);
};

}  // namespace tovrin::app

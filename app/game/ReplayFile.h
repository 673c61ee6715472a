#pragma once
// The game's input replay files (--record, --replay): text, one input event a line,
//
//   # a comment; blank lines are ignored
//   120 press flap
//   127 release flap
//   300 press back
//
// the frame number (the engine frame that processes the event, counted from 0 at start-up),
// "press" or "release", and the control: "flap" (the Flap key, also what a tap presses) or
// "back" (the back key). Frames never go down. Replaying a recorded file through the same
// build, options and data gives the same run.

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

    /// The events of a replay text as engine input events. Throws ReplayFileError.
    static engine::InputReplay Parse(std::string_view text);
    /// Reads and parses a file. Throws ReplayFileError (also when it cannot be read).
    static engine::InputReplay Load(const std::string& path);
    /// The text of recorded events; events of other controls than flap and back are left out.
    static std::string ToText(const std::vector<engine::InputEventRecord>& events);
    /// Writes ToText(events) to `path` (replacing it whole); false with `error` set on failure.
    static bool Save(const std::string& path, const std::vector<engine::InputEventRecord>& events,
                     std::string& error);

    /// The engine control of a replay control name, or empty for an unknown name.
    static std::string_view ControlFor(std::string_view name);
    /// The replay name of an engine control, or empty when it has none.
    static std::string_view NameFor(std::string_view control);
};

}  // namespace tovrin::app

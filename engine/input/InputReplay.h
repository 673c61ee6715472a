#pragma once
// InputReplay: a list of input events by frame, read from and written to a small text form:
//
//   # comment lines and blank lines are ignored
//   120 press <Keyboard>/space
//   127 release <Keyboard>/space
//   200 press <Pointer>/press 270 480
//   203 move <Pointer>/position 300 480
//
// One event per line: the frame number (Time::frameCount() of the frame that processes it),
// "press" or "release", the control path (no spaces) and, for a pointer control ("<Pointer>/"
// paths), optionally the pointer position x y in pixels, origin bottom-left (decimal numbers;
// written as the shortest text that reads back to the same value). "move" lines move a held
// pointer (a drag): "<Pointer>/position" and the new position. Frames never go down.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputSystem.h"

namespace engine {

/// A replay text that does not read; the message names the line ("line 3: ...").
class InputReplayError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct InputReplay {
    std::vector<InputEventRecord> events;

    /// Throws InputReplayError for a malformed line or a frame lower than the one before.
    static InputReplay Parse(std::string_view text);
    /// Reads a replay file; throws InputReplayError when it cannot be read or parsed.
    static InputReplay Load(const std::string& path);
    std::string ToText() const;

    /// A finite decimal number ("270", "-3.5", "1e2"), or nullopt.
    static std::optional<float> ParseCoordinate(std::string_view text);
    /// The shortest text ParseCoordinate reads back to `value` ("270", "12.5").
    static std::string FormatCoordinate(float value);
};

}  // namespace engine
